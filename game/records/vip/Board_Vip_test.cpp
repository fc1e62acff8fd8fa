// VIP points and levels: the thresholds, what ReachVip returns, and the daily reset.
#include "game/records/vip/Board_Vip.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

class VipTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine run;
};

TEST_F(VipTest, LevelsFollowTheOneThresholdTable) {
  // Compares addresses, not contents: a second table with equal numbers would fail here.
  EXPECT_EQ(&Board_Vip::listVipPointNeeds, &ProgressCounts::listVipPointNeeds);
  // The neighbouring cases 9 and 10, 54 and 55, and 999 and 1000 sit on both sides of a threshold,
  // so a level must start exactly at its number of points. 3000 shows that the level stays at 6
  // beyond the last one.
  const struct {
    int points, level;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {54, 1}, {55, 2}, {150, 3}, {350, 4}, {600, 5}, {999, 5}, {1000, 6}, {3000, 6}};
  for (const auto& c : cases) EXPECT_EQ(GameDatas::GetVipLevel(c.points), c.level) << c.points;
}

TEST_F(VipTest, ReachVipReturnsTheNewLevelOnlyOnARise) {
  // 50 + 5 lands exactly on the level 2 threshold; 20 - 30 stops at 0 points, and the fall in
  // level returns -1 like no change.
  const struct {
    int before, add, returned, after;
  } cases[] = {{50, 5, 2, 55}, {10, 5, -1, 15}, {10, 0, -1, 10}, {20, -30, -1, 0}, {0, 1000, 6, 1000}};
  for (const auto& c : cases) {
    GameDatas::SetVipPoints(c.before);
    EXPECT_EQ(Board_Vip::ReachVip(c.add), c.returned) << c.before << " + " << c.add;
    EXPECT_EQ(GameDatas::VipPoints(), c.after);
  }
}

TEST_F(VipTest, TheDailyResetReopensTheDaysPacksAndGift) {
  Board_Vip::SetBoughtVipRewards(0);
  Board_Vip::SetDailyBought(0, true);
  // Indices 0 and 5 are the two ends of the pack range, so a reset loop that stopped short would
  // show.
  Board_Vip::SetDailyBought(5, true);
  Board_Vip::SetIsGetVipFree(true);
  PlayerPreferences::SetInt("IS_VIP_FREE_ITEMS", 1);
  Board_Vip::ResetVipFree();
  EXPECT_TRUE(Board_Vip::IsBoughtVipRewards(0)) << "one-time packs stay bought";
  EXPECT_FALSE(Board_Vip::IsDailyBought(0));
  EXPECT_FALSE(Board_Vip::IsDailyBought(5));
  EXPECT_FALSE(Board_Vip::IsGetVipFree());
  // The default of -1 tells a stored 0 from a missing key: the reset has to write the value.
  EXPECT_EQ(PlayerPreferences::GetInt("IS_VIP_FREE_ITEMS", -1), 0);
}

TEST_F(VipTest, PackTables) {
  // The extra parentheses keep the comma inside the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(Board_Vip::allIdPacks, (std::array<int, 6>{55, 56, 57, 58, 59, 60}));
  EXPECT_EQ(Board_Vip::allCostSaleVipRewards, (std::array<int, 6>{100, 650, 1500, 3000, 5000, 8500}));
  EXPECT_EQ(Board_Vip::allCostFakeVipRewards, (std::array<int, 6>{2050, 3375, 5310, 8380, 11100, 15050}));
  EXPECT_EQ(Board_Vip::TimeFreeItems, (std::array<float, 6>{15, 15, 20, 25, 30, 35}));
}

}  // namespace
