#pragma once
// The clip events of mini-boss 15's body; only the ended event is filled.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB15_Animations final : public MiniBossBridge {};
