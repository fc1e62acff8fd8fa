#pragma once
// A probe component with no state and no behaviour.
#include "engine/core/Component.h"

class UIHandler : public engine::Component {};
