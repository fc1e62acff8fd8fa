#pragma once
// Where the tech lab's controls sit (world units on the design screen), shared by its template
// and the tests that touch them.
#include "engine/core/Math.h"

namespace TechLabLayout {
inline constexpr float kRowSpacing = 1.5f, kFirstRowY = 3.3f;
inline constexpr float kRowTapX = -1.3f, kShownX = -0.3f, kUpgradeX = 3.4f;
inline constexpr float kDemoX = -4.2f, kDemoScale = 0.4f;  // the slot demo between the rows and the panel's left edge
inline constexpr float kUpgradeAway = 2.375f;              // how far right of its place the upgrade button waits
inline constexpr engine::Vector2 kRowSize{5.4f, 1.2f}, kUpgradeSize{2.2f, 1.1f};
inline constexpr engine::Vector2 kLabUpgrade{3.4f, 5.3f}, kTabBasic{-1.6f, 6.8f}, kTabTalent{1.6f, 6.8f},
    kBack{-3.2f, -7.2f};
inline constexpr engine::Vector2 kPopupConfirm{-1.9f, -3.6f}, kPopupExit{1.9f, -3.6f};
inline constexpr float kTalentRowSpacing = 1.25f, kFirstTalentRowY = 4.4f;
inline constexpr engine::Vector2 kTalentRowSize{5.4f, 1.1f}, kUse{2.6f, -7.2f};
inline constexpr engine::Vector2 kTip{3.9f, -3.6f};
// The expanded panel under the last row, its ability's name and text under it, above Back.
inline constexpr float kFirstAbilityX = -3.6f, kAbilityStep = 1.5f, kFirstAbilityY = -3.95f, kAbilityRowStep = 0.95f;
inline constexpr float kAbilityNameY = -5.8f, kAbilityInfoY = -6.3f;
// Ability icon `index` of the expanded panel, five to a row.
constexpr engine::Vector2 AbilityAt(int index) {
  return {kFirstAbilityX + kAbilityStep * static_cast<float>(index % 5),
          kFirstAbilityY - kAbilityRowStep * static_cast<float>(index / 5)};
}
// Row `stat` (0 at the top); the selected row's tap area moves with it.
constexpr float RowY(int stat) { return kFirstRowY - kRowSpacing * static_cast<float>(stat); }
// Talent row `row` in screen order (0 at the top).
constexpr float TalentRowY(int row) { return kFirstTalentRowY - kTalentRowSpacing * static_cast<float>(row); }
}  // namespace TechLabLayout
