/*
 * Flies at the target given at launch and ends as a hit on arrival; it neither searches nor
 * accepts contacts, so otherwise only its lifetime ends it.
 */
#include "game/combat/missiles/Rocket_No_Attack.h"

#include "engine/core/GameObject.h"

namespace Astrapod::Bullet {

void Rocket_No_Attack::OnSetBullet() {
  ArmFlight();
  spdLerp = lerpAngle;
  launchRotation = transform().rotation();
}

void Rocket_No_Attack::Update() {
  if (!actived || stop) return;
  MoveForward(bulletInfo.startSpeed);
  if (SteerTowardTarget() == Steer::NoTarget) return;
  engine::Transform& aim = *target;
  // Held also gets here, so a rocket that may no longer turn can still arrive.
  if (DistanceTo(aim) >= kArrivalDistance) return;
  EndByHit(aim.gameObject(), transform().position());
}

void Rocket_No_Attack::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  ShowRandomEffect(fxPosition);
}

}  // namespace Astrapod::Bullet
