#pragma once
// Where the drop-item board's controls sit (world units on the design screen), shared by its
// template and the tests that touch them.
#include "engine/core/Math.h"

namespace ItemsLayout {
inline constexpr int kTabs = 6;
inline constexpr float kFirstTabY = 5.6f, kTabStep = 1.55f, kFirstStatX = -1.6f, kStatStep = 1.3f;
inline constexpr engine::Vector2 kStatSize{1.1f, 1.1f}, kUpgrade{2.6f, -5.2f}, kBack{-3.2f, -6.6f};
// Stat `stat` of tab `tab` (0 at the top).
constexpr engine::Vector2 StatAt(int tab, int stat) {
  return {kFirstStatX + kStatStep * static_cast<float>(stat), kFirstTabY - kTabStep * static_cast<float>(tab)};
}
}  // namespace ItemsLayout
