/*
 * Flies at a constant speed toward the first candidate that passes the height and enemy tests. The
 * physics step calls SearchTarget, while Update moves the shot and leaves turning to
 * SteerTowardTarget. When homing, that call drops an inactive target, and the next physics step
 * searches again.
 */
#include "game/combat/missiles/Homing_Missile2.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/targets/EnemyTargets.h"

namespace Astrapod::Bullet {

void Homing_Missile2::OnSetBullet() {
  spdLerp = lerpAngle;
  // The delay holds back only the search; a target given at launch is steered toward from the
  // first frame.
  timeToCheck = engine::Time::time() + timeDelay;
  launchRotation = transform().rotation();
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
