#pragma once
// Moves its object to a target transform (chasing it if it moves) or to a fixed point at
// `speed` units per second of game time, one move at a time. Every entry first puts the
// object at the start point and activates it; `ended` runs on arrival (or at the time-out).
// A move ends silently when the object is deactivated or its target transform is destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ObjectMove : public engine::Component {
 public:
  float speed = 10;
  engine::RoutineHandle moving;

  void SetMoveToTarget(engine::Vector3 start, engine::Transform& target, std::function<void()> ended = {});
  // Waits `delay` seconds of game time first.
  void SetMoveToTargetDelay(engine::Vector3 start, engine::Transform& target, float delay,
                            std::function<void()> ended = {});
  // Stays on the target until `timeOut` seconds of game time have passed, then runs `ended`.
  void SetMoveToTarget(engine::Vector3 start, engine::Transform& target, float timeOut,
                       std::function<void()> ended = {});
  void SetMoveToPosition(engine::Vector3 start, engine::Vector3 target, std::function<void()> ended = {});

 private:
  void Restart(engine::Vector3 start, engine::Routine move);
  engine::Routine MoveTo(engine::Ref<engine::Transform> target, float delay, std::function<void()> ended);
  engine::Routine MoveTo(engine::Vector3 target, std::function<void()> ended);
  engine::Routine MoveToTimeOut(engine::Ref<engine::Transform> target, float timeOut, std::function<void()> ended);
  // One frame's step towards `target`.
  void StepTowards(engine::Vector3 target);
};
