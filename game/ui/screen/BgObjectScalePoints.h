#pragma once
// Spans a background between two points when it becomes active: its height is their
// vertical distance, and it sits midway between them at x 0 (its width and depth kept).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class BgObjectScalePoints : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderder;
  engine::Ref<engine::Transform> pointTop;
  engine::Ref<engine::Transform> pointBot;

  void OnEnable() override;
};
