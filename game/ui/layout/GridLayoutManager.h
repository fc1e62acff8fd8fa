#pragma once
// Lays the active children of its object out in a grid centred on the object, row by row,
// left to right, and sizes the list's scroll content box to the rows. With `flexible` the
// number of columns follows the screen width (never less than the 10.8 units of the design
// screen). Runs when it starts and whenever a board calls UpdateGridLayout after changing the
// children. Inactive children are skipped and keep their positions.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
}

class GridLayoutManager : public engine::Component {
 public:
  int fixedColumnCount = 0;  // computed when flexible
  int rowCount = 0;          // rows of the last layout
  engine::Vector2 cellSize;
  engine::Vector2 spacing;  // between columns (x) and rows (y)
  // x: gap above the first row; y: gap below the last; z: width not available to cells.
  engine::Vector4 padding;
  bool flexible = true;
  engine::Ref<engine::BoxCollider2D> boxContent;  // the scrollable content box, optional
  engine::Ref<engine::BoxCollider2D> fixedBound;  // the visible frame of the list, optional
  engine::Ref<engine::Transform> maskObject;      // the list's sprite mask, optional
  engine::EventList onDone;                       // raised after every layout

  // Lays the cells out, sizes the content box, raises onDone; returns rowCount.
  int UpdateGridLayout();
  // Sizes and places the content box; needs both boxContent and fixedBound.
  void SetContentSize();
  // Takes effect at the next layout.
  void UpdateSpacing(engine::Vector2 _spacing) { spacing = _spacing; }

  void Start() override { UpdateGridLayout(); }

 private:
  int ColumnCount() const;
  // Stretches the mask over the screen's extra height; only the change since the last pass
  // is applied, so calling the layout again never stretches it further.
  void CorrectMask();

  float maskCorrection = 0;  // the stretch already applied to maskObject
};
