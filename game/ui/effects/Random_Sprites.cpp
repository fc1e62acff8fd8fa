/*
 * Each activation resets the world scale, then draws a sprite.
 */
#include "game/ui/effects/Random_Sprites.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void Random_Sprites::OnEnable() {
  engine::Transform* parent = transform().parent();
  // Without a parent, local scale is world scale; attaching again keeps the world transform.
  transform().SetParent(nullptr);
  transform().SetLocalScale(engine::Vector3::one());
  transform().SetParent(parent);
  // A shorter list narrows the draw, and an empty one leaves the sprite alone.
  const int choices = std::min(kChoices, static_cast<int>(sprites.size()));
  if (choices > 0) imageFx->SetSprite(sprites[static_cast<std::size_t>(engine::Random::Global().Range(0, choices))]);
}
