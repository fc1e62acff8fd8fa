#pragma once
// A rectangle of a screen-space interface, held by its anchors: where its bottom-left and
// top-right corners sit, as fractions of the screen from the bottom-left corner ((0, 0) to
// (1, 1) covers the whole screen). The world-space interface draws nothing from it; it is
// the screen-space layout's record. While enabled on an active object it is listed in the
// render world, so the pointer looks through the rectangles only, not every object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace engine
