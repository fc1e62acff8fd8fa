#pragma once
// Keeps its object on a bone of a skeleton (x and y; its own z stays), after the animation
// phase, in LateUpdate. Switched off, the object stays where it is.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace engine::anim {

class BoneFollower final : public Component {
 public:
  void Follow(SkeletonAnimation& skeleton, std::string bone);
  const std::string& boneName() const { return bone_; }

  void LateUpdate() override;

 private:
  Ref<SkeletonAnimation> skeleton_;
  std::string bone_;
  bool warned_ = false;
};

}  // namespace engine::anim
