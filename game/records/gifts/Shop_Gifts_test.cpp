// The gift shop's free daily pack: its wait by progress, membership and free trial, closing
// after the third video, reopening after the wait or on the gift shop's new day.
#include "game/records/gifts/Shop_Gifts.h"

#include <gtest/gtest.h>

#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class GiftShopVideoPack : public ::testing::Test {
 protected:
  GiftShopVideoPack() {
    run.SetLocal(7, 2026, 4, 1, 9);
    // Without this redraw the pack index would read its default of -1, and the free pack would
    // count as taken.
    Shop_Gifts::CheckDailyReset();  // the first day's redraw offers the daily packs
  }
  void Later(int seconds) { run.clock->Advance(std::chrono::seconds(seconds)); }
  foundation::testing::ManualClockRun run;
};

TEST_F(GiftShopVideoPack, TheWaitGrowsWithProgressAndVanishesForAPermanentMember) {
  const struct {
    int stage, stars;
    bool permanent;
    int wait;
  } cases[] = {{14, 0, false, 0}, {15, 0, false, 28800}, {25, 501, false, 10800}, {25, 501, true, 0}};
  // Stage 14 is the last without a wait and 15 the first with one. Stage 25 with 501 stars gets
  // 10800 s, not 21600 s, because the shorter rules also look at the stage, which must be above 59
  // for that one.
  for (const auto& c : cases) {
    Stage_Datas::SetStageTarget(c.stage);
    GameDatas::SetStarCount(c.stars);
    PlayerPreferences::SetString("PRO_ExpiryDateTime", c.permanent ? "PRO_VERSION_IS_ACTIVED" : "FREE_VERSION");
    EXPECT_EQ(Shop_Gifts::VideoPackWait(), c.wait) << c.stage << " " << c.stars;
  }
}

TEST_F(GiftShopVideoPack, ARunningFreeTrialWaivesTheWaitUntilItsLengthHasPassed) {
  Stage_Datas::SetStageTarget(30);
  Shop_Gifts::SetTimePremiumFreeLanguage(3600);
  EXPECT_EQ(Shop_Gifts::VideoPackWait(), 0) << "a trial without its stamp counts as running";
  MyLibrary::UpdateSystemTimeSaved(Shop_Gifts::kTrialStampKey);
  // One second before the trial's end the wait is still waived; the next second brings back the
  // 10800 s of stage 30.
  Later(3599);
  EXPECT_EQ(Shop_Gifts::VideoPackWait(), 0);
  Later(1);
  EXPECT_EQ(Shop_Gifts::VideoPackWait(), 10800);
}

TEST_F(GiftShopVideoPack, ThreeVideosCloseThePackUntilItsWaitHasPassed) {
  Stage_Datas::SetStageTarget(30);  // a wait of 10800 s
  // Closing needs a count above 2, so 3 is the smallest that triggers it.
  Popup_WatchVideosOld::SetCountVideo(3);
  EXPECT_TRUE(Shop_Gifts::IsPackVideoReady()) << "the call that closes it still answers what it read";
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady()) << "the third video closed it";
  EXPECT_FLOAT_EQ(PlayerPreferences::GetFloat(Shop_Gifts::kWaitKey, 0), 10800);
  // The wait runs from the call that closed the pack, so 10799 s later it is still shut and one
  // more second reopens it.
  Later(10799);
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady());
  Later(1);
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady()) << "reopened by this call, shown from the next";
  EXPECT_TRUE(Shop_Gifts::IsPackVideoReady());
  EXPECT_EQ(Popup_WatchVideosOld::CountVideo(), 0) << "the three packs again";
}

TEST_F(GiftShopVideoPack, WithoutAWaitOnlyTheNewDayReopensIt) {
  // Stage 10 gives a wait of 0, which switches off reopening by time.
  Stage_Datas::SetStageTarget(10);
  Shop_Gifts::ResetDailyPack(0);
  // From 09:00 this reaches 08:53 the next morning. Midnight has passed, yet the pack stays closed
  // because the daily flag has not been set.
  Later(86000);
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady());
  // Leaves a full count and a raised popup flag behind, so the checks at the end prove that the
  // redraw clears both.
  Popup_WatchVideosOld::SetCountVideo(3);
  Popup_WatchVideosOld::isAppear() = true;
  Shop_Gifts::CheckDailyReset();
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady()) << "no redraw before the home board sees the new day";
  Shop_Gifts::SetIsDailyReset(true);
  Shop_Gifts::CheckDailyReset();
  EXPECT_TRUE(Shop_Gifts::IsPackVideoReady());
  EXPECT_EQ(Popup_WatchVideosOld::CountVideo(), 0);
  EXPECT_FALSE(Popup_WatchVideosOld::isAppear());
}

}  // namespace
