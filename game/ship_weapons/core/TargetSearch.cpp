/*
 * Finds the closest live enemy in one pass over the colliders, ignoring z and null entries.
 */
#include "game/ship_weapons/core/TargetSearch.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/targets/EnemyTargets.h"

namespace TargetSearch {

engine::Transform* Nearest(const std::vector<engine::Collider2D*>& found, engine::Vector3 from,
                           const std::vector<int>& skipIds, Tie tie) {
  engine::Transform* nearest = nullptr;
  float minDistance = std::numeric_limits<float>::max();
  for (engine::Collider2D* collider : found) {
    if (!collider) continue;
    const engine::Vector3 at = collider->transform().position();
    const float distance = engine::Vector2{at.x - from.x, at.y - from.y}.magnitude();
    // With two candidates at distance 3, `<=` lets the later replace the earlier, while `<` keeps
    // the first.
    const bool nearer = tie == Tie::LastFound ? distance <= minDistance : distance < minDistance;
    // minDistance shrinks only after the target check passes, so a dead or skipped collider close
    // by cannot hide a live one further off.
    if (!nearer || !combat::IsLiveEnemyTarget(*collider, skipIds)) continue;
    minDistance = distance;
    nearest = &collider->transform();
  }
  return nearest;
}

}  // namespace TargetSearch
