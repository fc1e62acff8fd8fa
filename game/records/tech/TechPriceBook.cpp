/*
 * Turns a current level into the price of the next step: a base from a table, or a straight line
 * beyond its end, is divided by the item's own factor, so a smaller factor means a dearer item.
 * Large ship, drone and tech stat prices are then flattened by `SoftCap`, and all coin prices end
 * at a fixed cap. The gem prices of ships, drones and droids are derived from the finished coin
 * price, so a change to a coin formula moves them too.
 */
#include "game/records/tech/TechPriceBook.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/records/coins/Board_ShopCoins.h"

namespace {

using engine::Mathf::RoundToInt;

// Table entry `index`, the nearest end for an index outside the table (a restored id or
// level beyond the tables never reads past them).
template <typename T, std::size_t N>
T Entry(const std::array<T, N>& table, int index) {
  return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// The base of a ship, drone or droid step: the table, then `perLevel` more a level beyond it.
float LevelBase(int lv, int perLevel) {
  // Level 7 of a ship has the base 1800 + 369 = 2169, which at factor 0.108 gives 20083 coins.
  const auto& table = TechPriceBook::basePriceStatUpgrade;
  const int last = static_cast<int>(table.size()) - 1;
  if (lv <= last) return static_cast<float>(Entry(table, lv));
  return static_cast<float>(table[last] + perLevel * (lv - last));
}

// Above 150000 a price grows at `rate` only.
int SoftCap(int price, float rate) {
  // The excess over 150000 is scaled and its fraction dropped: 167000 at rate 0.12 becomes 150000
  // + 2040 = 152040.
  if (price < 150001) return price;
  return static_cast<int>(150000.f + static_cast<float>(price - 150000) * rate);
}

}  // namespace

int TechPriceBook::GetCostUpgradeAt(int labLevel) {
  // The formula continues the table: level 10 costs 18500 and level 13 costs 24500, while level 14
  // would reach 26500 and is held at 25000.
  if (labLevel < static_cast<int>(CostUpgradeTechLab.size())) return Entry(CostUpgradeTechLab, labLevel);
  return std::min((labLevel - 10) * 2000 + 16500 + 2000, 25000);
}

int TechPriceBook::GetStarToUpgradeAt(int labLevel) { return StartStarCost + labLevel * DeltaStarCost; }

int TechPriceBook::GetTechStatUpgradePrice(int index, int lv) {
  if (index == 2 && lv < 1) return 0;
  const int last = static_cast<int>(basePriceTechStatUpgrade.size()) - 1;
  const float base = lv <= last ? static_cast<float>(Entry(basePriceTechStatUpgrade, lv))
                                : static_cast<float>(basePriceTechStatUpgrade[last] + 319 * (lv - last));
  // Each step rounds to a whole coin before the next, so merging the factors would shift prices.
  // Stat 4 at 99 points: 311670, cut to 268036, then 184677, and the soft cap leaves 167338.
  int b = RoundToInt(base / Entry(deltaPriceTechStats, index));
  if (b > 100000) b = RoundToInt(static_cast<float>(b) * 0.86f);
  const int c = RoundToInt(static_cast<float>(b) * 0.689f);
  return std::min(SoftCap(c, 0.5f), maxUpgradeTech);
}

int TechPriceBook::GetPlayerUpgradePrice(int index, int lv) {
  // Ships drop the fraction here, whereas drones and droids round.
  const int b = static_cast<int>(LevelBase(lv, 369) / Entry(deltaPricePlayers, index - 10001));
  return std::min(SoftCap(b, 0.12f), maxUpgradePlayer);
}

int TechPriceBook::GetDroneUpgradePrice(int index, int lv) {
  const int b = RoundToInt(LevelBase(lv, 319) / Entry(deltaPriceDrones, index - 20001));
  return std::min(SoftCap(b, 0.12f), maxUpgradePlayer);
}

int TechPriceBook::GetDroidUpgradePrice(int index, int lv) {
  return std::min(RoundToInt(LevelBase(lv, 319) / Entry(deltaPriceDroids, index)), maxUpgradeTech);
}

// Integer division drops the remainder: 4629 coins are 23 gems.
int TechPriceBook::GetUpgradePlayerPriceGem(int index, int lv) { return GetPlayerUpgradePrice(index, lv) / 195; }

int TechPriceBook::GetUpgradeDronePriceGem(int index, int lv) { return GetDroneUpgradePrice(index, lv) / 115; }

int TechPriceBook::GetUpgradeDroidPriceGem(int index, int lv) {
  // Working in floats keeps the product clear of int overflow and the fraction alive until the
  // final cast.
  return static_cast<int>(static_cast<float>(Board_ShopCoins::allCosts[2]) *
                          static_cast<float>(GetDroidUpgradePrice(index, lv)) /
                          static_cast<float>(Board_ShopCoins::allValues[2]));
}
