#pragma once
// The called droids' controller component: it has no state and no behaviour; the droids fly
// by their movement components (Droid_Movement.h).
#include "engine/core/Component.h"

class Droid_Controller : public engine::Component {};
