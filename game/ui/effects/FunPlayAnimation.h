#pragma once
// A button's click that sets the trigger "Action" on an animator.
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class FunPlayAnimation : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;

  void OnClick();
};
