#pragma once
// Sets the trigger "UIMap" on its animator on each activation.
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class AutoAnimation : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> anim;

  void OnEnable() override;
};
