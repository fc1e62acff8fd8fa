#pragma once
// The clip events of mini-boss 11's body; only the ended event is filled.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB11_Animations final : public MiniBossBridge {};
