// The classic pass: levels from kills, the collect flags a lower level clears, the badge, and
// the season machine over a hand-set device clock, and the premium bonus at the last level.
#include "game/records/battlepass/Board_BattlePass.h"

#include <gtest/gtest.h>

#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

// Starts at noon on 10 March 2026. After moves the clock to noon some days on, plus seconds that
// SetLocal must carry into minutes and hours: 40400 of them make 23:13:20.
class BattlePassTest : public ::testing::Test {
 protected:
  void SetUp() override { run.SetLocal(7, 2026, 3, 10, 12); }
  void After(int days, int seconds = 0) { run.SetLocal(7, 2026, 3, 10 + days, 12, 0, seconds); }
  foundation::testing::ManualClockRun run;
};

// A threshold opens its level on the exact total: 799 kills stay at index 0, 800 give 1. The
// result stops at 29, the last index, however high the total.
TEST_F(BattlePassTest, KillTotalsGiveTheirLevel) {
  const struct {
    int kills, level;
  } cases[] = {{0, -1}, {199, -1}, {200, 0}, {799, 0}, {800, 1}, {34999, 28}, {35000, 29}, {1000000, 29}};
  for (const auto& c : cases) EXPECT_EQ(Board_BattlePass::GetLevelBattlePass(c.kills), c.level) << c.kills;
}

TEST_F(BattlePassTest, TheCloudSnapshotCarriesTheSeasonsVipRowAlwaysClosed) {
  Board_BattlePass::SetVipUnlocked(true);
  Board_BattlePass::SetVipUnlockedForever(true);
  DataStruct snapshot;
  snapshot.GetDatas();
  ASSERT_NE(snapshot.KeyInt.Find("BATTLEPASS_VIP_UNLOCKED_1SEASON"), nullptr);
  EXPECT_EQ(*snapshot.KeyInt.Find("BATTLEPASS_VIP_UNLOCKED_1SEASON"), 0);
  EXPECT_EQ(*snapshot.KeyInt.Find("BATTLEPASS_VIP_UNLOCKED"), 1) << "the row bought for ever travels";
  EXPECT_TRUE(Board_BattlePass::IsVipUnlocked()) << "the device keeps the season's row";
  // Read raw because IsVipUnlocked would also answer true through the forever flag; this shows
  // that taking the snapshot left the season's own flag set.
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_VIP_UNLOCKED_1SEASON", 0), 1);
}

TEST_F(BattlePassTest, KillTotalsAreStoredAsAtMostAMillion) {
  Board_BattlePass::SetTotalKillsCount(2000000);
  Board_BattlePass::SetTotalKillsCountOld(1500000);
  // Read straight from the store, which shows that the cap is applied on writing and not by the
  // getter.
  EXPECT_EQ(PlayerPreferences::GetInt("TOTAL_KILLS", 0), 1000000);
  EXPECT_EQ(Board_BattlePass::TotalKillsCountOld(), 1000000);
}

TEST_F(BattlePassTest, ALowerReachedLevelClearsTheFlagsAboveIt) {
  for (int level : {2, 3}) {
    Board_BattlePass::SetCollectedFree(level, true);
    Board_BattlePass::SetCollectedVip(level, true);
  }
  // Reaching index 2 keeps the flags of 2 and clears those of 3, in the free and VIP rows alike.
  Board_BattlePass::SetIndexUnlocked(2);
  EXPECT_TRUE(Board_BattlePass::IsCollectedFree(2));
  EXPECT_FALSE(Board_BattlePass::IsCollectedFree(3));
  EXPECT_FALSE(Board_BattlePass::IsCollectedVip(3));
  // Pins the stored key: the level index follows the name with no separator. Another format would
  // lose flags already saved.
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_COLLECT_FREE2", 0), 1);
}

TEST_F(BattlePassTest, TheBadgeLightsForAnythingClaimableAtAReachedLevel) {
  EXPECT_FALSE(Board_BattlePass::hasGet());  // nothing reached
  Board_BattlePass::SetIndexUnlocked(0);
  EXPECT_TRUE(Board_BattlePass::hasGet());
  Board_BattlePass::SetCollectedFree(0, true);
  EXPECT_TRUE(Board_BattlePass::hasGet());  // the video copy is still there, for every player
  Board_BattlePass::SetCollectedVideoFree(0, true);
  // The VIP reward of level 0 is still uncollected, but it does not count while the row is closed.
  // Opening the row lights the badge again.
  EXPECT_FALSE(Board_BattlePass::hasGet());
  Board_BattlePass::SetVipUnlocked(true);
  EXPECT_TRUE(Board_BattlePass::hasGet());
}

TEST_F(BattlePassTest, ASeasonRunsFourteenDaysThenPausesAndRestartsFromZero) {
  EXPECT_FALSE(Board_BattlePass::IsTimeSpecExpired());  // the first test stamps the clock
  EXPECT_TRUE(Board_BattlePass::CheckSeasonOpening());
  Board_BattlePass::SetTotalKillsCount(900);
  Board_BattlePass::SetIndexUnlocked(1);
  Board_BattlePass::SetCollectedFree(0, true);
  Board_BattlePass::SetVipUnlocked(true);
  Board_BattlePass::SetVipUnlockedForever(true);
  Board_BattlePass::SetBattlePassGetFreePremium(true);

  After(13);
  EXPECT_TRUE(Board_BattlePass::CheckSeasonOpening());
  // Exactly 14 days, or 1209600 s, already counts as expired, and the check that finds this also
  // closes the season.
  After(14);
  EXPECT_FALSE(Board_BattlePass::CheckSeasonOpening());
  EXPECT_TRUE(Board_BattlePass::IsSeasonClose());
  Board_BattlePass::SetTotalKillsCount(1000);  // kills of the pause still count until the reset
  After(15, 0);
  EXPECT_FALSE(Board_BattlePass::CheckSeasonOpening());  // 86,400 s of the 126,800 s pause
  // 86400 s plus 40400 s makes the full 126800 s, so the pause ends on this very second and the
  // check resets the season.
  After(15, 40400);
  EXPECT_TRUE(Board_BattlePass::CheckSeasonOpening());

  EXPECT_EQ(Board_BattlePass::TotalKillsCount(), 0);
  EXPECT_EQ(Board_BattlePass::IndexUnlocked(), -1);
  EXPECT_FALSE(Board_BattlePass::IsCollectedFree(0));
  // The default of -1 tells a flag written as 0 from one that is missing.
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_VIP_UNLOCKED_1SEASON", -1), 0);
  EXPECT_TRUE(Board_BattlePass::IsVipUnlockedForever());
  EXPECT_TRUE(Board_BattlePass::IsBattlePassGetFreePremium());
  EXPECT_NEAR(Board_BattlePass::SecondsLeft(), Board_BattlePass::timeToReset, 1);
}

TEST_F(BattlePassTest, TheOneTimeResetKeepsAnOpenVipRow) {
  for (bool vip : {false, true}) {
    Board_BattlePass::SetVipUnlocked(vip);
    Board_BattlePass::SetTotalKillsCount(5000);
    // Closed by hand so that the open season below can only come from ClearDatas.
    Board_BattlePass::SetSeasonOpen(false);
    Board_BattlePass::ClearDatas();
    EXPECT_EQ(Board_BattlePass::IsVipUnlocked(), vip);
    EXPECT_TRUE(Board_BattlePass::IsSeasonOpen());
    EXPECT_FALSE(Board_BattlePass::IsSeasonClose());
    EXPECT_EQ(Board_BattlePass::TotalKillsCount(), 0);
  }
}

TEST_F(BattlePassTest, ThePremiumBonusGivesThreeDaysOnceAndOnlyAtTheLastLevel) {
  // Marked as collected so that the bonus has something to clear.
  GameDatas::SetIsCollectPremiumDailyGift(true);
  Board_BattlePass::SetIndexUnlocked(28);
  EXPECT_FALSE(Board_BattlePass::TakeFreePremium()) << "level 29 is not the last";
  EXPECT_FALSE(GameDatas::IsProVersion());

  Board_BattlePass::SetIndexUnlocked(29);
  ASSERT_TRUE(Board_BattlePass::TakeFreePremium());
  EXPECT_NEAR(TotalSeconds(GameDatas::GetProExpiryDateTime()), 3 * 86400, 1);
  EXPECT_FALSE(GameDatas::IsCollectPremiumDailyGift()) << "today's premium gift can be collected again";
  EXPECT_FALSE(Board_BattlePass::TakeFreePremium()) << "once per installation";
  // A second bonus would have shown six days, 518400 s, so the refused call added nothing.
  EXPECT_NEAR(TotalSeconds(GameDatas::GetProExpiryDateTime()), 3 * 86400, 1);

  Board_BattlePass::ResetSeason();
  // The reset put the level back to -1; restoring 29 leaves the taken flag as the only ground for
  // refusal.
  Board_BattlePass::SetIndexUnlocked(29);
  EXPECT_FALSE(Board_BattlePass::TakeFreePremium()) << "a new season does not offer it again";
}

}  // namespace
