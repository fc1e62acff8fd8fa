#include "game/combat/missiles/Rocket_No_Attack.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Astrapod::Bullet {

void Rocket_No_Attack::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                                 engine::LayerMask targetLayer, float startSpeed, float startLifetime,
                                 float startAngle, BulletCallback onCollision_, BulletCallback onDestroy_,
                                 bool throughShield_) {
  Bullet_Object::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                           std::move(onCollision_), std::move(onDestroy_), throughShield_);
  ArmFlight();
  spdLerp = lerpAngle;
  launchRotation = transform().rotation();
}

void Rocket_No_Attack::Update() {
  if (!actived || stop) return;
  MoveForward(bulletInfo.startSpeed);
  if (SteerTowardTarget() == Steer::NoTarget) return;
  engine::Transform& aim = *target;
  if (DistanceTo(aim) >= kArrivalDistance) return;
  EndByHit(aim.gameObject(), transform().position());
}

void Rocket_No_Attack::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  ShowRandomEffect(fxPosition);
}

}  // namespace Astrapod::Bullet
