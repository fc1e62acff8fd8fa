/*
 * Turns a shot toward its target for one frame and tells the caller whether the target was
 * missing, held off, followed or close, relying on launchRotation and spdLerp being set at launch.
 */
#include "game/combat/missiles/Homing_Steered.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/missiles/HomingTurn.h"

namespace Astrapod::Bullet {

Homing_Steered::Steer Homing_Steered::SteerTowardTarget() {
  engine::Transform* aim = target.get();
  if (!aim) return Steer::NoTarget;
  if (!aim->gameObject().activeInHierarchy()) {
    // Forgetting the target allows a new search; a shot that is not homing waits for it to
    // reappear.
    if (isHoming) target = nullptr;
    return Steer::NoTarget;
  }
  if ((isLocked && timeToLockAngle < engine::Time::time()) ||
      IsMaxAngleLerp(launchRotation, transform().rotation(), maxLerpValue))
    return Steer::Held;
  TurnToward(transform(), aim->position(), spdLerp * engine::Time::deltaTime());
  if (!isHoming || DistanceTo(*aim) >= radiusFree) return Steer::Turned;
  spdLerp += 1;
  return Steer::Closing;
}

}  // namespace Astrapod::Bullet
