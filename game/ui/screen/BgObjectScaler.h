#pragma once
// Stretches a background and its box to the whole visible height when it starts (the camera
// size uncapped), then keeps it on the top edge (`parentAnchorOnTop`) or shifts it the
// other way (`unAnchorTop`). Either the sprite or the box may be missing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class BgObjectScaler : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> objectScale;
  engine::Ref<engine::BoxCollider2D> boxScale;
  bool parentAnchorOnTop = false;
  bool unAnchorTop = false;

  void Start() override;
};
