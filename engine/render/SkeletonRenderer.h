#pragma once
// Draws what the slots of the skeleton on its object show: each slot's attachment as the
// sprite of that name, where its bone is, in slot order (later slots on top), faded by the
// skeleton's alpha. A slot may have its own material (a hit flash on some parts only);
// the others draw with the renderer's.
//
//   auto& look = body.AddComponent<engine::SkeletonRenderer>();
//   look.SetSlotsBlack({"Wing1.1", "Gun"}, engine::Color::white());  // flash two parts
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

namespace anim {
class SkeletonAnimation;
}

class SkeletonRenderer : public Renderer {
 public:
  SkeletonRenderer() : Renderer(nullptr) {}

  // The drawn size of an attachment, as a share of its sprite's own size.
  float attachmentScale() const { return attachmentScale_; }
  void SetAttachmentScale(float scale) { attachmentScale_ = scale; }

  // The slot's own material, made from the renderer's on first use.
  Material& SlotMaterial(std::string_view slot);
  bool HasSlotMaterial(std::string_view slot) const { return slotMaterials_.contains(slot); }
  // Sets "_Black" (the colour added) on the own materials of the named slots: a hit flash
  // of those parts. Names the skeleton does not have are skipped.
  void SetSlotsBlack(const std::vector<std::string>& slots, Color add);

  void Draw(DrawList& list) const override;

 private:
  float attachmentScale_ = 1;
  std::map<std::string, MaterialPtr, std::less<>> slotMaterials_;
};

// SetSlotsBlack on the skeleton renderer beside `skeleton`; nothing when either is missing.
void SetSlotsBlack(const anim::SkeletonAnimation* skeleton, const std::vector<std::string>& slots, Color add);

}  // namespace engine
