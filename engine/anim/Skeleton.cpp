/*
 * Holds one pose over shared, constant SkeletonData. offsets_ runs parallel to data_->bones and
 * attachments_ to data_->slots; the setup-pose methods give both their size, which is why the
 * constructor calls them before a lookup can index into either. Names become indexes through
 * data_, and positions are worked out on request rather than stored.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace engine::anim {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { SetToSetupPose(); }

// On failure the previous skin stays.
bool Skeleton::SetSkin(std::string_view name) {
  if (!data_ || !data_->HasSkin(name)) {
    LogSkeletonError(data_.get(), "no skin \"" + std::string(name) + "\"");
    return false;
  }
  skin_ = std::string(name);
  return true;
}

int Skeleton::Slot(std::string_view slot) const {
  const int index = data_ ? data_->FindSlot(slot) : -1;
  if (index < 0) LogSkeletonError(data_.get(), "no slot \"" + std::string(slot) + "\"");
  return index;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = Slot(slot);
  if (index < 0) return false;
  const SlotData& s = data_->slots[static_cast<std::size_t>(index)];
  // An empty name clears the slot, which is allowed for every slot, so it skips the list of
  // attachments.
  if (!attachment.empty() && std::find(s.attachments.begin(), s.attachments.end(), attachment) == s.attachments.end()) {
    LogSkeletonError(data_.get(), "slot \"" + s.name + "\" cannot show \"" + std::string(attachment) + "\"");
    return false;
  }
  attachments_[static_cast<std::size_t>(index)] = std::string(attachment);
  return true;
}

// The view points into attachments_, so it must not be kept across a change of the slot or a
// reset. An unknown name is not logged here, since Slot() is bypassed.
std::string_view Skeleton::GetAttachment(std::string_view slot) const {
  const int index = data_ ? data_->FindSlot(slot) : -1;
  return index < 0 ? std::string_view{} : std::string_view(attachments_[static_cast<std::size_t>(index)]);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() { offsets_.assign(data_ ? data_->bones.size() : 0, Vector2::zero()); }

void Skeleton::SetSlotsToSetupPose() {
  attachments_.clear();
  if (data_)
    for (const SlotData& s : data_->slots) attachments_.push_back(s.setupAttachment);
}

// Walks from the bone up through its parents until the index is negative, summing setup position
// and offset. A root at (0, 1) and its child at (2, 0) with offset (0.5, 0) put the child at (2.5,
// 1).
Vector2 Skeleton::BonePosition(int bone) const {
  Vector2 position;
  for (int b = bone; b >= 0; b = data_->bones[static_cast<std::size_t>(b)].parent)
    position += data_->bones[static_cast<std::size_t>(b)].setup + offsets_[static_cast<std::size_t>(b)];
  return position;
}

std::optional<Vector2> Skeleton::BonePosition(std::string_view bone) const {
  const int index = data_ ? data_->FindBone(bone) : -1;
  if (index < 0) return std::nullopt;
  return BonePosition(index);
}

std::optional<Vector2> Skeleton::SlotPosition(std::string_view slot) const {
  const int index = data_ ? data_->FindSlot(slot) : -1;
  if (index < 0) return std::nullopt;
  return BonePosition(data_->slots[static_cast<std::size_t>(index)].bone);
}

}  // namespace engine::anim
