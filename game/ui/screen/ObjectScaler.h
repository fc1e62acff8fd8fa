#pragma once
// Stretches a background sprite to the screen's height when it starts: to the whole visible
// height, or (not `isFullScreen`) in proportion to it against the design half-height 9.6.
// `clampCamSize` is the largest visible half-height the layout uses: the stage and the
// fitted panels cap the camera size at it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class ObjectScaler : public engine::Component {
 public:
  static constexpr float clampCamSize = 12.42f;

  engine::Ref<engine::SpriteRenderer> objectScale;
  bool isFullScreen = true;
  bool clampSize = true;  // use at most clampCamSize of the camera size

  void Start() override;
};
