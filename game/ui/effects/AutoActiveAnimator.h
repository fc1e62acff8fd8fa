#pragma once
// Starts its animators in turn on each activation: all off, then the first at once and each
// next one `delay` seconds of game time after the previous.
#include <vector>

#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class AutoActiveAnimator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::anim::Animator>> allAnimators;
  float delay = 0.5f;

  void OnEnable() override;

 private:
  engine::Routine StartInTurn();
};
