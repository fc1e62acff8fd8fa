#pragma once
// Scrolls the texture of a quad each frame with game time, without wrapping; the texture
// tiles with the object's size (its scale is the object's local scale).
#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

class UpdateUVOffset : public engine::Component {
 public:
  engine::Ref<engine::Renderer> m_renderer;
  float UVTime = 1;
  float animateUVTime = 0;

  void Start() override;
  void Update() override;
};
