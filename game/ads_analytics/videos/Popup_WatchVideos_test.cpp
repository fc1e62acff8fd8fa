// The supply gift's state: the lock rule, the 900-second run, the daily lucky multipliers and
// the two resets.
#include "game/ads_analytics/videos/Popup_WatchVideos.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/analytics/AnalyticsTesting_test.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using analytics_testing::AnalyticsRun;

// The loop covers every slot in the state before any unlock: slot 0 is the only one locked,
// because slot 2 has no trial on offer at stage target 3.
TEST(SupplyGiftState, OnlyTheTrialSlotsLockAndOnlyWhileTheirTrialIsOffered) {
  AnalyticsRun run;
  Stage_Datas::SetStageTarget(3);  // too early for a ship trial; a drone trial is offered
  const bool expected[Popup_WatchVideos::NumberSlots] = {false, true, true, true, true, true};
  for (int slot = 0; slot < Popup_WatchVideos::NumberSlots; ++slot)
    EXPECT_EQ(Popup_WatchVideos::IsVideoUnlock(slot), expected[slot]) << "slot " << slot;
  Popup_WatchVideos::SetVideoUnlock(0, true);
  // Writing slot 1 is deliberate: the setter must drop it, so the key made of the prefix and the
  // slot number may not appear in the preferences.
  Popup_WatchVideos::SetVideoUnlock(1, true);
  EXPECT_TRUE(Popup_WatchVideos::IsVideoUnlock(0));
  EXPECT_FALSE(PlayerPreferences::HasKey("GET_VIDEO_UNLOCK1")) << "only slots 0 and 2 store it";
  Popup_WatchVideos::ResetDaily();
  EXPECT_FALSE(Popup_WatchVideos::IsVideoUnlock(0)) << "locked again on a new day";
}

// Walks the clock over the end of a run, then back into it, and lets the cheat reset end the run
// without touching the day's wins.
TEST(SupplyGiftState, AWonSlotRunsForNineHundredSeconds) {
  AnalyticsRun run;
  EXPECT_EQ(Popup_WatchVideos::GetTimeTravel(), -1);
  EXPECT_TRUE(Popup_WatchVideos::IsTimeReady());
  Popup_WatchVideos::SetIndexCurrent(3);
  MyLibrary::UpdateSystemTimeSaved(Popup_WatchVideos::kTimeKey);
  const struct {
    int seconds;
    // The run includes its last second: at exactly 900 s the reward still counts, and only more
    // than 900 s makes the next spin ready.
    bool ready;
  } moments[] = {{0, false}, {899, false}, {900, false}, {901, true}};
  int at = 0;
  for (const auto& moment : moments) {
    // Advance takes a step, not a moment, so the gap to the previous entry is passed: 0, 899, 1
    // and 1 seconds.
    run.clock().Advance(std::chrono::seconds(moment.seconds - at));
    at = moment.seconds;
    EXPECT_EQ(Popup_WatchVideos::IsTimeReady(), moment.ready) << moment.seconds << " s";
    EXPECT_EQ(Popup_WatchVideos::IsIndexActived(3), !moment.ready) << moment.seconds << " s";
  }
  // Going back 500 s from 901 leaves 401 s since the spin, so slot 3 runs again and the cheat
  // reset has something to end.
  run.clock().Advance(std::chrono::seconds(-500));
  ASSERT_TRUE(Popup_WatchVideos::IsIndexActived(3));
  Popup_WatchVideos::SetVideoDone(3, true);
  RegisterSupplyGiftResets();
  Popup_CheatTime::ResetCheat();  // the clock-cheat notice
  EXPECT_FALSE(Popup_WatchVideos::IsIndexActived(3)) << "a clock cheat ends the running reward";
  EXPECT_EQ(Popup_WatchVideos::IndexCurrent(), -1);
  EXPECT_TRUE(Popup_WatchVideos::IsVideoDone(3)) << "what was won today stays won";
  EXPECT_TRUE(Popup_WatchVideos::isReload());
}

// Each case draws 200 times, enough for every candidate to turn up with near certainty, so the
// sets are compared for equality: a missing value fails as well as an extra one.
TEST(SupplyGiftState, TheDailyMultipliersComeFromTheirCandidates) {
  const struct {
    const char* name;
    int launchDays, gems, coins;
    bool paying;
    std::set<int> gemValues, coinValues;
  } cases[] = {
      {"second launch day", 2, 100, 100, false, {1}, {1}},
      {"few of both", 3, 499, 99999, false, {1, 2, 3, 5, 6}, {1, 2, 3, 5}},
      {"paying player", 3, 100, 100, true, {1, 2}, {1, 2}},
      {"gems at 2800, coins at 499999", 3, 2800, 499999, false, {1, 2}, {1, 2}},
      {"gems at 2799, coins at 500000", 3, 2799, 500000, false, {1, 2, 3}, {1}},
  };
  for (const auto& test : cases) {
    // The paid flag is only ever set to true below, so each case needs its own run to start
    // without it.
    AnalyticsRun run;
    Menu_Manager::SetFirstOpenGameCount(test.launchDays);
    GameDatas::SetGems(test.gems);
    GameDatas::SetCoins(test.coins);
    if (test.paying) IAP_Manager::SetIsPaidUser(true);
    std::set<int> gemValues, coinValues;
    for (int day = 0; day < 200; ++day) {
      Popup_WatchVideos::ResetDaily();
      gemValues.insert(Popup_WatchVideos::LuckyValue5());
      coinValues.insert(Popup_WatchVideos::LuckyValue4());
    }
    EXPECT_EQ(gemValues, test.gemValues) << test.name;
    EXPECT_EQ(coinValues, test.coinValues) << test.name;
  }
}

TEST(SupplyGiftState, TheDailyResetFreesEverySlotAndEndsTheRun) {
  AnalyticsRun run;
  Stage_Datas::SetStageTarget(12);
  // With all six slots won and no run started, neither question has a reason left to answer yes;
  // target 12 keeps the stage limit of 10 out of it.
  for (int slot = 0; slot < Popup_WatchVideos::NumberSlots; ++slot) Popup_WatchVideos::SetVideoDone(slot, true);
  EXPECT_FALSE(Popup_WatchVideos::IsAutoPopOnHome());
  EXPECT_FALSE(Popup_WatchVideos::IsHasVideo());
  Popup_WatchVideos::SetIndexCurrent(5);
  MyLibrary::UpdateSystemTimeSaved(Popup_WatchVideos::kTimeKey);
  // No slot is free at this point, so the running reward alone turns the answer.
  EXPECT_TRUE(Popup_WatchVideos::IsHasVideo()) << "a reward runs";
  Popup_WatchVideos::isAppear() = true;
  Popup_WatchVideosOld::SetCountVideo(3);
  RegisterSupplyGiftResets();
  DailyReset::Run();
  EXPECT_FALSE(Popup_WatchVideos::isAppear());
  EXPECT_FALSE(PlayerPreferences::HasKey(Popup_WatchVideos::kTimeKey));
  EXPECT_EQ(Popup_WatchVideos::IndexCurrent(), -1);
  EXPECT_TRUE(Popup_WatchVideos::IsAutoPopOnHome());
  EXPECT_EQ(Popup_WatchVideosOld::CountVideo(), 0) << "the older popup's packs too";
  // Every slot is free after the reset, so the target of 9, one below the limit, is what makes
  // both answers false.
  Stage_Datas::SetStageTarget(9);
  EXPECT_FALSE(Popup_WatchVideos::IsAutoPopOnHome());
  EXPECT_FALSE(Popup_WatchVideos::IsHasVideo());
}

}  // namespace
