/*
 * Turns the skeleton beside this renderer into one textured quad per visible slot, reading its
 * pose and attachments afresh on each Draw. Materials made for single slots are kept by slot name
 * and override the renderer's own there.
 */
#include "engine/render/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {

// The new material is a copy of the renderer's at that moment; later changes to the renderer's
// material do not reach it.
Material& SkeletonRenderer::SlotMaterial(std::string_view slot) {
  auto found = slotMaterials_.find(slot);
  if (found == slotMaterials_.end())
    found = slotMaterials_.emplace(std::string(slot), std::make_shared<Material>(drawMaterial())).first;
  return *found->second;
}

void SkeletonRenderer::SetSlotsBlack(const std::vector<std::string>& slots, Color add) {
  const auto* animation = gameObject().GetComponent<anim::SkeletonAnimation>();
  const anim::SkeletonData* data = animation ? animation->skeletonData() : nullptr;
  if (!data) return;
  // The check comes first because SlotMaterial would create an entry for any name.
  for (const std::string& slot : slots)
    if (data->FindSlot(slot) >= 0) SlotMaterial(slot).SetColor(Material::kBlack, add);
}

void SetSlotsBlack(const anim::SkeletonAnimation* skeleton, const std::vector<std::string>& slots, Color add) {
  if (!skeleton) return;
  if (auto* look = skeleton->gameObject().GetComponent<SkeletonRenderer>()) look->SetSlotsBlack(slots, add);
}

void SkeletonRenderer::Draw(DrawList& list) const {
  const auto* animation = gameObject().GetComponent<anim::SkeletonAnimation>();
  if (!animation || !animation->skeletonData()) return;
  const anim::Skeleton& skeleton = animation->skeleton();
  if (skeleton.alpha() <= 0) return;
  const WorldPose pose = WorldPose::Of(transform());
  for (const anim::SlotData& slot : skeleton.data()->slots) {
    const std::string_view attachment = skeleton.GetAttachment(slot.name);
    if (attachment.empty()) continue;
    // A plain find, so drawing never creates a slot material.
    const auto own = slotMaterials_.find(slot.name);
    const Material& material = own != slotMaterials_.end() ? *own->second : drawMaterial();
    const Sprite sprite = Sprite::Named(attachment);
    // Half the drawn size, as the quad is centred on the slot: a sprite 1.2 wide at scale 0.5
    // reaches 0.3 to each side.
    const Vector2 half = sprite.size() * (0.5f * attachmentScale_);
    const Vector2 at = *skeleton.SlotPosition(slot.name);
    list.Begin(*this, {TextureKind::Sprite, sprite.name, EffectsOf(material)});
    // Corners run from bottom-left through bottom-right and top-right to top-left; the uvs below
    // must keep that order or the picture twists.
    const Vector2 corners[4] = {pose.Apply({at.x - half.x, at.y - half.y}), pose.Apply({at.x + half.x, at.y - half.y}),
                                pose.Apply({at.x + half.x, at.y + half.y}), pose.Apply({at.x - half.x, at.y + half.y})};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color tint = material.color();
    // The fade multiplies the material's alpha, so 0.8 at skeleton alpha 0.5 draws at 0.4.
    tint.a *= skeleton.alpha();
    list.AddQuad(corners, uvs, tint);
  }
}

}  // namespace engine
