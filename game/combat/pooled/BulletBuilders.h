#pragma once
// Builds one pooled bullet template from its row: the pool id, the hit circle, the body the
// placeholder art draws, and the row's bullet kind with its settings.
#include "game/combat/pooled/PooledBullets.h"

namespace engine {
class GameObject;
}

// The animator controller that hangs and throws the sword bullets.
inline constexpr std::string_view kSwordController = "Anim/Bullets/Sword";

void BuildPooledBullet(engine::GameObject& root, const PooledBullet& row, int id);
