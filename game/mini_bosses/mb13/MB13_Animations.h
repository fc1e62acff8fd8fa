#pragma once
// The clip events of mini-boss 13's body; only the ended event is filled.
#include "game/mini_bosses/frame/MiniBossAnimations.h"

class MB13_Animations : public MiniBossAnimations {};
