#pragma once
// Scrolls the texture along a beam each frame: the offset runs from 0 to 1 with game time
// and starts over, times `UVTime`, from `initialBeamOffset`.
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

class UpdateUVLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  float UVTime = 0;
  float initialBeamOffset = 0;
  float animateUVTime = 0;

  void Update() override;
};
