#pragma once
// What the laser and the saw do to the enemy bullets they touch, and the removal effect they
// offer to their templates.
#include <array>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

namespace BulletClearing {

using EffectIds = std::array<int, 3>;
inline constexpr EffectIds kRevokeEffects{91001, 91002, 91003};

// Sends an enemy bullet back to its pool; anything else is left alone.
void RevokeEnemyBullet(engine::Collider2D& other);
// One of the effects, drawn uniformly, shown at `position`.
void ShowRevokeEffect(const EffectIds& effects, engine::Vector3 position);

}  // namespace BulletClearing
