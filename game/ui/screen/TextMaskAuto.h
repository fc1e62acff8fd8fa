#pragma once
// Makes the labels of a masked list obey its mask: every frame, each rich-text label below
// (inactive ones too) without a font material gets `material`, and each label's object gets
// a TextSubMeshAuto carrying the material's "_StencilComp", so the label's inline icons are
// masked like its text.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class TextMaskAuto : public engine::Component {
 public:
  engine::MaterialPtr material;  // the list's text material

  void Update() override;
};
