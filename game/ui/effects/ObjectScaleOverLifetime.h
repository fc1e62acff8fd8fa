#pragma once
// Grows its object from `start` to full size at `delta` scale units per second of game time
// from each activation. A `fixedX` other than 0 holds the width at that value; the height
// then nears 1 ever more slowly, and the growth ends once what is left is too small to see.
#include "engine/core/Component.h"

class ObjectScaleOverLifetime : public engine::Component {
 public:
  // Scale left to grow below which the growth counts as done.
  static constexpr float kSettled = 0.001f;

  float start = 0.2f;
  float delta = 28;
  float fixedX = 0;  // 0: off

  void OnEnable() override;

 private:
  engine::Routine Grow();
};
