/*
 * Rescans its children each frame, so labels added later are handled too, and does nothing without
 * a material.
 */
#include "game/ui/screen/TextMaskAuto.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/ui/screen/TextSubMeshAuto.h"

void TextMaskAuto::Update() {
  if (!material) return;
  const float stencil = material->GetFloat(engine::Material::kStencilComp);
  for (engine::TextLabel* label : gameObject().GetComponentsInChildren<engine::TextLabel>(true)) {
    if (!label->fontSharedMaterial()) label->SetFontSharedMaterial(material);
    // An existing TextSubMeshAuto keeps its stencil; only a newly added one takes the material's
    // value.
    if (!label->gameObject().GetComponent<TextSubMeshAuto>())
      label->gameObject().AddComponent<TextSubMeshAuto>().stencil = stencil;
  }
}
