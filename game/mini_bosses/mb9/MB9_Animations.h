#pragma once
// Mini-boss 9's clip events: the eight-callback bridge under its own name.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB9_Animations final : public MiniBossBridge {};
