#pragma once
// The pose of one skeleton: bone positions (setup plus what the animations add), what each
// slot shows, the skin and the alpha it is drawn with.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine::anim {

class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }

  // False, with an error logged, for a skin the skeleton does not have.
  bool SetSkin(std::string_view name);
  const std::string& skinName() const { return skin_; }  // "" until a skin is set

  // What a slot shows; "" shows nothing. False, with an error logged, for an unknown slot
  // or an attachment the slot cannot show.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  std::string_view GetAttachment(std::string_view slot) const;  // "" when empty or unknown

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // Positions in the skeleton's own space (the skeleton object's local space); nullopt for
  // an unknown name. A slot is where its bone is.
  std::optional<Vector2> BonePosition(std::string_view bone) const;
  std::optional<Vector2> SlotPosition(std::string_view slot) const;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // Offsets of the bones from their setup positions, one per bone; the animation state
  // writes them each frame.
  std::vector<Vector2>& boneOffsets() { return offsets_; }

 private:
  Vector2 BonePosition(int bone) const;
  int Slot(std::string_view slot) const;  // -1, with an error logged, when unknown

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Vector2> offsets_;
  std::vector<std::string> attachments_;  // per slot
  std::string skin_;
  float alpha_ = 1;
};

}  // namespace engine::anim
