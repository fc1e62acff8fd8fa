#pragma once
// The scrolling area of a hangar grid or list: the scroll view that carries it, the two
// anchored points between which it shows, the bound box that takes their span (the visible
// area, where a drag starts) and the mask that clips the list to it. The boards fit the bounds
// before each layout, then put the list at its origin or at a row.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class GridLayoutManager;

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine
namespace Morvix {
class UIObjectAnchors;
}
namespace Quorlan {
class ScrollView;
}

struct GridScroll {
  static constexpr float kWidth = 14.4f;  // wider than any screen: the list scrolls only up and down

  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<Morvix::UIObjectAnchors> pointTopAnchors, pointBotAnchors;
  engine::Ref<engine::BoxCollider2D> boxBound;
  engine::Ref<engine::Transform> coverBound;  // the sprite mask over the bound, sized with it

  // Anchors both points to the screen and spans the bound box and the mask between them.
  void SetBounds() const;
  // Dragging on or off (off also drops a drag in progress).
  void Enable(bool enabled) const;
  // The list back at its start: at once, or gliding there.
  void ToOrigin(bool glide) const;
  // The list moved to show row `row` of the grid at the top.
  void ToRow(int row, const GridLayoutManager& grid) const;
  // Fits the bounds, then sizes `content` to `height` (or the visible height when that is
  // larger) with its top, and the view port `view` when given, level with the visible top;
  // the list back at its start.
  void FitContent(engine::BoxCollider2D& content, engine::Transform* view, float height) const;

  // True when `cell` lies inside the visible area of the scroll view it is carried by (or is
  // carried by none).
  static bool InView(const engine::Transform& cell);
};

// On a scrolling list: after every frame's scrolling, only the cells in sight keep their touch
// boxes, so a cell scrolled out of sight (under the board's buttons, hidden by the mask) takes no
// tap from what is drawn there.
class CellsInView : public engine::Component {
 public:
  engine::Ref<engine::Transform> cells;  // the grid, one cell per child
  bool withParts = false;                // also the touch boxes of the buttons inside a cell

  void LateUpdate() override;
};
