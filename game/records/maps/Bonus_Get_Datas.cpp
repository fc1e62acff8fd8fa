/*
 * Builds the gate reward table once, on first use, and hands out references to it.
 */
#include "game/records/maps/Bonus_Get_Datas.h"

#include <algorithm>

const std::vector<std::vector<Bonus>>& Bonus_Get_Datas::listAllFortificationBonus() {
  static const std::vector<std::vector<Bonus>> table = [] {
    std::vector<std::vector<Bonus>> gates;
    for (int coins : {15000, 20000, 30000, 50000})
      gates.push_back({Bonus(BonusType::Coin, coins, false), Bonus(BonusType::Gem, 600, false)});
    return gates;
  }();
  return table;
}

const std::vector<Bonus>& Bonus_Get_Datas::GetFortificationBonus(int index) {
  const auto& table = listAllFortificationBonus();
  // Clamps both ends: with four gates, index -1 reads entry 0 and index 9 reads entry 3.
  return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

// Both overloads return an empty list, so callers can loop over the result without a special case.
std::vector<Bonus> Bonus_Get_Datas::GetStageBonus() { return {}; }

std::vector<Bonus> Bonus_Get_Datas::GetStageBonus(int, int) { return {}; }
