#pragma once
// Logs, every second while enabled, the angle in degrees between the object's rotation when it
// was enabled and its rotation now.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TestAngle : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // 2 x acos(min(|dot|, 1)) in degrees; 0 for equal rotations.
  static float AngleBetween(engine::Quaternion a, engine::Quaternion b);

 private:
  void LogAngle();
  engine::Quaternion start_;
};
