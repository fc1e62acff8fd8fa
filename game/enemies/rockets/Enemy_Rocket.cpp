/*
 * Warns the player before a rocket flies, in a routine chosen by `typeRocket` and started from
 * OnEnable or from the movement script's stop callback. Each routine waits out the warning, then
 * hands over with RocketResumeMove. The marker kinds keep their pooled marker in `fxCheck`, which
 * goes back when the routine ends or the rocket is disabled. The kind must be set before enabling,
 * since OnEnable reads it once.
 */
#include "game/enemies/rockets/Enemy_Rocket.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Vector3;

namespace {

float ZAngleOf(const engine::Transform& t) { return t.eulerAngles().z; }

}  // namespace

void Enemy_Rocket::Start() {
  target = GP_Datas::Instance().player;
  // The callback holds a Ref instead of a bare `this`, so it does nothing once the rocket is gone.
  if (movementScript)
    movementScript->onRocketStopped = [self = engine::Ref<Enemy_Rocket>(this)] {
      if (self) self->OnRocketStopped();
    };
}

void Enemy_Rocket::OnEnable() {
  // Also covers a reused rocket that was disabled halfway through its aim.
  if (lookatPlayerScript) lookatPlayerScript->SetEnabled(false);
  if (typeRocket == TypeRocket::AttackAfterCheck) StartRoutine(RocketCheck());
  if (typeRocket == TypeRocket::AttackAfterEffect) StartRoutine(RocketNormal());
}

void Enemy_Rocket::OnDisable() { ReleaseMarker(); }

// Clearing the Ref makes a second call do nothing, as when a rocket is disabled after its routine
// has ended.
void Enemy_Rocket::ReleaseMarker() {
  if (fxCheck) PoolingManager::PoolObject(fxCheck.get());
  fxCheck = nullptr;
}

void Enemy_Rocket::OnRocketStopped() {
  if (typeRocket == TypeRocket::MoveInThenCheckPlayer) StartRoutine(RocketFindTarget());
}

engine::Routine Enemy_Rocket::RocketFindTarget() {
  if (lookatPlayerScript) lookatPlayerScript->SetEnabled(true);
  co_await engine::WaitForSeconds{kWarnSeconds};
  if (lookatPlayerScript) lookatPlayerScript->SetEnabled(false);
  if (movementScript) movementScript->RocketResumeMove();
}

// Takes a point 2 units ahead and extends the line through it to the edge. From (2, 11) at 30
// degrees that point is (3, 9.27), so y = 11 - 1.73 * 3.2 / 1 = 5.46 at x = 5.2.
Vector3 Enemy_Rocket::MarkerOfLine(Vector3 at, float theta) {
  const float radians = (theta - 90) * engine::kDeg2Rad;
  const Vector3 ahead{at.x + 2 * std::cos(radians), at.y + 2 * std::sin(radians), at.z};
  if (theta == 0) return {ahead.x, ahead.y, at.z};
  const float edge = at.x < 0 ? -kEdgeX : kEdgeX;
  const float dx = ahead.x - at.x;
  if (std::fabs(dx) < 1e-5f) return {0, 0, at.z - 1};  // heading straight up: the lines never meet
  const float y = at.y + (ahead.y - at.y) * (edge - at.x) / dx;
  return {edge, y, at.z - 1};
}

engine::Routine Enemy_Rocket::RocketNormal() {
  const auto hasTarget = [this] { return HasTarget(); };
  // OnEnable can start this before Start has set the target.
  co_await engine::WaitUntil{hasTarget};
  const Vector3 at = transform().position();
  const float theta = transform().childCount() > 0 ? ZAngleOf(*transform().GetChild(0)) : ZAngleOf(transform());
  fxCheck = PoolingManager::GetObject(kMarkerId);
  if (fxCheck) {
    fxCheck->transform().SetPosition(MarkerOfLine(at, theta));
    fxCheck->transform().SetEulerAngles({0, 0, theta});
    fxCheck->SetActive(true);
  }
  co_await engine::WaitForSeconds{kWarnSeconds};
  if (movementScript) movementScript->RocketResumeMove();
  ReleaseMarker();
}

engine::Routine Enemy_Rocket::RocketCheck() {
  const auto hasTarget = [this] { return HasTarget(); };
  co_await engine::WaitUntil{hasTarget};
  const Vector3 at = transform().position();
  fxCheck = PoolingManager::GetObject(kMarkerId);
  if (fxCheck) {
    fxCheck->transform().SetPosition({at.x, kMarkerTop, at.z - 1});
    fxCheck->SetActive(true);
    // Keeps two followers from pulling at one marker.
    StopRoutine(checkPlayerCoroutine);
    checkPlayerCoroutine = StartRoutine(CheckPlayer(fxCheck));
  }
  co_await engine::WaitForSeconds{kWarnSeconds};
  StopRoutine(checkPlayerCoroutine);
  // Read before the marker goes back to the pool; without a marker the rocket drops in its own
  // column.
  const float column = fxCheck ? fxCheck->transform().position().x : at.x;
  if (movementScript) {
    movementScript->SetPositionAndAngle({column, kDropHeight, at.z}, -90);
    movementScript->RocketResumeMove();
  }
  ReleaseMarker();
}

engine::Routine Enemy_Rocket::CheckPlayer(engine::Ref<engine::GameObject> fxWarning) {
  Vector3 goal{0, kMarkerTop, 0};
  while (fxWarning) {
    if (target) {
      goal.x = target->position().x;
      const Vector3 from = fxWarning->transform().position();
      // Closes a share of the gap each frame, 5 / 60 = 1/12 at 60 frames a second; the cap stops a
      // frame longer than 0.2 s from overshooting.
      const float t = std::min(1.f, 5 * engine::Time::deltaTime());
      fxWarning->transform().SetPosition(from + (goal - from) * t);
    } else {
      target = GP_Datas::Instance().player;
    }
    co_await engine::NextFrame{};
  }
}
