#pragma once
// Fits a screen-space rectangle to the safe area: each time it is shown, its rectangle's
// anchors become the device's safe-area rectangle as fractions of the screen, so what it
// holds stays clear of notches and rounded corners.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

class SafeArea1 : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rectTransform;  // its own
  engine::Rect safeArea;                             // pixels, as last fitted
  engine::Vector2 minAnchor, maxAnchor;

  void Awake() override;
  void OnEnable() override;
};
