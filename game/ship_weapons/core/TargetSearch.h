#pragma once
// The automatic target searches of the ship weapons: among the colliders a query found, the
// nearest live enemy target (combat::IsLiveEnemyTarget) whose pool id is not skipped. Ships
// differ in which of two equally near candidates wins.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace TargetSearch {

enum class Tie { FirstFound, LastFound };

// The nearest qualifying collider's transform, by planar distance to `from`; nullptr when none.
engine::Transform* Nearest(const std::vector<engine::Collider2D*>& found, engine::Vector3 from,
                           const std::vector<int>& skipIds, Tie tie);

}  // namespace TargetSearch
