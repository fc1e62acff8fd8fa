#pragma once
// The shared part of Rotate and Rotate1: a free spin about one of the object's own axes at
// `speedRotate` degrees per second of game time, from `delay` seconds after each activation,
// and a turn to a given angle at 200 degrees per second along the shorter arc.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SpinRotator : public engine::Component {
 public:
  float speedRotate = 0;
  float delay = 0;
  engine::Vector3 rot;  // the turn applied each frame; the spin axis is rewritten each frame
  bool isAuto = true;   // the free spin runs
  float timedelay = 0;  // game time when the free spin may begin

  // Multiplies the spin speed (-1 reverses it) and takes the current angles into `rot`.
  void SetSpeed(float mul);
  // Stops the free spin until the next activation and turns to `angle`, then runs `callback`.
  void SetToAngle(float angle, std::function<void()> callback);

  void OnEnable() override;
  void Update() override;

 protected:
  enum class Axis { Y = 1, Z = 2 };
  explicit SpinRotator(Axis axis) : axis_(axis) {}

 private:
  static constexpr float kTurnSpeed = 200;  // degrees per second of a turn to an angle
  engine::Routine RotateTo(float angle, std::function<void()> callback);
  float& AxisOf(engine::Vector3& v) const { return axis_ == Axis::Z ? v.z : v.y; }

  Axis axis_;
};
