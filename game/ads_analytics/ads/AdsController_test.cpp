// The primary network's adapter: what it asks the network for under each player state, and
// its three automatic retries of a failed load.
#include "game/ads_analytics/ads/AdsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/GameDatas.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using ads_testing::AdsRun;

TEST(AdsControllerRequests, WhatLoadsFollowsThePlayerState) {
  const struct {
    const char* name;
    bool permanentPremium, paying;
    bool expectRewarded, expectInterstitial;
  } cases[] = {
      {"permanent premium member", true, false, false, false},
      {"paying player", false, true, true, false},
      {"free player", false, false, true, true},
  };
  for (const auto& test : cases) {
    AdsRun run;  // the network starts in the first frame
    if (test.permanentPremium) GameDatas::SetProExpiryDateTime(0);
    if (test.paying) IAP_Manager::SetIsPaidUser(true);
    Stage_Datas::SetStageTarget(12);
    run.PassTheHold();
    run.PumpAWhile();
    const AdsController& controller = *AdsController::Instance();
    EXPECT_EQ(controller.IsRewardLoaded(), test.expectRewarded) << test.name;
    EXPECT_EQ(controller.IsInterstitialRequest(), test.expectInterstitial) << test.name;
  }
}

TEST(AdsControllerRequests, TheInterstitialWaitsForTheGateAndStageTargetTen) {
  AdsRun run;
  Stage_Datas::SetStageTarget(6);
  run.PassTheHold();
  EXPECT_FALSE(AdsController::Instance()->IsInterstitialRequest());
  Stage_Datas::SetStageTarget(10);
  run.Frames(1);
  EXPECT_TRUE(AdsController::Instance()->IsInterstitialRequest()) << "asked in the first frame the gate is open";
}

TEST(AdsControllerRequests, AFailedLoadIsTriedThreeTimesMore) {
  foundation::testing::LogCapture log;
  AdsRun run(R"("fillRate": 0)");
  const auto requests = [&] {
    const auto texts = log.texts();
    return std::count(texts.begin(), texts.end(), "call request google reward ad");
  };
  // Frames (with time for the network's thread) until `count` requests were made, for at most
  // 40 s of game time: each retry comes 30 s after the failure before it.
  const auto reach = [&](long count) {
    for (int frame = 0; frame < 40 * 60 && requests() < count; ++frame) {
      run.Frames(1);
      if (frame % 30 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return requests();
  };
  for (long expected = 1; expected <= 4; ++expected) EXPECT_EQ(reach(expected), expected);
  run.PumpAWhile();  // the last failure
  run.Frames(60 * 60);
  EXPECT_EQ(requests(), 4) << "no fourth automatic retry";
  EXPECT_EQ(AdsController::Instance()->TimeTryRequestRewardedAd, 0);
}

TEST(AdsControllerShow, ARewardedVideoClosedEarlyRunsOnlyTheCloseAndLoadsTheNext) {
  AdsRun run;
  ASSERT_TRUE(run.Pump([] { return AdsController::Instance()->IsRewardLoaded(); }));
  int finished = 0, closed = 0;
  AdsController::Instance()->ShowRewardAd([&](bool) { ++finished; }, [&] { ++closed; });
  ASSERT_TRUE(run.Pump([&] { return run.screen().IsPlaying(); }));
  run.screen().CloseEarly();
  ASSERT_TRUE(run.Pump([&] { return closed == 1; }));
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(run.Pump([] { return AdsController::Instance()->IsRewardLoaded(); })) << "the next video loads";
  AdsController::Instance()->HandleOnRewardedAdUserEarnedReward();  // a late notice
  EXPECT_EQ(finished, 0);
}

}  // namespace
