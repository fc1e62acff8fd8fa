#pragma once
// Sizes a background and its box to the whole visible screen when it starts. Either may be
// missing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class ObjectFullScreen : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  engine::Ref<engine::BoxCollider2D> boxScale;

  void Start() override;
};
