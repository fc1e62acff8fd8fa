#pragma once
// A passive progress bar: the bar's drawn width follows `amount` (0 to 1), a marker sits at
// the bar's end and a label shows the whole percentage, "<color=green>07</color>/100".
// Writing `amount` alone moves the bar at the next frame; SetAmount applies it at once.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class UISlider : public engine::Component {
 public:
  float amount = 0;
  engine::Ref<engine::SpriteRenderer> progress;  // the bar
  float maxLen = 0;                              // the bar's width at 1
  engine::Ref<engine::Transform> point;          // the marker at the bar's end
  engine::Ref<engine::TextLabel> textPoint;

  void SetAmount(float _amount);

  void Update() override { SetAmount(amount); }
};
