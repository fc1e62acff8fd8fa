#pragma once
// What the saw-and-lightning weapons (ships 4, 6 and 8 and the demonstration weapon) share of
// their targets: the search for the nearest enemy not yet taken, the test that a taken target
// can still be struck, and the shield a lightning bolt meets on its way to its target.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace StrikeTargets {

using Taken = std::vector<engine::Ref<engine::GameObject>>;

// The hit box nearest to `center` (in the plane) among the live enemies within `radius` on
// `mask` that are neither fixed enemies nor in `taken` and that `accept` lets through. The
// bound starts at radius + 1 and only a strictly nearer candidate replaces the best, so the
// first found wins a tie. nullptr when there is none.
engine::GameObject* Nearest(engine::Vector3 center, float radius, engine::LayerMask mask, const Taken& taken,
                            const std::function<bool(const engine::Collider2D&)>& accept = {});

// Whether a taken target can still be struck: it is there, active, and its hit box is alive.
bool CanAttack(const engine::GameObject* target);

// A hit box tagged "Shield" met on the straight line from `from` to `target` before the
// target itself (hits on `mask`, nearest first), with the point where the line meets it.
struct Shield {
  engine::GameObject* object = nullptr;
  engine::Vector2 point;
};
std::optional<Shield> ShieldBefore(engine::Vector2 from, const engine::GameObject& target, engine::LayerMask mask);

// The planar distance of two points.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b);

}  // namespace StrikeTargets
