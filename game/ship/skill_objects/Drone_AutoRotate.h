#pragma once
// The sweep of one of drone 20004's beam drones: once the drone has appeared (OnLaser, bound to
// its appear animation), after a random pause of up to 0.5 s, it turns `parentRotate` to
// `targetAngle` on the side SetRotate chose, then back and forth between -targetAngle and
// +targetAngle at `speed` degrees a second, pausing `delay` at each end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class Drone_AutoRotate : public engine::Component {
 public:
  engine::Vector3 rotation;
  float leftAngle = 0;
  engine::Ref<engine::Transform> parentRotate;
  bool isLeft = false;  // kept when the drone is reused
  float speed = 18;
  float targetAngle = -20;
  float delay = 0.1f;
  bool appear = false;

  void OnEnable() override { appear = false; }
  // Starts the sweep toward targetAngle x direction (direction -1 or 1).
  void SetRotate(float direction);
  // Animation events: the drone has appeared; the end of its hide (nothing to do).
  void OnLaser() { appear = true; }
  void Off() {}

 private:
  engine::Routine Sweep();
  void Apply();

  engine::RoutineHandle sweep;
};
