#pragma once
// Marks the particle holders of an effect; it carries no behaviour.
#include "engine/core/Component.h"

class ParticleControl : public engine::Component {};
