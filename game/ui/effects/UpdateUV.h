#pragma once
// Scrolls the texture along a trail on the physics step: the offset runs from 0 to 1 by
// time scale × 0.02 a step and starts over, times `UVTime`.
#include "engine/core/Component.h"

namespace engine {
class TrailRenderer;
}

class UpdateUV : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trailRenderer;
  float UVTime = 1;
  float animateUVTime = 0;

  void FixedUpdate() override;
};
