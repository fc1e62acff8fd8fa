/*
 * Moves the object to a bone's x and y in LateUpdate, looking the bone up by name each time.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {

void BoneFollower::Follow(SkeletonAnimation& skeleton, std::string bone) {
  skeleton_ = Ref<SkeletonAnimation>(skeleton);
  bone_ = std::move(bone);
  // Lets a missing bone be reported once per Follow call instead of every frame.
  warned_ = false;
}

void BoneFollower::LateUpdate() {
  SkeletonAnimation* skeleton = skeleton_.get();
  // Without a live skeleton the object keeps its last position, with no warning.
  if (!skeleton) return;
  const std::optional<Vector3> bone = skeleton->GetBonePosition(bone_);
  if (!bone) {
    if (!warned_) Log::Warning("bone follower on \"" + name() + "\": the skeleton has no bone \"" + bone_ + "\"");
    warned_ = true;
    return;
  }
  transform().SetPosition({bone->x, bone->y, transform().position().z});
}

}  // namespace engine::anim
