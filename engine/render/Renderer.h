#pragma once
// Base of every component that draws: sorting layer and order, mask interaction and the
// material. The material is shared until `material()` asks for the renderer's own copy.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SharedNames.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return *sortingLayerName_; }
  void SetSortingLayerName(std::string_view name) { sortingLayerName_ = &SharedName(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  MaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

  // The material as assigned (possibly shared with other renderers); may be empty.
  const MaterialPtr& sharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr material);
  void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
  // The renderer's own copy, made from the shared one on first use; changing it changes
  // this renderer alone.
  Material& material();
  bool hasOwnMaterial() const { return ownsMaterial_; }

  // How sprite masks clip this renderer when drawn.
  virtual MaskInteraction effectiveMask() const { return maskInteraction_; }
  // Adds what this renderer shows to the list.
  virtual void Draw(DrawList& list) const = 0;

 protected:
  explicit Renderer(MaterialPtr material) : material_(std::move(material)) {}
  // Derived classes that override these call them first.
  void OnEnable() override;
  void OnDisable() override;

  // The material drawn with: the assigned one, or the default of the kind.
  const Material& drawMaterial() const;
  virtual const MaterialPtr& defaultMaterial() const { return Material::DefaultSprite(); }

 private:
  friend class RenderWorld;

  const std::string* sortingLayerName_ = &SharedName("Default");  // shared, as object names are
  int sortingOrder_ = 0;
  MaskInteraction maskInteraction_ = MaskInteraction::None;
  MaterialPtr material_;
  bool ownsMaterial_ = false;
  int registryIndex_ = -1;  // slot in the render world's list while enabled
};

// The picture effects a material asks for ("_EffectAmount", "_White", ...).
ArtEffects EffectsOf(const Material& material);

}  // namespace engine
