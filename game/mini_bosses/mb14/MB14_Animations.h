#pragma once
// The clip events of mini-boss 14's body; only the ended event is filled.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB14_Animations final : public MiniBossBridge {};
