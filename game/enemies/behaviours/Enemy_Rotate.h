#pragma once
// Starts at `startAngle` and, after `delay`, spins its spinner up (or down) to `speed` degrees
// per second, by 8 degrees per second each second. The spin is kept across lives.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Rotate;

class Enemy_Rotate : public engine::Component {
 public:
  static constexpr float kSpinUpPerSecond = 8;

  float delay = 2;
  float speed = 80;
  float startAngle = 0;
  engine::Ref<Rotate> rotateScript;

  void OnEnable() override;

 private:
  engine::Routine AutoEnable();
};
