#pragma once
// The clip events of mini-boss 13's body; only the ended event is filled.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB13_Animations final : public MiniBossBridge {};
