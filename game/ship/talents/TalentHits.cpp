/*
 * Applies a talent's effect to the colliders its shape search found, so that bombs, blasts and
 * lasers treat them alike. Callers search first, with InCircle or a box of their own, and pass the
 * list on; nothing is kept between calls.
 */
#include "game/ship/talents/TalentHits.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/ship/skill_objects/EnemyFire.h"

namespace TalentHits {

namespace {

// The adapter of a hit box whose owner can take damage, else nullptr.
Obj_Collider* TargetOf(const engine::Collider2D& collider) {
  Obj_Collider* adapter = Obj_Collider::Of(collider);
  return adapter && adapter->GetIHealth() && adapter->GetIDamageable() ? adapter : nullptr;
}

}  // namespace

// A null damager leaves only the bullet clearing, which the waiting bomb uses each frame. Bullets
// are therefore revoked before the damager is looked at.
void ClearAndHit(const std::vector<engine::Collider2D*>& found, Damager* damager) {
  for (engine::Collider2D* collider : found) {
    if (!collider) continue;
    RevokeEnemyBullet(collider->gameObject());
    if (!damager) continue;
    if (Obj_Collider* target = TargetOf(*collider)) target->GetIDamageable()->TakeDamage(*damager, true);
  }
}

// Asks only for IStun, so unlike a blow it doesn't require health or a damage interface.
void ClearAndStun(const std::vector<engine::Collider2D*>& found) {
  for (engine::Collider2D* collider : found) {
    if (!collider) continue;
    RevokeEnemyBullet(collider->gameObject());
    if (Obj_Collider* adapter = Obj_Collider::Of(*collider))
      if (IStun* stun = adapter->GetIStun()) stun->Stun(kStunSeconds);
  }
}

// An empty list gives false, and so does one holding only colliders without a damageable owner.
bool HasTarget(const std::vector<engine::Collider2D*>& found) {
  return std::any_of(found.begin(), found.end(), [](engine::Collider2D* c) { return c && TargetOf(*c); });
}

// Drops z, so an effect placed at another depth still finds what lies around it on the plane.
std::vector<engine::Collider2D*> InCircle(engine::Vector3 centre, float radius, engine::LayerMask mask) {
  return engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, mask);
}

}  // namespace TalentHits
