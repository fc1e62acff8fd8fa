/*
 * Flies the fighting droid and turns its gun pivots. While in play it moves first and then aims
 * from the new position, or eases the pivots back to 0 when it has no valid target but the ship.
 * After the time-out it flies to the exit point and is pooled there.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/called_droids/Droid_Movement.h"

namespace {
constexpr float kArrived = 0.00001f;
}

void Droid_Movement2::Update() {
  if (isTimeOut) {
    MoveTo(freePosition, speed * engine::Time::deltaTime());
    if (engine::Vector3::Distance(transform().position(), freePosition) <= kArrived)
      PoolingManager::PoolObject(&gameObject());
    return;
  }
  Hover();
  IdleSearch();
  if (target && !TargetIsShip() && IsValid(target.get())) Aim();
  else TurnPivots(0);
}

void Droid_Movement2::TurnPivots(float toward) {
  // Eases by a share of the remaining angle each frame, the short way round.
  rotation.z = engine::Mathf::LerpAngle(rotation.z, toward, lerpAngleSpeed * engine::Time::deltaTime());
  for (auto pivot = parentRotates.rbegin(); pivot != parentRotates.rend(); ++pivot)
    if (*pivot) (*pivot)->SetEulerAngles(rotation);
}

// Angle gives 0 to 180 without a side, so a target below the pivot gets the negative sign. A
// target straight above gives 90 - 90 = 0, the pivot's rest angle; one straight to the right gives
// 0 - 90 = -90.
void Droid_Movement2::Aim() {
  if (!rotateToTarget) return;
  const engine::Vector3 aimAt = target->position();
  for (auto pivot = parentRotates.rbegin(); pivot != parentRotates.rend(); ++pivot) {
    if (!*pivot) continue;
    direction = aimAt - (*pivot)->position();
    float a = engine::Vector2::Angle({direction.x, direction.y}, {1, 0});
    if (aimAt.y < (*pivot)->position().y) a = -a;
    angle = a + offsetAngle;
    // The eased angle is shared: each pivot goes on from the angle the one before it reached, so
    // the order of the loop affects the result.
    rotation.z = engine::Mathf::LerpAngle(rotation.z, angle, lerpAngleSpeed * engine::Time::deltaTime());
    (*pivot)->SetEulerAngles(rotation);
  }
}
