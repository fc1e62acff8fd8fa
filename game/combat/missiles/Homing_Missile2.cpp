#include "game/combat/missiles/Homing_Missile2.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/targets/EnemyTargets.h"

namespace Astrapod::Bullet {

void Homing_Missile2::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                                engine::LayerMask targetLayer, float startSpeed, float startLifetime, float startAngle,
                                BulletCallback onCollision_, BulletCallback onDestroy_, bool throughShield_) {
  Bullet_Object::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                           std::move(onCollision_), std::move(onDestroy_), throughShield_);
  spdLerp = lerpAngle;
  timeToCheck = engine::Time::time() + timeDelay;
  launchRotation = transform().rotation();
  throughShield = throughShield_;
  ArmFlight();
}

bool Homing_Missile2::IsOutOfBounds() const {
  const engine::Vector3 p = transform().position();
  return p.y > 15 || p.y < -25 || p.x < -15 || p.x > 15;
}

void Homing_Missile2::SearchTarget() {
  const double now = engine::Time::time();
  if (target || now < timeToCheck) return;
  target = nullptr;
  FillTargets();
  const float y = transform().position().y;
  for (engine::Collider2D* candidate : listTargets) {
    if (targetHigh && candidate->transform().position().y <= y) continue;
    if (!combat::IsLiveEnemyTarget(*candidate, listIgroneEnemies)) continue;
    target = &candidate->transform();
    timeToLockAngle = now + timeToBlock;
    return;
  }
}

bool Homing_Missile2::AcceptsContact(const engine::Collider2D& col) const {
  return Homing_Object::AcceptsContact(col) && !(throughShield && col.gameObject().CompareTag("Shield"));
}

void Homing_Missile2::Update() {
  if (!actived || stop) return;
  MoveForward(bulletInfo.startSpeed);
  SteerTowardTarget();
}

}  // namespace Astrapod::Bullet
