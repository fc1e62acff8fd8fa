/*
 * Damages what lies along the laser on each Update: the box is rebuilt from the current transform,
 * so it follows a moving or turning part, and each collider found first loses its enemy bullet and
 * then takes the hit. The damager is built in OnEnable, so idDrone must be set before the object
 * is enabled.
 */
#include "game/ship/skill_objects/Drone_Laser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/EnemyFire.h"
#include "game/ship/skill_objects/LaserBox.h"

void Drone_Laser::OnEnable() { damager = Damager(Drone_Get_Datas::GetDroneSkillDamage(idDrone)); }

void Drone_Laser::CheckLaserCollision() {
  // An upright part at the origin with size.y 20 gets the centre (0, 10), so the box covers y 0 to
  // 20.
  const LaserBox box = LaserBoxOf(transform(), size.y);
  point = box.centre;
  resuftColliders = engine::Physics2D::OverlapBoxAll(point, size, box.angle, targetLayer);
  for (engine::Collider2D* collider : resuftColliders)
    if (collider) OnLaserCollided(*collider);
}

void Drone_Laser::OnLaserCollided(engine::Collider2D& collider) {
  RevokeEnemyBullet(collider.gameObject());
  if (Obj_Collider* adapter = Obj_Collider::Of(collider))
    if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(damager, false);
}
