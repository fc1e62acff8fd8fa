// The log-in gift board's statics: reach and cycle rules of the calendar, and the idle time
// rewards by VIP level, elapsed time and speed-up.
#include "game/records/login/Board_GiftLogin.h"

#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using BGL = Board_GiftLogin;

// Each test starts at 10:00 on one fixed day, so the elapsed times expected below are differences
// from that hour.
class GiftLoginTest : public ::testing::Test {
 protected:
  GiftLoginTest() { At(10, 0); }
  // Sets an absolute time on the same day, so a test can move the clock back as well as forward.
  void At(int hour, int minute, int second = 0) { run.SetLocal(7, 2026, 6, 10, hour, minute, second); }
  foundation::testing::ManualClockRun run;
};

TEST_F(GiftLoginTest, ADayWaitsOnceItsCountIsReached) {
  EXPECT_EQ(BGL::PackCount(), 30);
  EXPECT_FALSE(BGL::IsCanCollectLogin()) << "a fresh player";
  // With a count of 1 only day index 0 is reached. Collecting it leaves nothing to take, though
  // its bought copy is still untouched.
  BGL::SetLogInCount(1);
  EXPECT_TRUE(BGL::IsCanCollectLogin());
  BGL::SetCollectGift(0, 1);
  EXPECT_FALSE(BGL::IsCanCollectLogin()) << "the bought row does not count";
}

// The hooks read the raw stored integers, so an early collect set to false shows up here as 1.
TEST_F(GiftLoginTest, TheCloudSaveReadsTheKeysAsStored) {
  BGL::SetLogInCount(4);
  BGL::SetIsFreeNextDay(false);
  const ProgressHooks& hooks = ProgressHooks::Current();
  EXPECT_EQ(hooks.IntDefault("LogInDailyCount", 0), 4);
  EXPECT_EQ(hooks.IntDefault("IsFreeNextDay", 0), 1) << "used";
}

TEST_F(GiftLoginTest, TheEarlyCollectIsStoredInverted) {
  EXPECT_TRUE(BGL::IsFreeNextDay());
  BGL::SetIsFreeNextDay(false);
  // The fallback of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(PlayerPreferences::GetInt("IsFreeNextDay", -1), 1);
  BGL::FisrtInit();
  EXPECT_TRUE(BGL::IsFreeNextDay());
  EXPECT_EQ(PlayerPreferences::GetInt("IsFreeNextDay", -1), 0);
}

TEST_F(GiftLoginTest, TheCycleEndsWithTheBoughtCopyOfTheLastDay) {
  // Days is 30, so the index is 29. The days before it stay uncollected, yet the cycle counts as
  // over.
  BGL::SetCollectGift(BGL::Days - 1, 1);
  EXPECT_TRUE(BGL::IsCycleOver()) << "without the bought row";
  BGL::SetIsBoughtX(true);
  EXPECT_FALSE(BGL::IsCycleOver()) << "the bought copy of day 30 still waits";
  BGL::SetCollectGiftX(BGL::Days - 1, 1);
  EXPECT_TRUE(BGL::IsCycleOver());
  // Raises the count first, so the 0 expected after the reset proves that it was cleared.
  BGL::SetLogInCount(30);
  BGL::ResetCycle();
  EXPECT_EQ(BGL::LogInCount(), 0);
  EXPECT_EQ(BGL::ResetDailyGiftCount(), 1);
  EXPECT_FALSE(BGL::IsBoughtX());
  EXPECT_FALSE(BGL::IsCollectGift(BGL::Days - 1));
  EXPECT_FALSE(BGL::IsCollectGiftX(BGL::Days - 1));
}

// Coins accrue at 24 a minute up to the level's cap: at VIP 4, 480 minutes are cut to 420, giving
// 10080 coins and 4200 drone experience. The speed-up triples the coins alone, to 30240.
TEST_F(GiftLoginTest, IdleAmountsByVipLevelTimeAndSpeedUp) {
  const struct {
    int vipPoints;
    int minutes;
    bool speedUp;
    int coins, droneExp, items;
  } cases[] = {
      {0, 60, false, 1440, 0, 0},         // 24 a minute
      {0, 60, true, 4320, 0, 0},          // tripled
      {0, 600, false, 7200, 0, 0},        // capped at 5 hours
      {55, 360, false, 8640, 0, 1},       // VIP 2: 6 hours, one item
      {350, 480, false, 10080, 4200, 2},  // VIP 4: capped at 7 hours
      {350, 480, true, 30240, 4200, 2},
  };
  for (const auto& c : cases) {
    // Rows must not leak into each other: a "FOREVER" left by the second row would triple the
    // third row's 7200 coins.
    PlayerPreferences::DeleteAll();
    GameDatas::RefreshDatas();
    GameDatas::SetVipPoints(c.vipPoints);
    // The clock goes back to 10:00 before the stamp is written, because the previous row advanced
    // it.
    At(10, 0);
    MyLibrary::UpdateSystemTimeSaved(BGL::KeyTimeRewards);
    if (c.speedUp) BGL::SetForeverTime();
    run.clock->Advance(std::chrono::minutes(c.minutes));
    const BGL::Accrual accrual = BGL::MeasureTimeRewards();
    EXPECT_EQ(accrual.coins, c.coins) << c.vipPoints << " " << c.minutes;
    EXPECT_EQ(accrual.droneExp, c.droneExp) << c.vipPoints << " " << c.minutes;
    EXPECT_EQ(accrual.itemSteps, c.items) << c.vipPoints << " " << c.minutes;
  }
}

TEST_F(GiftLoginTest, AClockSetBackGivesNothing) {
  MyLibrary::UpdateSystemTimeSaved(BGL::KeyTimeRewards);
  // An hour before the stamp: the elapsed seconds stay negative in the result while the coins stop
  // at 0.
  At(9, 0);
  const BGL::Accrual accrual = BGL::MeasureTimeRewards();
  EXPECT_LT(accrual.totalSeconds, 0);
  EXPECT_EQ(accrual.coins, 0);
}

TEST_F(GiftLoginTest, TheFirstMeasureStartsTheClock) {
  EXPECT_FALSE(BGL::IsMaxTime());
  EXPECT_EQ(BGL::MeasureTimeRewards().coins, 0);
  // No stamp was written by the test itself, so the calls above must have left it.
  EXPECT_TRUE(MyLibrary::ReadSavedMoment(BGL::KeyTimeRewards).has_value());
}

TEST_F(GiftLoginTest, SpeedUpExpiry) {
  EXPECT_FALSE(BGL::IsAvailableXSpeed()) << "NONE";
  BGL::SetExpiryDateTime(1800);
  // 1800 and 3600 seconds add up to 5400, which puts the expiry at 11:30. At 12:00 it has passed,
  // and the next 3600 count from 12:00.
  BGL::SetExpiryDateTime(3600);
  EXPECT_NEAR(BGL::XSpeedSecondsLeft(), 5400, 1) << "added to the running expiry";
  At(12, 0);
  EXPECT_FALSE(BGL::IsAvailableXSpeed()) << "passed";
  BGL::SetExpiryDateTime(3600);
  EXPECT_NEAR(BGL::XSpeedSecondsLeft(), 3600, 1) << "from now once passed";
  BGL::SetForeverTime();
  // Adding time to a permanent speed-up must not replace "FOREVER" with a date.
  BGL::SetExpiryDateTime(3600);
  EXPECT_EQ(PlayerPreferences::GetString(BGL::KeyXSpeed, ""), "FOREVER");
  EXPECT_TRUE(BGL::IsAvailableXSpeed());
}

TEST_F(GiftLoginTest, TheAutoPopupAndTheFocusWaitTheirTime) {
  EXPECT_FALSE(BGL::IsTimeAutoPopup()) << "never stamped";
  BGL::ResetAutoPopup();
  MyLibrary::UpdateSystemTimeSaved("TimeFocusTimeReward");
  // 90 minutes after both stamps the focus is due and the popup is not; at 120 minutes the popup
  // is due too.
  At(11, 30);
  EXPECT_FALSE(BGL::IsTimeAutoPopup());
  EXPECT_TRUE(BGL::IsTimeFocusTimeReward());
  At(12, 0);
  EXPECT_TRUE(BGL::IsTimeAutoPopup());
}

}  // namespace
