#pragma once
// Where the droid board's controls sit (world units on the design screen), shared by its
// template and the tests that touch them.
#include "engine/core/Math.h"

namespace DroidLayout {
inline constexpr float kCellSize = 2, kCellStepX = 2.6f, kCellY = 5.2f;
inline constexpr engine::Vector2 kUpByCoins{-1.6f, -3.6f}, kUpByGems{1.6f, -3.6f}, kUnlock{0, -3.6f},
    kBack{-3.2f, -6.6f};
inline constexpr engine::Vector2 kPopupUnlock{0, -2.2f};
constexpr engine::Vector2 CellAt(int index) { return {kCellStepX * static_cast<float>(index - 1), kCellY}; }
}  // namespace DroidLayout
