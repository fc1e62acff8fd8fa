#pragma once
// Widens a panel and its box to the fitted width when it starts: 10.8 on screens taller
// than the design, 19.2 x aspect between the design aspect and 0.75, and 14.4 above. The
// box takes the sprite's height, so it is fitted only with a sprite.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class ScaleObject : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> objectScale;
  engine::Ref<engine::BoxCollider2D> boxScale;

  void Start() override;
};
