#pragma once
// The hit test the boss's beam and laser share: a box that starts at `origin`'s position and
// reaches `length` along its facing (down when `downward`, else up; a mirrored origin flips
// it), turned by its z angle; the first collider found on `mask` whose owner can be damaged
// takes `damager`.
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

class Damager;
namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

struct BoxHit {
  engine::Vector2 point;  // the box's centre
  engine::Collider2D* found = nullptr;
};

BoxHit HitAlongBox(const engine::Transform& origin, engine::Vector2 size, bool downward, engine::LayerMask mask,
                   Damager& damager);
