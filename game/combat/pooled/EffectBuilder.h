#pragma once
// Builds one pooled effect template from its row.
#include "game/combat/pooled/PooledEffects.h"

namespace engine {
class GameObject;
}

void BuildPooledEffect(engine::GameObject& root, const PooledEffect& effect);
