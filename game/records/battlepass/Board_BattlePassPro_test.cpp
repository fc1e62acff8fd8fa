// The mission pass: level costs and levels from points, the seeded draws, progress reports
// (locked weekly missions before and after the VIP row), claims, redraws and the season.
#include "game/records/battlepass/Board_BattlePassPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using Pass = Board_BattlePassPro;
using Mission = Pass::BattlePassMission;

// Each test starts at noon on 10 March 2026 with seed 7, so dates and random draws repeat from run
// to run.
class BattlePassProTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.SetLocal(7, 2026, 3, 10, 12);
    engine::Random::Global().Seed(7);
  }
  // A fresh installation: ships 10001 and 10002, drone 20001 and the talents of VIP 0 (6 and 7).
  static void Save(int index, int type, int id, bool unlocked = true) {
    // IsDone and Point keep their defaults, so saving over an index also wipes its claim and
    // progress.
    Mission mission;
    mission.Index = index;
    mission.IsUnlock = unlocked;
    mission.Type = type;
    mission.ID = id;
    Pass::SetMissionInfo(index, mission);
  }
  foundation::testing::ManualClockRun run;
};

// The costs sit around band edges: index 59 ends the tenth band at 16800, 66 adds seven levels of
// 450 for 19950, and 67 is the step past the last level. The second table tries totals just below
// a threshold and right on it.
TEST_F(BattlePassProTest, LevelCostsAndLevelsFromPoints) {
  const struct {
    int index, points;
  } costs[] = {{-1, 0}, {0, 100}, {5, 600}, {11, 1500}, {29, 6000}, {59, 16800}, {66, 19950}, {67, 20400}, {68, 20850}};
  for (const auto& c : costs) EXPECT_EQ(Pass::GetLevelUpPoints(c.index), c.points) << c.index;
  const struct {
    int points, level;
  } levels[] = {{0, -1},     {99, -1},    {100, 0},    {600, 5},    {19949, 65},
                {19950, 66}, {20399, 66}, {20400, 67}, {900000, 67}};
  for (const auto& c : levels) EXPECT_EQ(Pass::GetLevelBattlePass(c.points), c.level) << c.points;
}

TEST_F(BattlePassProTest, LevelRewardsAreCoinsWithGemsEverySixthLevelAndThreefoldOnTheVipRow) {
  const struct {
    int level, coins, gems;
  } cases[] = {{1, 4000, 0}, {2, 6000, 0},   {5, 12000, 0}, {6, 0, 65},     {7, 6000, 0}, {12, 0, 80},   {30, 0, 100},
               {36, 0, 125}, {59, 35000, 0}, {60, 0, 250},  {65, 40000, 0}, {66, 0, 250}, {67, 50000, 0}};
  for (const auto& c : cases) {
    for (bool free : {true, false}) {
      const Shop_Pack pack = Pass::GetBPRewards(c.level - 1, free);
      const int times = free ? 1 : 3;
      EXPECT_EQ(Shop_Pack::GetValueByIndex(pack, Shop_Pack::Gcoins), times * c.coins) << c.level;
      EXPECT_EQ(Shop_Pack::GetValueByIndex(pack, Shop_Pack::Gems), times * c.gems) << c.level;
    }
  }
}

// Five missions meet exactly five subjects (two ships, one drone, two talents), so whatever the
// seed, only their order may vary.
TEST_F(BattlePassProTest, TheDailyDrawUsesEveryShipTheDroneAndDistinctTalents) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    engine::Random::Global().Seed(seed);
    Pass::ResetDailyMissions();
    std::vector<int> ships, drones;
    std::set<int> talents;
    for (int i = 0; i < Pass::NumberDailyMissions; ++i) {
      const Mission m = Pass::GetMissionInfo(i);
      EXPECT_TRUE(m.IsUnlock);
      if (m.Type == 1) ships.push_back(m.ID);
      if (m.Type == 2) drones.push_back(m.ID);
      if (m.Type == 3) talents.insert(m.ID);
    }
    // Sorted because the order is random; kept as a vector so that a ship drawn twice would show.
    std::sort(ships.begin(), ships.end());
    EXPECT_EQ(ships, (std::vector<int>{10001, 10002})) << seed;
    EXPECT_EQ(drones, (std::vector<int>{20001})) << seed;
    EXPECT_EQ(talents, (std::set<int>{6, 7})) << seed;
  }
}

// A draw at noon on 10 March sets the renewal to the midnight that begins 15 March: five day
// numbers on, hour 0. One second after it the redraw is due.
TEST_F(BattlePassProTest, TheWeeklyDrawLocksTheLastThreeAndRenewsFiveMidnightsOn) {
  Pass::ResetWeekMissions();
  for (int i = 0; i < Pass::NumberWeekMissions; ++i)
    EXPECT_EQ(Pass::GetMissionInfo(Pass::kFirstWeekMission + i).IsUnlock, i <= 2) << i;
  EXPECT_EQ(Pass::GetMissionInfo(1000).Type, -1);
  const auto renewal = ParseDateText(PlayerPreferences::GetString(Pass::KeyWeekTime, ""));
  ASSERT_TRUE(renewal.has_value());
  EXPECT_EQ(renewal->DayNumber() - DateTime::Now().DayNumber(), 5);
  EXPECT_EQ(renewal->Hour(), 0);
  EXPECT_FALSE(Pass::IsWeekRenewalDue());
  run.SetLocal(7, 2026, 3, 15, 0, 0, 1);
  EXPECT_TRUE(Pass::IsWeekRenewalDue());
}

TEST_F(BattlePassProTest, ProgressGoesToMatchingOpenUnclaimedMissions) {
  Save(0, 1, 10001);
  Save(1, 1, 10002);
  Save(2, 2, 20001);
  Save(3, 3, 6);
  Save(1000, -1, 10001);
  Save(1003, -2, 10001, false);  // needs the VIP row
  Save(1004, -4, 6, false);
  Pass::ResetIAPMissions();
  // One report feeds each matching open mission, so these 40 kills count for daily 0 and weekly
  // 1000 alike.
  Pass::SetKillCount(10001, 40);
  Pass::SetKillCount(10002, 40);
  Pass::SetDroneSkillLaunchCount(20001, 3);
  Pass::SetTalentLaunchCount(1, 2);  // the second talent: stat 6
  Pass::SetIAPCount();
  EXPECT_EQ(Pass::GetMissionInfo(0).Point, 40);
  EXPECT_EQ(Pass::GetMissionInfo(1).Point, 40);
  EXPECT_EQ(Pass::GetMissionInfo(2).Point, 3);
  EXPECT_EQ(Pass::GetMissionInfo(3).Point, 2);
  EXPECT_EQ(Pass::GetMissionInfo(1000).Point, 40);
  EXPECT_EQ(Pass::GetMissionInfo(1003).Point, 0);
  EXPECT_EQ(Pass::GetMissionInfo(Pass::kPurchaseMission).Point, 1);

  // Buying the row opens 1003 and 1004 from now on only: the 40 kills reported while 1003 was
  // locked are not made up, so it shows 5, while mission 0 goes on from 40 to 45.
  Pass::SetBoughtBattlePassVipPack(true);
  Pass::SetKillCount(10001, 5);
  Pass::SetTalentLaunchCount(1, 1);
  EXPECT_EQ(Pass::GetMissionInfo(1003).Point, 5);
  EXPECT_EQ(Pass::GetMissionInfo(1004).Point, 1);
  EXPECT_EQ(Pass::GetMissionInfo(0).Point, 45);
}

// 19800 points lie between index 65 (19500) and 66 (19950). One claim of 600 lands exactly on
// 20400 and jumps two levels to 67; a second paid claim would show 21000.
TEST_F(BattlePassProTest, ClaimingAddsPointsOnceAndLevelsUp) {
  Save(1000, -1, 10001);
  Pass::SetCurrentBattlePassPoints(19800);
  Pass::SetCurrentLevel(Pass::GetLevelBattlePass(19800));
  EXPECT_EQ(Pass::CurrentLevel(), 65);
  Pass::ClaimMission(1000, 600);
  Pass::ClaimMission(1000, 600);
  EXPECT_EQ(Pass::CurrentBattlePassPoints(), 20400);
  EXPECT_EQ(Pass::CurrentLevel(), 67);
  EXPECT_TRUE(Pass::GetMissionInfo(1000).IsDone);
}

// The type picks the target: -3 needs 20 launches and the purchase mission needs 1, so a single
// report finishes each. Claiming 1001 puts the badge out, since a finished mission counts only
// until it is claimed.
TEST_F(BattlePassProTest, TheBadgeLightsForAFinishedWeeklyOrPurchaseMission) {
  Save(0, 1, 10001);
  Save(1001, -3, 20001);
  EXPECT_FALSE(Pass::IsHasMissionDone());
  Pass::SetDroneSkillLaunchCount(20001, 20);
  EXPECT_TRUE(Pass::IsHasMissionDone());
  Pass::ClaimMission(1001, 400);
  EXPECT_FALSE(Pass::IsHasMissionDone());
  Pass::ResetIAPMissions();
  Pass::SetIAPCount();
  EXPECT_TRUE(Pass::IsHasMissionDone());
}

TEST_F(BattlePassProTest, ARedrawAvoidsTheSubjectsOfItsGroupsOtherUnclaimedMissions) {
  // Daily: ship 10002 is held by another daily mission, so 10001 has no other subject.
  Save(0, 1, 10001);
  Save(1, 1, 10002);
  EXPECT_FALSE(Pass::ResetMission(0));
  // Once the other is claimed, its ship is free again.
  Pass::ClaimMission(1, 150);
  // Gives the mission some progress, so the zero below shows that a redraw starts the count again.
  Pass::SetKillCount(10001, 30);
  EXPECT_TRUE(Pass::ResetMission(0));
  EXPECT_EQ(Pass::GetMissionInfo(0).ID, 10002);
  EXPECT_EQ(Pass::GetMissionInfo(0).Point, 0);
  EXPECT_EQ(Pass::GetMissionInfo(0).Type, 1);
  // Weekly: the weekly ship missions keep apart from each other, not from the daily ones.
  Save(1000, -1, 10001);
  Save(1003, -2, 10002, false);
  // Mission 1003 is locked but still holds ship 10002, so a locked mission blocks a subject too.
  // Saving it again as a talent mission frees the ship, although daily missions 0 and 1 both hold
  // it.
  EXPECT_FALSE(Pass::ResetMission(1000));
  Save(1003, -4, 6, false);
  EXPECT_TRUE(Pass::ResetMission(1000));
  EXPECT_EQ(Pass::GetMissionInfo(1000).ID, 10002);

  const struct { int points, gems; } prices[] = {{100, 30}, {101, 50}, {150, 50}, {250, 50}, {251, 80}, {600, 80}};
  for (const auto& p : prices) EXPECT_EQ(Pass::GetCostChange(0, p.points), p.gems) << p.points;
}

TEST_F(BattlePassProTest, ANewSeasonStartsFromZeroWithEveryMissionDrawn) {
  // Stamps the season clock at noon on 10 March, from which the 30 days run.
  EXPECT_FALSE(Pass::IsTimeSpecExpired());
  Pass::SetCurrentBattlePassPoints(700);
  Pass::SetCurrentLevel(5);
  Pass::SetCollectedFree(3, true);
  Pass::SetBoughtBattlePassVipPack(true);
  PlayerPreferences::SetInt("BATTLEPASS_IS_CLAIM_BONUS", 2);
  Pass::SetWeekCount(0);

  run.SetLocal(7, 2026, 4, 8, 12);  // 29 days on
  EXPECT_TRUE(Pass::CheckSeasonOpening());
  run.SetLocal(7, 2026, 4, 9, 12);  // 30 days on: the pause
  EXPECT_FALSE(Pass::CheckSeasonOpening());
  EXPECT_TRUE(Pass::IsPreTime());
  // The pause of 126800 s is 1 day, 11 h, 13 min and 20 s, so from noon on 9 April it ends at
  // 23:13:20 on the 10th. One second earlier the season stays shut.
  run.SetLocal(7, 2026, 4, 10, 23, 13, 19);
  EXPECT_FALSE(Pass::CheckSeasonOpening());
  run.SetLocal(7, 2026, 4, 10, 23, 13, 20);
  EXPECT_TRUE(Pass::CheckSeasonOpening());

  EXPECT_EQ(Pass::CurrentBattlePassPoints(), 0);
  EXPECT_EQ(Pass::CurrentLevel(), -1);
  EXPECT_FALSE(Pass::IsCollectedFree(3));
  EXPECT_FALSE(Pass::IsBoughtBattlePassVipPack());
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_IS_CLAIM_BONUS", 0), 2);
  EXPECT_EQ(Pass::WeekCount(), 0);
  EXPECT_EQ(Pass::GetMissionInfo(1000).Type, -1);
  EXPECT_EQ(Pass::GetMissionInfo(Pass::kPurchaseMission).ID, 0);
  // An undrawn mission reads an ID of -1, so another value shows that the last daily mission was
  // drawn.
  EXPECT_NE(Pass::GetMissionInfo(4).ID, -1);
}

// With no week count stored it reads -1 and the daily check draws nothing; 0 is enough to let it
// through.
TEST_F(BattlePassProTest, TheDailyRenewalWaitsForTheFirstDraw) {
  Pass::CheckDailyReset();
  EXPECT_EQ(Pass::GetMissionInfo(0).ID, -1);
  Pass::SetWeekCount(0);
  Pass::CheckDailyReset();
  EXPECT_NE(Pass::GetMissionInfo(0).ID, -1);
}

}  // namespace
