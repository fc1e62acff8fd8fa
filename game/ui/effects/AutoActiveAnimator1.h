#pragma once
// On each activation switches each animator off and on again allTimeDelay[i] seconds of game
// time later, all delays counted from the activation. Empty entries and animators without a
// delay are left alone.
#include <vector>

#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class AutoActiveAnimator1 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::anim::Animator>> allAnimators;
  std::vector<float> allTimeDelay;  // one per animator

  void OnEnable() override;

 private:
  engine::Routine StartAfter(engine::Ref<engine::anim::Animator> animator, float delay);
};
