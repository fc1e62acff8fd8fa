#pragma once
// The right-aligned tab row of the shop bar's old layout and of Tab_Manager: the tabs stand at
// the right edge, each sizeX × scaleMin wide, the chosen one widened by
// (scaleMax - scaleMin) × 2.75 and centred in its widened place.
#include <vector>

#include "engine/core/Object.h"

class Tab_Button;
namespace engine {
class Transform;
}

struct TabBar {
  std::vector<engine::Ref<Tab_Button>> allTabs;
  float scaleMin = 0.76f;
  float scaleMax = 1;
  float sizeX = 2.75f;
  engine::Ref<engine::Transform> fixedXPoint;  // the right edge, when set

  // The x of tab j with `indexSelect` chosen, right edge `right`.
  float TabX(int j, int indexSelect, float right) const;
  // Glides every tab to its place.
  void Select(int indexSelect) const;
  // The world x of fixedXPoint, else max(5.4 / r, 9.6) × r, r the main camera's width to height.
  float RightEdge() const;
};
