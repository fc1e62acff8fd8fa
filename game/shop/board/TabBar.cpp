/*
 * Lays out the row and pushes each tab to its place. Select fixes the right edge once, asks TabX
 * for each tab's x, and passes it on together with both scales.
 */
#include "game/shop/board/TabBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/shop/board/Tab_Button.h"

namespace {
constexpr float kChosenWidth = 2.75f;  // the widening's base, whatever sizeX is
}  // namespace

// With the default sizes a plain tab is 2.09 wide and extra is 0.66. Of five tabs with the last
// one chosen and right at 5.4, that tab stands at 5.4 - 1.045 - 0.33 = 4.025, so its right side,
// 1.375 further on, meets the edge. Tabs left of the chosen one give way by the whole 0.66, tabs
// right of it by nothing.
float TabBar::TabX(int j, int indexSelect, float right) const {
  const float extra = (scaleMax - scaleMin) * kChosenWidth;
  const float shift = j == indexSelect ? extra / 2 : j < indexSelect ? extra : 0.f;
  const float count = static_cast<float>(allTabs.size());
  return right - sizeX * scaleMin * (count - 0.5f - static_cast<float>(j)) - shift;
}

float TabBar::RightEdge() const {
  if (fixedXPoint) return fixedXPoint->position().x;
  const engine::Camera* camera = engine::Camera::main();
  const float ratio = camera ? camera->aspect() : 9.f / 16.f;
  // The result stays at 5.4 up to a ratio of 9:16 and grows beyond it: a ratio of 0.75 gives 9.6 ×
  // 0.75 = 7.2.
  return std::max(5.4f / ratio, 9.6f) * ratio;
}

void TabBar::Select(int indexSelect) const {
  const float right = RightEdge();
  for (int j = static_cast<int>(allTabs.size()) - 1; j >= 0; --j)
    if (Tab_Button* tab = allTabs[static_cast<std::size_t>(j)].get())
      tab->SetButtonState(j == indexSelect, TabX(j, indexSelect, right), scaleMin, scaleMax);
}
