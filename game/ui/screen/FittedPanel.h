#pragma once
// What the panels fitted between anchored points share: the sprite and the box that take the
// new height (either may be missing; the widths stay).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class FittedPanel : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> objectScale;
  engine::Ref<engine::BoxCollider2D> boxScale;

 protected:
  void FitHeight(float height);
};
