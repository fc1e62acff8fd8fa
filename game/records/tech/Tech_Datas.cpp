/*
 * Applies the lab's rules on top of the raw saves and the price book. Reads of levels and points
 * pass through the try-out check first, so the prices, texts and pips built on them follow the
 * try-out as well, while the setters write to the saves in either mode. Ten points make one stat
 * level, and the lab level limits how far a stat may rise.
 */
#include "game/records/tech/Tech_Datas.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/tech/TechSaves.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr int kBasicStats = 5;
constexpr int kPointsPerLevel = 10;
// 10 x 34 + 10 = 350 points: a lab at its top level still lets a stat fill one last row of ten.
constexpr int kTopPoints = kPointsPerLevel * Tech_Datas::MAX_LV_TECHLAB + kPointsPerLevel;

std::string UnlockKey(int index) { return "STAT_UNLOCKED" + std::to_string(index); }

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The `TypeIndex` of ability `abiIndex` of basic stat `statIndex`, 0 when the data lacks it.
int AbilityTypeIndex(int statIndex, int abiIndex, const std::vector<Tech_Ability_Data>& abilities) {
  // Both indices are checked before use, so a short or empty ability list yields kind 0 instead of
  // a read past its end.
  if (statIndex < 0 || statIndex >= static_cast<int>(abilities.size())) return 0;
  const auto& list = abilities[static_cast<std::size_t>(statIndex)].listDatas;
  if (abiIndex < 0 || abiIndex >= static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(abiIndex)].TypeIndex;
}

// The number each ability of stats 0 and 3 fills into its description.
constexpr std::array<int, 10> kHullAbilityValues = {50, 3, 6, 45, 8, 40, 35, 10, 30, 25};
// Indexed by ability, not by kind, since abilities of one kind differ in strength: kinds repeat,
// numbers do not.
constexpr std::array<int, 10> kMagnetAbilityValues = {2, 3, 10, 4, 15, 5, 20, 25, 6, 30};

std::string CoinsText(int coins) { return NumberText::Grouped(coins) + " <sprite=0>"; }

}  // namespace

int Tech_Datas::GetTechLabLevel() { return GameMode::IsTryOutStage() ? 0 : TechSaves::GetTechLabLevel(); }
void Tech_Datas::SetTechLabLevel(int lv) { TechSaves::SetTechLabLevel(lv); }

int Tech_Datas::GetTechStatPoints(int index) {
  // The single point in stat 1 stands in for the saved points; the save itself is left alone.
  if (GameMode::IsTryOutStage()) return index == 1 ? 1 : 0;
  return TechSaves::GetTechStatPoints(index);
}
void Tech_Datas::SetTechStatPoints(int index, int point) { TechSaves::SetTechStatPoints(index, point); }

int Tech_Datas::GetTechStatLevel(int index) {
  return GameMode::IsTryOutStage() ? 0 : TechSaves::GetTechStatLevel(index);
}
void Tech_Datas::SetTechStatLevel(int index, int lv) { TechSaves::SetTechStatLevel(index, lv); }

bool Tech_Datas::IsStatUnlocked(int index) {
  // The range tests come first because they guard the array read. An index outside the twelve
  // stats counts as free.
  const bool free = index < 0 || index >= NumberTechStats() || CostUnlockStats[static_cast<std::size_t>(index)] < 1;
  return free || GetTechStatPoints(index) >= 1 || PlayerPreferences::GetInt(UnlockKey(index), 0) != 0;
}

void Tech_Datas::UnlockStat(int index) { PlayerPreferences::SetInt(UnlockKey(index), 1); }

int Tech_Datas::GetCostUpgrade() { return GetCostUpgradeAt(GetTechLabLevel()); }
int Tech_Datas::GetStarToUpgrade() { return GetStarToUpgradeAt(GetTechLabLevel()); }

int Tech_Datas::GetMaxValueStatUpgrade() {
  const int lab = GetTechLabLevel();
  int dearest = 0;
  for (int stat = 0; stat < kBasicStats; ++stat) {
    const int points = GetTechStatPoints(stat);
    // Skips a stat with 340 points or more, and one whose next point needs a higher lab: 20 points
    // at lab level 1 give 2 > 1.
    if (points >= kPointsPerLevel * MAX_LV_TECHLAB || points / kPointsPerLevel > lab) continue;
    // A locked stat's next step is its unlock. In a new lab this makes stat 4's 2000 the dearest.
    const int step =
        IsStatUnlocked(stat) ? GetTechStatUpgradePrice(stat, points) : CostUnlockStats[static_cast<std::size_t>(stat)];
    dearest = std::max(dearest, step);
  }
  return dearest;
}

std::string Tech_Datas::GetStringStatLevel(int index) {
  // Ten points at lab level 0 would show level 2, but the lab holds it at 1.
  return std::to_string(std::min(GetTechStatPoints(index) / kPointsPerLevel + 1, GetTechLabLevel() + 1));
}

std::string Tech_Datas::GetStringAbiName(int statIndex, int abiIndex,
                                         const std::vector<Tech_Ability_Data>& listStatAbilityDatas) {
  // Names go through the kind for stat 0 alone; stat 3 has a name per ability although its
  // descriptions are shared by kind. Stat 0 with kind 7 reads the key ending in "107".
  const int number = statIndex == 0 ? AbilityTypeIndex(statIndex, abiIndex, listStatAbilityDatas) : abiIndex;
  return language::LanguageManager::GetText("txt_techstatability_name_" + std::to_string(statIndex + 1) +
                                            TwoDigits(number));
}

std::string Tech_Datas::GetStringAbiInfo(int statIndex, int abiIndex,
                                         const std::vector<Tech_Ability_Data>& listStatAbilityDatas) {
  // For stats 0 and 3 the kind picks the sentence and the ability's own index picks the number put
  // into it. Stat 0, ability 2 takes the text of kind 1 and fills in 6.
  const bool filled = statIndex == 0 || statIndex == 3;
  const int number = filled ? AbilityTypeIndex(statIndex, abiIndex, listStatAbilityDatas) : abiIndex;
  const std::string text = language::LanguageManager::GetText("txt_techstatability_desc_" +
                                                              std::to_string(statIndex + 1) + TwoDigits(number));
  // An ability outside the ten gets its text back unfilled, which also keeps the array read below
  // in range.
  if (!filled || abiIndex < 0 || abiIndex >= static_cast<int>(kHullAbilityValues.size())) return text;
  const auto& values = statIndex == 0 ? kHullAbilityValues : kMagnetAbilityValues;
  return Morvix::Utility::FormatText(text, {std::to_string(values[static_cast<std::size_t>(abiIndex)])});
}

std::string Tech_Datas::GetStringPriceRow(int index, int lv) {
  // The top must be tested before the lab: 350 / 10 = 35 exceeds even the highest lab level, so a
  // finished stat would otherwise ask for a lab upgrade.
  if (lv >= kTopPoints) return "";
  if (lv / kPointsPerLevel > GetTechLabLevel()) return language::LanguageManager::GetText("txt_tipuplvtech");
  // A locked stat is within the twelve by the rule in `IsStatUnlocked`, so this index is in range.
  if (!IsStatUnlocked(index)) return CoinsText(CostUnlockStats[static_cast<std::size_t>(index)]);
  const int price = GetTechStatUpgradePrice(index, lv);
  return price == 0 ? language::LanguageManager::GetText("txt_free") : CoinsText(price);  // the free first point
}

int Tech_Datas::GetLitPips(int points) {
  // A multiple of ten is either a row just filled or a new row just begun, and the lab level
  // decides which. At lab level 2, 30 points light all ten pips, as no further point is allowed,
  // while 20 light none.
  const int lit = points % kPointsPerLevel;
  if (lit != 0 || points == 0) return lit;
  return points == kPointsPerLevel * GetTechLabLevel() + kPointsPerLevel ? kPointsPerLevel : 0;
}
