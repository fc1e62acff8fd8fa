/*
 * Turns each trigger-stay report into a cancelled enemy bullet and a small, capped hit on the
 * toucher.
 */
#include "game/ship/skill_objects/Drone_Skill2_Lv1.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/EnemyFire.h"

void Drone_Skill2_Lv1::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& touched = other.gameObject();
  if (!IsInLayerMask(touched, layerMask)) return;
  // This comes before the health tests, because a bullet need not have an adapter or health to be
  // cancelled.
  RevokeEnemyBullet(touched);
  Obj_Collider* adapter = Obj_Collider::Of(other);
  if (!adapter) return;
  IHealth* health = adapter->GetIHealth();
  IDamageable* target = adapter->GetIDamageable();
  if (!health || !target) return;
  // With a skill damage of 1000 the share is 40: a target that starts with 30 health takes 30, one
  // that starts with 500 takes 40.
  Damager hit(std::min(health->GetStartHealth(), Drone_Get_Datas::GetDroneSkillDamage(kDrone) / kDamageShare));
  target->TakeDamage(hit, false);
}
