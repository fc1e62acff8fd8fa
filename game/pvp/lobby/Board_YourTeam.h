#pragma once
// The lobby's team panel component: it has no state and no behaviour, and no board refers to it.
#include "engine/core/Component.h"

class Board_YourTeam : public engine::Component {};
