#pragma once
// Keeps its object `yOffset` above `target` (a label over a moving object), but never below
// `anchorPoint`; only the height changes.
#include "engine/core/Component.h"

class UIFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> anchorPoint;
  engine::Ref<engine::Transform> target;
  float yOffset = 2;

  void Update() override;
};
