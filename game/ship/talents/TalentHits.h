#pragma once
// The rule the talent effects share for what their shapes find: an enemy bullet is cancelled;
// a hit box whose owner has health and a damage interface takes the blow (through its
// invincibility), once per hit box in range. The stun circle stuns instead of hurting.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

class Damager;
namespace engine {
class Collider2D;
}

namespace TalentHits {

inline constexpr float kStunSeconds = 5;

// Cancels the enemy bullets among `found` and, with a damager, hurts the targets.
void ClearAndHit(const std::vector<engine::Collider2D*>& found, Damager* damager);
// Cancels the enemy bullets among `found` and stuns every target that can be stunned.
void ClearAndStun(const std::vector<engine::Collider2D*>& found);
// True when `found` holds a hit box whose owner has health and a damage interface.
bool HasTarget(const std::vector<engine::Collider2D*>& found);

std::vector<engine::Collider2D*> InCircle(engine::Vector3 centre, float radius, engine::LayerMask mask);

}  // namespace TalentHits
