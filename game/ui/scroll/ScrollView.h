#pragma once
// A drag component with a release velocity: the content follows the pointer horizontally;
// vertically it follows for Unrestricted, is pulled back with a rubber band for Elastic
// (about 55 % of a small gap closes each frame) and holds still for Clamped. After every
// frame step the content coasts on its velocity, which decays to m_DecelerationRate per
// second; components below 1 unit per second drop to 0.
#include "game/ui/scroll/ContentDragView.h"

class ScrollView : public ContentDragView {
 public:
  // Cancels a vertical move larger than 0.001 (nothing for Unrestricted).
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  // How far an over-stretch of `overStretching` moves within a view `viewSize` long.
  static float RubberDelta(float overStretching, float viewSize);

  void OnDrag() override;
  // Coasting, or while dragging the velocity following the drag.
  void LateUpdate() override;
};
