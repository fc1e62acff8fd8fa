#pragma once
// Plays the state "UIShow" of its animator on each activation and on PlayAnimation, when the
// animator is there and active in the scene.
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class UIShowAnimation : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;

  void PlayAnimation();
  void OnEnable() override { PlayAnimation(); }
};
