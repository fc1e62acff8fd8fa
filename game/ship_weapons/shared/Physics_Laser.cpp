/*
 * Clears enemy bullets and damages targets that stay inside the laser, limited to layerMask.
 */
#include "game/ship_weapons/shared/Physics_Laser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"

void Physics_Laser::SetDamage(float damage) {
  // Later calls change only the damage and keep the rest of the existing damager.
  if (damager) damager->damage = damage;
  else damager.emplace(damage);
}

void Physics_Laser::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsInLayerMask(other.gameObject(), layerMask)) return;
  // Comes before the adapter check, so bullets without an Obj_Collider are cleared too.
  BulletClearing::RevokeEnemyBullet(other);
  Obj_Collider* adapter = Obj_Collider::Of(other);
  if (!adapter || !damager || !adapter->GetIHealth()) return;
  if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(*damager, false);
}
