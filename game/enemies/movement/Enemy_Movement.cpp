/*
 * Moves an enemy in one of three modes: along a sampled path, between waypoints, or in a straight
 * line. A setter chooses the mode and places the object; Update advances it while moving is true,
 * and FixedUpdate checks the borders. Finishing a path or the waypoints, or leaving the field,
 * goes through Ended, which runs the callback built by SetEventMoveEnded. In linear mode movein is
 * false while a set distance is still to be covered.
 */
#include "game/enemies/movement/Enemy_Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/paths/PathCreator.h"

using engine::Vector2;
using engine::Vector3;

void Enemy_Movement::OnEnable() { zFixed = GameLayer::layerEnemy; }

// typeMoveEnded is read here, not when the move ends, so it must be set before this call. At the
// end, movement stops first, then moveEndedEvent runs, then the destroy step.
void Enemy_Movement::SetEventMoveEnded(std::function<void()> onDestroyWhenMoveEnded) {
  onEnded = [this, destroy = typeMoveEnded == TypeMoveEnded::Destroy ? std::move(onDestroyWhenMoveEnded)
                                                                     : std::function<void()>{}] {
    moving = false;
    if (moveEndedEvent) moveEndedEvent();
    if (destroy) destroy();
  };
}

void Enemy_Movement::SetPathFollower(PathCreator& creator) {
  SetPathFollower(SampledPath::Of(creator.path, kPathSpacing));
}

void Enemy_Movement::SetPathFollower(SampledPath sampled) {
  dstTravelled = 0;
  typeMove = TypeMove::PathFollower;
  // listSpeeds must not be empty here; back() on an empty vector is undefined.
  speed = listSpeeds.back();
  path = std::move(sampled);
  const Vector2 start = path.empty() ? Vector2{} : path.GetPointAtDistance(0, endOfPathInstruction);
  path.SetEndCallback([this] { Ended(); });
  PlaceAt({start.x, start.y, zFixed});
  gameObject().SetActive(true);
}

void Enemy_Movement::SetWaypoints(const std::vector<Vector2>& points) {
  dstTravelled = 0;
  typeMove = TypeMove::PointToPoint;
  if (points.size() < 2) {
    Morvix::Utility::Debug::Log("No waypoints assigned");
    return;
  }
  pointIndex = 0;
  waypoints = points;
  pointCount = static_cast<int>(points.size());
  crtPos = {points[0].x, points[0].y, zFixed};
  nextPos = {points[1].x, points[1].y, 0};
  // With speeds {3, 5} and four points the legs run at 3, 5 and 5; with only two points the single
  // leg takes the last speed, 5.
  speed = points.size() > 2 ? listSpeeds.front() : listSpeeds.back();
  PlaceAt({points[0].x, points[0].y, zFixed});
  gameObject().SetActive(true);
}

void Enemy_Movement::SetPosition(Vector3 position) {
  PlaceAt(position);
  if (driftWhenPlaced) Drift(position.y);
  gameObject().SetActive(true);
}

void Enemy_Movement::Drift(float fromY) {
  typeMove = TypeMove::Linearly;
  velocityVector = {0, -1, 0};
  speed = listSpeeds.empty() ? 0 : listSpeeds.back();
  dstTravelled = 0;
  // From y 8 with a stop at 3 it drifts 5 down and halts. Starting at or below the stop, it has no
  // halt and drifts on until it leaves the field.
  movein = fromY <= driftStopY;
  dstRocket = movein ? 0 : fromY - driftStopY;
}

void Enemy_Movement::SetAngle(float angle) {
  if (!fixedAngle) Turn(angle);
}

void Enemy_Movement::SetPositionAndAngle(Vector3 position, float angle) {
  moving = false;
  movein = false;
  PlaceAt(position);
  // An unturned body faces down: a heading of -90 gives 0 here.
  if (!fixedAngle) Turn(angle + 90);
  gameObject().SetActive(true);
}

void Enemy_Movement::SetMoveLinearly(Vector3 position, float angle, float dstLength, float spd) {
  dstTravelled = 0;
  typeMove = TypeMove::Linearly;
  if (spd == 0) spd = listSpeeds.front();
  movein = false;
  speed = spd;
  moving = true;
  dstRocket = dstLength;
  const float radians = angle * engine::kDeg2Rad;
  velocityVector = {std::cos(radians), std::sin(radians), 0};
  PlaceAt({position.x, position.y, zFixed});
  Turn(angle + 90);
  gameObject().SetActive(true);
}

void Enemy_Movement::RocketResumeMove() {
  typeMove = TypeMove::Linearly;
  const float heading = parentRotate ? parentRotate->eulerAngles().z - 90 : -90;
  velocityVector = {std::cos(heading * engine::kDeg2Rad), std::sin(heading * engine::kDeg2Rad), 0};
  speed = listSpeeds.back();
  // With the distance marked as done and movein true, MoveLinearly no longer stops and CheckBorder
  // may end the move.
  dstTravelled = dstRocket;
  movein = true;
  moving = true;
}

void Enemy_Movement::Update() {
  if (!moving) return;
  switch (typeMove) {
    case TypeMove::PathFollower: FollowPath(); break;
    case TypeMove::PointToPoint: MovePointToPoint(); break;
    case TypeMove::Linearly: MoveLinearly(); break;
  }
}

void Enemy_Movement::FollowPath() {
  if (path.empty()) return;
  dstTravelled += speed * engine::Time::deltaTime();
  const Vector2 p = path.GetPointAtDistance(dstTravelled, endOfPathInstruction);
  const Vector3 current = transform().position();
  const Vector2 back = Vector2{current.x, current.y} - p;
  // The vector points from the new spot back to the old, so moving down gives 90 - 90 = 0. A
  // near-zero step has no usable direction and keeps the old angle.
  if (facingMove && back.sqrMagnitude() >= 1e-10f) Turn(std::atan2(back.y, back.x) / engine::kDeg2Rad - 90);
  PlaceAt({p.x, p.y, zFixed});
}

void Enemy_Movement::MovePointToPoint() {
  if (pointCount <= 1 || pointIndex >= pointCount) return;
  const Vector2 next =
      Vector2::MoveTowards({crtPos.x, crtPos.y}, {nextPos.x, nextPos.y}, speed * engine::Time::deltaTime());
  crtPos = {next.x, next.y, zFixed};
  PlaceAt(crtPos);
  // The exact comparison relies on MoveTowards returning the target itself once it is within one
  // step.
  if (crtPos.x != nextPos.x || crtPos.y != nextPos.y) return;
  const int k = ++pointIndex;
  if (k < pointCount - 1) {
    speed = listSpeeds[std::min<std::size_t>(k, listSpeeds.size() - 1)];
    nextPos = {waypoints[k + 1].x, waypoints[k + 1].y, 0};
  } else {
    Ended();
  }
}

void Enemy_Movement::MoveLinearly() {
  dst = speed * engine::Time::deltaTime();
  // Clips the last step: with 0.4 left, a step of 1 becomes 0.4, so the enemy does not overshoot.
  if (!movein) dst = std::min(dst, dstRocket - dstTravelled);
  const Vector3 at = transform().position();
  PlaceAt({at.x + dst * velocityVector.x, at.y + dst * velocityVector.y, zFixed});
  if (movein) return;
  dstTravelled += dst;
  if (dstTravelled < dstRocket) return;
  movein = true;
  if (onRocketStopped) onRocketStopped();
  moving = false;
}

void Enemy_Movement::FixedUpdate() {
  if (moving) CheckBorder();
}

// The border holds least x, greatest x, least y and greatest y, in that order. A moving turret
// ends below the bottom in every mode; others end outside only in linear mode with movein true, so
// one still entering from above is left alone.
void Enemy_Movement::CheckBorder() {
  const Vector3 at = transform().position();
  if (isTurret && at.y < border[2]) {
    Ended();
    return;
  }
  if (movein && typeMove == TypeMove::Linearly && OutsideBorder(at)) Ended();
}

bool Enemy_Movement::OutsideBorder(Vector3 at) const {
  return at.y > border[3] || at.y < border[2] || at.x < border[0] || at.x > border[1];
}

void Enemy_Movement::Ended() {
  if (onEnded) {
    // Called through a copy, because the callback may replace onEnded or destroy this component
    // while it runs.
    const auto ended = onEnded;
    ended();
  } else {
    moving = false;
  }
}

void Enemy_Movement::PlaceAt(Vector3 position) { transform().SetPosition(position); }

void Enemy_Movement::Turn(float zAngle) {
  if (parentRotate) parentRotate->SetEulerAngles({0, 0, zAngle});
}
