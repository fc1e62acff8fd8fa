/*
 * Pins the price formulas to exact numbers, so a change in rounding, float width or order of
 * operations shows up as a coin of difference. One test runs every price function through a shared
 * table of cases; the other walks the lab's own steps and the clamping at the table ends.
 */
#include "game/records/tech/TechPriceBook.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using P = TechPriceBook;

TEST(TechPriceBookTest, PricesMatchTheWorkedValues) {
  // All the price functions share one signature, so one table can hold them. Ships and drones are
  // passed by id, droids by id - 101. The capped tech stat row traces as 592390, 509455, 351014,
  // then 250507 after the soft cap, which the hard cap cuts to 250000. For drone 20004 at level
  // 15, 4671 / 0.24 is 19462.5, which must round to the even 19462.
  const struct {
    const char* what;
    std::function<int(int, int)> price;
    int index, lv, expected;
  } cases[] = {
      {"tech stat", P::GetTechStatUpgradePrice, 0, 0, 1214},
      {"tech stat", P::GetTechStatUpgradePrice, 0, 12, 20724},
      {"tech stat, first point free", P::GetTechStatUpgradePrice, 2, 0, 0},
      {"tech stat", P::GetTechStatUpgradePrice, 2, 1, 1531},
      {"tech stat", P::GetTechStatUpgradePrice, 3, 0, 212},
      {"tech stat, half rate", P::GetTechStatUpgradePrice, 4, 99, 167338},
      {"tech stat, capped", P::GetTechStatUpgradePrice, 4, 187, 250000},
      {"ship", P::GetPlayerUpgradePrice, 10001, 0, 4629},
      {"ship gems", P::GetUpgradePlayerPriceGem, 10001, 0, 23},
      {"ship", P::GetPlayerUpgradePrice, 10001, 7, 20083},
      {"ship, soft cap", P::GetPlayerUpgradePrice, 10001, 50, 152040},
      {"ship gems", P::GetUpgradePlayerPriceGem, 10001, 50, 779},
      {"ship", P::GetPlayerUpgradePrice, 10005, 0, 6024},
      {"ship below the ids reads the first entry", P::GetPlayerUpgradePrice, 0, 0, 4629},
      {"drone", P::GetDroneUpgradePrice, 20001, 0, 1667},
      {"drone gems", P::GetUpgradeDronePriceGem, 20001, 0, 14},
      {"drone, soft cap", P::GetDroneUpgradePrice, 20008, 100, 157428},
      {"droid", P::GetDroidUpgradePrice, 0, 0, 263},
      {"droid gems", P::GetUpgradeDroidPriceGem, 0, 0, 1},
      {"droid, no soft cap", P::GetDroidUpgradePrice, 2, 200, 37908},
      {"droid gems", P::GetUpgradeDroidPriceGem, 2, 200, 232},
      {"droid, capped", P::GetDroidUpgradePrice, 0, 2000, 250000},
      // Rows where halves away from zero or 64-bit arithmetic would give another coin.
      {"tech stat, a half to even", P::GetTechStatUpgradePrice, 0, 32, 59454},
      {"tech stat, single precision", P::GetTechStatUpgradePrice, 0, 166, 212146},
      {"ship, single precision", P::GetPlayerUpgradePrice, 10003, 126, 184166},
      {"drone, a half to even", P::GetDroneUpgradePrice, 20004, 15, 19462},
      {"droid, a half to even", P::GetDroidUpgradePrice, 2, 81, 15312},
      {"droid, single precision", P::GetDroidUpgradePrice, 2, 333, 63163},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.price(c.index, c.lv), c.expected) << c.what << " " << c.index << " at " << c.lv;
}

TEST(TechPriceBookTest, LabStepsAndOutOfTableIndices) {
  const struct {
    // The levels sit on the seams: 9 is the last table entry, 10 the first from the formula, 13
    // the last under the cap and 14 the first held by it. Stars stay linear, so level 33 asks 30 +
    // 33 x 50 = 1680.
    int level, gems, stars;
  } steps[] = {{0, 1500, 30}, {9, 16500, 480}, {10, 18500, 530}, {13, 24500, 680}, {14, 25000, 730}, {33, 25000, 1680}};
  for (const auto& s : steps) {
    EXPECT_EQ(P::GetCostUpgradeAt(s.level), s.gems) << s.level;
    EXPECT_EQ(P::GetStarToUpgradeAt(s.level), s.stars) << s.level;
  }
  EXPECT_EQ(P::NumberTechStats(), 12);
  // Ids, stats and levels beyond the tables read the nearest entry instead of past the end.
  EXPECT_EQ(P::GetPlayerUpgradePrice(10040, 0), P::GetPlayerUpgradePrice(10022, 0));
  // Factor 13 is the last drone entry, so id 20040 clamps to it.
  EXPECT_EQ(P::GetDroneUpgradePrice(20040, 0), P::GetDroneUpgradePrice(20013, 0));
  // Both arguments are out of range here: stat 12 falls back to 11 and level -1 to 0.
  EXPECT_EQ(P::GetTechStatUpgradePrice(12, -1), P::GetTechStatUpgradePrice(11, 0));
}

}  // namespace
