// The fallback network's adapter: the network's show result as a success flag, one result per
// show however often the network reports it, and a premium member always ready.
#include "game/ads_analytics/ads/FallbackAds.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/ads/PlacementAds.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/foundation/store/GameDatas.h"

namespace {

using ads_testing::AdsRun;

// Each case feeds the notices straight to the adapter. For Skipped, the start raises the counter
// to 1 and the finish records false and clears the closures, so the repeated Finished and the late
// error find nothing to run and the results stay {false}.
TEST(FallbackAdsShow, OnlyAVideoWatchedToItsEndCountsAndOnlyOnce) {
  const struct {
    engine::ShowResult result;
    bool watched;
  } cases[] = {{engine::ShowResult::Failed, false},
               {engine::ShowResult::Skipped, false},
               {engine::ShowResult::Finished, true},
               {static_cast<engine::ShowResult>(7), false}};
  for (const auto& test : cases) {
    // The setting goes to the primary network only; the fallback keeps its defaults and becomes
    // ready.
    AdsRun run(R"("fillRate": 0)");
    ASSERT_TRUE(run.Pump(AdsCaller::IsFallbackRewardedVideoReady));
    FallbackAds& fallback = *FallbackAds::instance();
    int started = 0;
    std::vector<bool> results;
    fallback.ShowRewardedVideo([&] { ++started; }, [&](bool watched) { results.push_back(watched); });
    EXPECT_EQ(started, 0) << "the start comes with the network's notice";
    fallback.OnPlacementStarted("rewardedVideo");
    fallback.OnPlacementFinished("rewardedVideo", test.result);
    fallback.OnPlacementFinished("rewardedVideo", engine::ShowResult::Finished);  // a late repeat
    fallback.OnNetworkError("late");
    EXPECT_EQ(started, 1);
    // The whole list is compared, so a second result would fail the test even with the same value.
    EXPECT_EQ(results, std::vector<bool>{test.watched}) << static_cast<int>(test.result);
  }
}

// Both networks get the zero fill rate, so readiness can only come from the premium state. No
// frame runs between the show and the check, which means the grant has to arrive inside the call;
// the empty start callback must be tolerated too.
TEST(FallbackAdsShow, APremiumMemberIsAlwaysReadyAndGrantedAtOnce) {
  AdsRun run(R"("fillRate": 0)", R"("fillRate": 0)");
  run.PumpAWhile();
  FallbackAds& fallback = *FallbackAds::instance();
  EXPECT_FALSE(fallback.IsRewardedVideoReady());
  GameDatas::SetProExpiryDateTime(0);
  EXPECT_TRUE(fallback.IsRewardedVideoReady());
  std::vector<bool> results;
  fallback.ShowRewardedVideo({}, [&](bool watched) { results.push_back(watched); });
  EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
