#pragma once
// Mini-boss 7's clip events: the eight-callback bridge under its own name.
#include "game/mini_bosses/frame/MiniBossBridge.h"

class MB7_Animations final : public MiniBossBridge {};
