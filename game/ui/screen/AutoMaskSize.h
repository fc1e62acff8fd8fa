#pragma once
// Spans a list's sprite mask between two anchored points when it becomes active: both are
// fitted to the screen, the mask's height scale becomes their distance over the mask's
// 2.56 units, and it sits midway at x 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Morvix {
class UIObjectAnchors;
}

class AutoMaskSize : public engine::Component {
 public:
  // A sprite mask is this high at scale 1.
  static constexpr float kMaskUnit = 2.56f;

  engine::Ref<engine::Transform> spriteMask;
  engine::Ref<Morvix::UIObjectAnchors> pointTopAnchors;
  engine::Ref<Morvix::UIObjectAnchors> pointBotAnchors;

  void OnEnable() override;
};
