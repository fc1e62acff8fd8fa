#pragma once
// Where the drone hangar's controls sit (world units on the design screen), shared by its
// template and the tests that touch them.
#include "engine/core/Math.h"
#include "game/hangar/scene/CraftPopupParts.h"

namespace DroneLayout {
inline constexpr int kColumns = 4;
inline constexpr float kCellSize = 1.8f, kCellStepX = 2.2f, kCellStepY = 2.1f, kFirstCellX = -3.3f, kFirstCellY = 6;
inline constexpr engine::Vector2 kUpByCoins{-2.6f, -3.9f}, kUpByGems{0, -3.9f}, kCraft{2.6f, -3.9f};
inline constexpr engine::Vector2 kSelect{-2.6f, -5.2f}, kUnlock{0, -5.2f}, kUnlockNow{2.6f, -5.2f}, kBack{-3.2f, -6.6f};
inline constexpr engine::Vector2 kSlot0{-1.5f, 0}, kSlot1{1.5f, 0}, kPopupExit{0, -2.2f};
inline constexpr engine::Vector2 kPopupCraft = HangarParts::kCraftAt;
// Grid cell `index`, row by row.
constexpr engine::Vector2 CellAt(int index) {
  return {kFirstCellX + kCellStepX * static_cast<float>(index % kColumns),
          kFirstCellY - kCellStepY * static_cast<float>(index / kColumns)};
}
}  // namespace DroneLayout
