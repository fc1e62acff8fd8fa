#pragma once
// Mini-boss 8's clip events: the eight-callback bridge under its own name.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB8_Animations final : public MiniBossBridge {};
