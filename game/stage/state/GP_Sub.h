#pragma once
// An empty component type of the stage scene.
#include "engine/core/Component.h"

class GP_Sub : public engine::Component {};
