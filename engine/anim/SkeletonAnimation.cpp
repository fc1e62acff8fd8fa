/*
 * Connects a Skeleton to an AnimationState: SetSkeletonData gives both the same data, Advance
 * moves the state on and writes it into the skeleton, and the position getters carry the
 * skeleton's local results into world space.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Transform.h"

namespace engine::anim {

bool SkeletonAnimation::SetSkeletonData(std::string_view path) {
  auto data = AnimationLibrary::Of(world()).Skeleton(path);
  // A null result is passed on as well, so the old skeleton is dropped and Advance does nothing
  // until new data is set.
  SetSkeletonData(data);
  return data != nullptr;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // The pointer is copied here and moved on the next line; in the other order the skeleton would
  // get null.
  skeleton_ = Skeleton(data);
  state_.SetData(std::move(data));
}

std::optional<Vector3> SkeletonAnimation::ToWorld(std::optional<Vector2> local) const {
  if (!local) return std::nullopt;
  return transform().TransformPoint(Vector3(*local));
}

std::optional<Vector3> SkeletonAnimation::GetBonePosition(std::string_view bone) const {
  return ToWorld(skeleton_.BonePosition(bone));
}

std::optional<Vector3> SkeletonAnimation::GetSlotPosition(std::string_view slot) const {
  return ToWorld(skeleton_.SlotPosition(slot));
}

void SkeletonAnimation::Advance(const TimeState& time) {
  if (!skeleton_.data()) return;
  state_.Update(time.deltaTime() * timeScale_);
  // Applied before the pending events are raised, so that listeners find this frame's pose in the
  // skeleton.
  state_.Apply(skeleton_);
  // A listener may switch this skeleton off; what it had not heard yet is dropped then.
  state_.RaisePending([this, self = Ref<SkeletonAnimation>(this)] { return self && isActiveAndEnabled(); });
}

}  // namespace engine::anim
