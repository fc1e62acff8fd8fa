#pragma once
// Marks the root of a pick-up template; it has no behaviour of its own.
#include "engine/core/Component.h"

class Item_Controller : public engine::Component {};
