#include "game/ship/skill_objects/Drone_Laser.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/EnemyFire.h"

void Drone_Laser::OnEnable() { damager = Damager(Drone_Get_Datas::GetDroneSkillDamage(idDrone)); }

void Drone_Laser::CheckLaserCollision() {
  const float a = transform().lossyScale().y > 0 ? -90 : 90;
  const float theta = transform().eulerAngles().z;
  const float along = (theta - a) * std::numbers::pi_v<float> / 180;
  const engine::Vector3 at = transform().position();
  point = {at.x + size.y * 0.5f * std::cos(along), at.y + size.y * 0.5f * std::sin(along)};
  resuftColliders = engine::Physics2D::OverlapBoxAll(point, size, theta, targetLayer);
  for (engine::Collider2D* collider : resuftColliders)
    if (collider) OnLaserCollided(*collider);
}

void Drone_Laser::OnLaserCollided(engine::Collider2D& collider) {
  RevokeEnemyBullet(collider.gameObject());
  if (Obj_Collider* adapter = Obj_Collider::Of(collider))
    if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(damager, false);
}
