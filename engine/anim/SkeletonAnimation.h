#pragma once
// The skeletal animation component: a skeleton pose and its animation state, advanced in
// the frame's animation phase by the scaled frame time times its own time scale. Its state
// is kept when the object is deactivated and picks up where it was.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace engine::anim {

class SkeletonAnimation final : public AnimationPlayer {
 public:
  // Loads the skeleton at a path under assets/; false, with the error logged, when the file
  // is missing or malformed. Either way the pose and the tracks start over.
  bool SetSkeletonData(std::string_view path);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return skeleton_.data(); }

  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // World positions of a bone and of a slot (where its bone is); nullopt for unknown names.
  std::optional<Vector3> GetBonePosition(std::string_view bone) const;
  std::optional<Vector3> GetSlotPosition(std::string_view slot) const;

 private:
  void Advance(const TimeState& time) override;
  std::optional<Vector3> ToWorld(std::optional<Vector2> local) const;

  Skeleton skeleton_;
  AnimationState state_;
  float timeScale_ = 1;
};

}  // namespace engine::anim
