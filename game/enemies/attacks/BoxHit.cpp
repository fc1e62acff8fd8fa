/*
 * Centres a box half its length ahead of the origin, so that its near edge lies on the origin,
 * then passes the damage to the collider found there. A collider that cannot be damaged is still
 * returned in the result.
 */
#include "game/enemies/attacks/BoxHit.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"

BoxHit HitAlongBox(const engine::Transform& origin, engine::Vector2 size, bool downward, engine::LayerMask mask,
                   Damager& damager) {
  const float theta = origin.eulerAngles().z;
  const bool mirrored = origin.lossyScale().y <= 0;
  const float a = (downward != mirrored) ? 90 : -90;
  // Facing down with theta 0 gives -90 degrees, so a length of 4 puts the centre 2 below the
  // origin.
  const float radians = (theta - a) * engine::kDeg2Rad;
  const engine::Vector3 at = origin.position();
  BoxHit hit;
  hit.point = {at.x + size.y * 0.5f * std::cos(radians), at.y + size.y * 0.5f * std::sin(radians)};
  hit.found = engine::Physics2D::OverlapBox(hit.point, size, theta, mask);
  if (hit.found)
    if (Obj_Collider* adapter = Obj_Collider::Of(*hit.found))
      if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(damager, false);
  return hit;
}
