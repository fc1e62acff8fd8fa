#pragma once
// A background rock: it flies along its own x axis, spins its picture (its first child) and
// goes back to the pool once below y -20. It touches, hurts and rewards nothing.
#include "engine/core/Math.h"
#include "game/foundation/pool/Sub_Object.h"

class Meteorite : public Sub_Object {
 public:
  static constexpr float kBottom = -20;

  float speedMove = 0;
  float speedRotate = 0;
  float startAngle = 0;
  engine::Vector3 startPosition;
  bool moving = false;

  void SetMeteorInfo(float _spdMove, float _spdRotate, float color, float _startAngle, engine::Vector3 _startPos);

  void Update() override;
};

// Moves its object steadily along its own x axis.
class Meteor_Movement : public engine::Component {
 public:
  static constexpr float kSpeed = 8;

  void Update() override;
};
