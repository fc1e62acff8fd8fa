#pragma once
// Where the tech lab's controls sit (world units on the design screen), shared by its template
// and the tests that touch them.
#include "engine/core/Math.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"

namespace TechLabLayout {
inline constexpr float kRowSpacing = 1.5f, kFirstRowY = 3.3f;
// A row's face runs from its left edge to clear of the upgrade button that slides in beside
// it; the slot demo stands in its own column left of the rows, clear of the selected row.
inline constexpr float kRowRight = 2.1f, kShownX = Stat_Upgrade::kShownX, kUpgradeX = 3.4f;
inline constexpr float kRowTapX = (Stat_Upgrade::kFaceLeft + kRowRight) / 2;
inline constexpr float kDemoX = -4.0f, kDemoScale = 0.4f;  // the slot demo between the rows and the panel's left edge
inline constexpr float kUpgradeAway = 2.375f;              // how far right of its place the upgrade button waits
inline constexpr engine::Vector2 kRowSize{kRowRight - Stat_Upgrade::kFaceLeft, 1.2f}, kUpgradeSize{2.2f, 1.1f};
// A row's level, name and price along its top, its pips under them.
inline constexpr float kRowLevelX = -3, kRowNameX = -1.55f, kRowPriceX = 0.65f, kRowFirstPipX = -2.7f;
inline constexpr engine::Vector2 kLabUpgrade{3.4f, 5.3f}, kTabBasic{-1.6f, 6.75f}, kTabTalent{1.6f, 6.75f},
    kBack{-3.2f, -7.2f};
inline constexpr engine::Vector2 kPopupConfirm{-1.9f, -3.6f}, kPopupExit{1.9f, -3.6f};
inline constexpr float kTalentRowSpacing = 1.25f, kFirstTalentRowY = 4.4f;
// A talent row: its face left of the upgrade button, the name and price along its top, the
// description under them and the pips at its foot.
inline constexpr float kTalentFaceX = -1.2f;
inline constexpr engine::Vector2 kTalentRowSize{5.8f, 1.1f}, kUse{2.6f, -7.2f};
inline constexpr engine::Vector2 kTip{3.9f, -4.0f};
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
