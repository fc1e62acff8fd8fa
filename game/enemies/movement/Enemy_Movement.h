#pragma once
// Moves an enemy along a sampled path, from waypoint to waypoint, or in a straight line whose
// first `dstRocket` units are a run-in (rocket enemies stop there and resume later). Every
// placing operation activates the enemy. When the movement runs to its end (the path's end,
// the last waypoint, a straight flight leaving the border, a turret carried below it) the
// enemy stops and, by typeMoveEnded, either ends (the hub's hook) or fires moveEndedEvent.
#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/paths/SampledPath.h"

class PathCreator;

class Enemy_Movement : public engine::Component {
 public:
  enum class TypeMove : int { PathFollower = 0, PointToPoint = 1, Linearly = 2 };
  enum class TypeMoveEnded : int { Destroy = 0, Event = 1 };
  // Spacing of the points a path is sampled into.
  static constexpr float kPathSpacing = 0.2f;

  // ---- template ----
  EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Stop;
  TypeMoveEnded typeMoveEnded = TypeMoveEnded::Destroy;
  std::function<void()> moveEndedEvent;
  bool facingMove = true;
  bool isTurret = false;
  engine::Ref<engine::Transform> parentRotate;  // the turned body
  std::vector<float> listSpeeds{5};
  std::array<float, 4> border{-10, 10, -15, 15};  // left, right, bottom, top
  bool fixedAngle = false;
  // An enemy put down by SetPosition (free air spawns) flies straight down the field at the
  // last listed speed, stopping at driftStopY when it comes from above it (a boss holds
  // there); without it SetPosition leaves the movement as it was.
  bool driftWhenPlaced = false;
  float driftStopY = -std::numeric_limits<float>::infinity();

  // ---- state ----
  float speed = 0;
  float zFixed = 6;
  TypeMove typeMove = TypeMove::PathFollower;
  SampledPath path;
  float dstTravelled = 0;
  bool moving = false;
  std::vector<engine::Vector2> waypoints;
  std::function<void()> onEnded;
  std::function<void()> onRocketStopped;
  engine::Vector3 velocityVector;
  int pointIndex = 0, pointCount = 0;
  engine::Vector3 crtPos, nextPos;
  float dst = 0;
  float dstRocket = 3;
  bool movein = false;

  // onEnded: stop, then moveEndedEvent, then (typeMoveEnded Destroy) `onDestroyWhenMoveEnded`.
  void SetEventMoveEnded(std::function<void()> onDestroyWhenMoveEnded);
  void SetPathFollower(PathCreator& creator);
  void SetPathFollower(SampledPath sampled);
  void SetWaypoints(const std::vector<engine::Vector2>& points);
  void SetPosition(engine::Vector3 position);
  void SetAngle(float angle);
  void SetPositionAndAngle(engine::Vector3 position, float angle);
  // A straight flight along `angle`; the first `dstLength` units are the run-in; speed 0
  // takes the first listed speed.
  void SetMoveLinearly(engine::Vector3 position, float angle, float dstLength, float spd);
  void StartMove() { moving = true; }
  void StopMove() { moving = false; }
  // A rocket flies on from its run-in at the last listed speed, without limit.
  void RocketResumeMove();

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  // The end checks of the physics step.
  virtual void CheckBorder();

 private:
  void PlaceAt(engine::Vector3 position);
  void Drift(float fromY);
  void Turn(float zAngle);
  void FollowPath();
  void MovePointToPoint();
  void MoveLinearly();
  bool OutsideBorder(engine::Vector3 at) const;
  void Ended();
};
