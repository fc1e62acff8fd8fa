/*
 * Does nothing on an object without a sprite renderer; later changes to `amount` are not picked
 * up.
 */
#include "game/ui/buttons/SetGraysale.h"

#include "engine/render/SpriteRenderer.h"

void SetGraysale::Start() {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>())
    renderer->material().SetFloat(engine::Material::kEffectAmount, amount);
}
