/*
 * Hits what stays inside the trigger with damage equal to the target's own start health.
 */
#include "game/combat/area/Laser_Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"

void Laser_Physics::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsInLayerMask(other.gameObject(), layerMask)) return;
  Obj_Collider* adapter = Obj_Collider::Of(other);
  if (!adapter) return;
  IDamageable* damageable = adapter->GetIDamageable();
  IHealth* health = adapter->GetIHealth();
  if (!damageable || !health) return;
  // Built for each contact because the amount depends on the target: start health 1000 gives 1000,
  // without the scaling that ring damage gets.
  Damager hit(health->GetStartHealth());
  damageable->TakeDamage(hit, false);
}
