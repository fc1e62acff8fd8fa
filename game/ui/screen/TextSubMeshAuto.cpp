/*
 * Writes the value again on each update, so sub-meshes that appear later receive it too.
 */
#include "game/ui/screen/TextSubMeshAuto.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"

void TextSubMeshAuto::Update() {
  for (engine::TextSubMesh* sub : gameObject().GetComponentsInChildren<engine::TextSubMesh>(true))
    sub->material().SetFloat(engine::Material::kStencilComp, stencil);
}
