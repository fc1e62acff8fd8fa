#pragma once
// The tech lab's rule book: its level and cap, the twelve tech stats with their points,
// ability levels and unlock marks, the lab's own price, and the texts of a stat's level and
// abilities. The raw values live in `TechSaves` (the ship saves publish them too); during a
// ship try-out in the stage scene the lab reads as new (level 0, no ability, one point in
// stat 1). Every coin and gem price comes from the price book it extends.
#include <string>
#include <vector>

#include "game/records/tech/TechPriceBook.h"
#include "game/records/tech/Tech_Ability_Data.h"

class Tech_Datas : public TechPriceBook {
 public:
  static int GetTechLabLevel();
  static void SetTechLabLevel(int lv);
  static int GetTechStatPoints(int index);
  static void SetTechStatPoints(int index, int point);
  static int GetTechStatLevel(int index);
  static void SetTechStatLevel(int index, int lv);
  // Free stats, stats with a point, and stats marked "STAT_UNLOCKED" + index.
  static bool IsStatUnlocked(int index);
  static void UnlockStat(int index);

  // Gems and stars (owned, not spent) of the next lab level.
  static int GetCostUpgrade();
  static int GetStarToUpgrade();
  // The dearest next step among the basic stats 0 to 4 that may still rise; 0 when none.
  static int GetMaxValueStatUpgrade();

  // The shown level of a stat: min(points / 10 + 1, lab level + 1).
  static std::string GetStringStatLevel(int index);
  // The name and description of ability `abiIndex` of a stat; `listStatAbilityDatas` holds
  // the five basic stats' abilities in stat order.
  static std::string GetStringAbiName(int statIndex, int abiIndex,
                                      const std::vector<Tech_Ability_Data>& listStatAbilityDatas);
  static std::string GetStringAbiInfo(int statIndex, int abiIndex,
                                      const std::vector<Tech_Ability_Data>& listStatAbilityDatas);

  // A stat row's price text at `lv` points: empty at the top, the lab-level tip while the lab
  // holds the stat back, else the coins with the coin glyph (the unlock price while locked).
  static std::string GetStringPriceRow(int index, int lv);
  // How many of a stat row's ten pips are lit.
  static int GetLitPips(int points);
};
