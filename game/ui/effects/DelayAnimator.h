#pragma once
// Holds its animator off for `delay` seconds of game time after each activation, then
// switches it on and sets the trigger "Active".
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class DelayAnimator : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;
  float delay = 2;
  bool resetRotation = false;  // turn the object back to no rotation on activation

  void OnEnable() override;

 private:
  engine::Routine StartLate();
};
