/*
 * Runs a flight that keeps its start angle at first and then turns toward one target. The
 * inherited physics step calls the search, which fills target, while Update moves the shot each
 * frame and reads target to hold, steer or fly straight. The two share t, which a very close pick
 * pushes out of reach so that the hold never ends.
 */
#include "game/combat/missiles/Homing_Missile.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/missiles/HomingTurn.h"

namespace Astrapod::Bullet {

void Homing_Missile::OnSetBullet() {
  const double now = engine::Time::time();
  spdLerp = lerpAngle;
  t = now + timeDelay;
  follow = true;
  startVelocity = bulletInfo.startAngle;
  timeToLockAngle = now + timeToBlock;
  ArmFlight();
}

bool Homing_Missile::IsOutOfBounds() const {
  const engine::Vector3 p = transform().position();
  return p.y > 25 || p.y < -30 || p.x < -20 || p.x > 20;
}

bool Homing_Missile::SearchRandomTarget() {
  const double now = engine::Time::time();
  if (target || now < timeToCheck) return false;
  target = nullptr;
  // Set before the query, so a search that finds nothing also waits a full second.
  timeToCheck = now + 1;
  FillTargets();
  engine::Collider2D* pick = RandomCandidate();
  if (!pick) return false;
  target = &pick->transform();
  if (DistanceTo(pick->transform()) < radiusFree) t = std::numeric_limits<double>::max();
  return true;
}

void Homing_Missile::HoldStartAngle() { transform().SetEulerAngles({0, 0, startVelocity}); }

void Homing_Missile::CloseIn(const engine::Transform& aim) {
  if (DistanceTo(aim) >= radiusFree) return;
  if (isHoming) spdLerp += 1;
  else follow = false;
}

void Homing_Missile::Update() {
  if (!actived || stop) return;
  MoveForward(bulletInfo.startSpeed);
  // A deactivated target is kept: the missile flies straight until it shows again.
  const engine::Transform* aim = LiveTarget();
  if (!aim) return;
  const double now = engine::Time::time();
  if (now < t) {
    HoldStartAngle();
  } else if (follow) {
    // Returning here also skips CloseIn, so a locked missile's turn rate no longer rises.
    if (isLocked && timeToLockAngle < now) return;
    TurnToward(transform(), aim->position(), spdLerp * engine::Time::deltaTime());
  }
  CloseIn(*aim);
}

}  // namespace Astrapod::Bullet
