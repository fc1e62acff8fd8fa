#pragma once
// Plays an appear clip of a skeleton once on each activation.
#include <string>

#include "engine/core/Component.h"

namespace engine::anim {
class SkeletonAnimation;
}

class LoadAnimation : public engine::Component {
 public:
  engine::Ref<engine::anim::SkeletonAnimation> skeAnim;
  std::string stateAppear;

  void OnEnable() override;
};
