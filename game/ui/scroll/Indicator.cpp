/*
 * Puts the sprite its caller chose on the dot; the select flag only drives the child's scale, and
 * a missing child is skipped.
 */
#include "game/ui/scroll/Indicator.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace MyGui {

void Indicator::SetSelect(bool select, const engine::Sprite& sprite) {
  bttnRenderer->SetSprite(sprite);
  if (engine::Transform* mark = transform().GetChild(0))
    mark->SetLocalScale(select ? engine::Vector3{1, 1, 1} : engine::Vector3{0.75f, 0.75f, 1});
}

}  // namespace MyGui
