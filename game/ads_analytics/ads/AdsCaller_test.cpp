// The ad caller: one result per rewarded video, delivered at the end of the frame the network
// reported it in, and the interstitial gate with its two moments and their stored counters.
#include "game/ads_analytics/ads/AdsCaller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using ads_testing::AdsRun;

// The results are a list, not a single flag, so that a missing report and a repeated one both fail
// the comparison.
struct Outcome {
  bool started = false;
  std::vector<bool> results;
};

// Shows a video and keeps what its callbacks heard.
Outcome& Show(Outcome& outcome) {
  // The callbacks hold references to the outcome, so it must outlive every frame that may still
  // deliver a result.
  AdsCaller::ShowRewardedVideo(
      AdPos::SupplyGift, [&outcome] { outcome.started = true; },
      [&outcome](bool watched) { outcome.results.push_back(watched); });
  return outcome;
}

// Which network a case waits for before the show. The fallback cases give the primary a fill rate
// of 0, because ShowRewardedVideo turns to the fallback only when the primary has nothing ready.
enum class Ready { None, Primary, Fallback };
enum class Viewer { WatchesToTheEnd, ClosesEarly };

TEST(AdsCallerVideo, EachShowReportsOneResult) {
  const struct {
    const char* name;
    std::string primary, fallback;
    Ready ready;
    Viewer viewer;
    bool premium;
    bool expectStarted;
    bool expectWatched;
  } cases[] = {
      {"premium member", R"("fillRate": 0)", R"("fillRate": 0)", Ready::None, Viewer::WatchesToTheEnd, true, true,
       true},
      {"no network ready", R"("fillRate": 0)", R"("fillRate": 0)", Ready::None, Viewer::WatchesToTheEnd, false, false,
       false},
      {"primary watched", "", "", Ready::Primary, Viewer::WatchesToTheEnd, false, true, true},
      {"primary closed early", "", "", Ready::Primary, Viewer::ClosesEarly, false, true, false},
      {"primary fails to show", R"("failShow": true)", "", Ready::Primary, Viewer::WatchesToTheEnd, false, true, false},
      {"primary reports twice", R"("reportTwice": true)", "", Ready::Primary, Viewer::WatchesToTheEnd, false, true,
       true},
      {"fallback watched", R"("fillRate": 0)", "", Ready::Fallback, Viewer::WatchesToTheEnd, false, true, true},
      {"fallback skipped", R"("fillRate": 0)", R"("reportTwice": true)", Ready::Fallback, Viewer::ClosesEarly, false,
       true, false},
  };
  for (const auto& test : cases) {
    AdsRun run(test.primary, test.fallback);
    if (test.premium) GameDatas::SetProExpiryDateTime(0);
    if (test.ready == Ready::Primary) {
      ASSERT_TRUE(run.Pump(AdsCaller::IsGoogleRewardedVideoReady)) << test.name;
    } else if (test.ready == Ready::Fallback) {
      ASSERT_TRUE(run.Pump(AdsCaller::IsFallbackRewardedVideoReady)) << test.name;
    } else {
      run.PumpAWhile();
    }
    EXPECT_EQ(AdsCaller::IsRewardedVideoReady(), test.premium || test.ready != Ready::None) << test.name;

    Outcome outcome;
    Show(outcome);
    if (test.ready == Ready::None) {
      // Within the call, with no network involved.
      EXPECT_EQ(outcome.started, test.expectStarted) << test.name;
      // No frame has run since Show, so an entry here proves that the result came within the call.
      EXPECT_EQ(outcome.results, std::vector<bool>{test.expectWatched}) << test.name;
      continue;
    }
    EXPECT_TRUE(outcome.results.empty()) << test.name << ": a network's result never comes within the call";
    // The early close has to wait until the video is on the screen.
    if (test.viewer == Viewer::ClosesEarly) {
      ASSERT_TRUE(run.Pump([&] { return run.screen().IsPlaying(); })) << test.name;
      run.screen().CloseEarly();
    }
    ASSERT_TRUE(run.Pump([&] { return !outcome.results.empty(); })) << test.name;
    // The first result has arrived; these extra frames give a second one time to follow. A
    // repeated notice, or the close after a reward, would then leave two entries and fail the
    // comparison below.
    run.PumpAWhile();
    EXPECT_EQ(outcome.started, test.expectStarted) << test.name;
    EXPECT_EQ(outcome.results, std::vector<bool>{test.expectWatched}) << test.name;
  }
}

TEST(AdsCallerVideo, TheResultComesAtTheEndOfTheFrameOfTheNotice) {
  AdsRun run;
  ASSERT_TRUE(run.Pump(AdsCaller::IsGoogleRewardedVideoReady));
  Outcome outcome;
  Show(outcome);
  AdsController& controller = *AdsController::Instance();
  // The network tells the reward twice, then the close: one result, after the notice.
  controller.HandleOnRewardedAdUserEarnedReward();
  // This one finds onVideoEarned already empty, since Earned clears it before calling it.
  controller.HandleOnRewardedAdUserEarnedReward();
  EXPECT_TRUE(outcome.results.empty());
  // Results wait for the end of the frame, so a single frame is enough to bring this one out.
  run.Frames(1);
  EXPECT_EQ(outcome.results, std::vector<bool>{true});
  // The close runs the show's other callback, which reports false. The flag in DeliverOnce drops
  // it; without that the list would read true, false.
  controller.HandleOnRewardedAdClosed();
  run.PumpAWhile();
  EXPECT_EQ(outcome.results, std::vector<bool>{true});
}

// An online run past the three-minute hold, at `stageTarget`.
class Moments {
 public:
  // The target picks what a test can see: 5 and 8 have the one-time panels, and from 10 up the
  // toggle, the count and the roll decide.
  explicit Moments(int stageTarget) {
    run.PassTheHold();
    Stage_Datas::SetStageTarget(stageTarget);
  }
  // The end-of-stage moment: whether it went on at once (exitEvent within the call) and
  // whether a panel or an interstitial showed.
  struct Seen {
    bool exitedAtOnce;
    bool shown;
  };
  Seen Endgame() {
    bool exited = false;
    const float before = AdsCaller::TimeToInterstitialReady();
    AdsCaller::CallEndgameInterstitial(nullptr, [&exited] { exited = true; });
    // ShowPanel and ShowNetworkInterstitial are the two places that move the ready time, so a
    // changed value means one of them ran. Asking for a new ad through CheckRequest leaves it
    // alone.
    return {exited, AdsCaller::TimeToInterstitialReady() != before};
  }
  bool Home() {
    const float before = AdsCaller::TimeToInterstitialReady();
    AdsCaller::CallHomeInterstitial(nullptr);
    return AdsCaller::TimeToInterstitialReady() != before;
  }
  // Counts 60 frames to the second and adds one: 31 s makes 1861 frames, enough to get past the 30
  // s gap.
  void Wait(float seconds) { run.Frames(static_cast<int>(seconds * 60) + 1); }

  AdsRun run;
};

// Each step closes the gate with one condition and lifts it before the next, so every false answer
// has a single cause.
TEST(AdsCallerInterstitial, TheGateHoldsForThreeMinutesThenThirtySecondsAfterEachShow) {
  AdsRun run;
  Stage_Datas::SetStageTarget(12);
  run.Frames(60);
  EXPECT_FALSE(AdsCaller::HasAdsInterstitial()) << "within the first three minutes";
  run.PassTheHold();
  EXPECT_TRUE(AdsCaller::HasAdsInterstitial());
  Stage_Datas::SetStageTarget(3);
  EXPECT_TRUE(AdsCaller::NoAds());
  EXPECT_FALSE(AdsCaller::HasAdsInterstitial()) << "below stage target 4";
  Stage_Datas::SetStageTarget(12);
  IAP_Manager::SetIsPaidUser(true);
  EXPECT_FALSE(AdsCaller::HasAdsInterstitial()) << "a paying player";
  IAP_Manager::SetIsPaidUser(false);
  GameDatas::SetProExpiryDateTime(60);
  EXPECT_FALSE(AdsCaller::HasAdsInterstitial()) << "a premium member";
}

TEST(AdsCallerInterstitial, EndOfStageAtTargetFiveShowsTheOneTimePanelOnly) {
  Moments moments(5);
  const Moments::Seen first = moments.Endgame();
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(PlayerPreferences::GetInt("CROSS_AD5", 0), 1);
  EXPECT_EQ(AdsCaller::CountEndgameCallInterstitial(), 0) << "the one-time panel leaves the toggle";
  EXPECT_EQ(AdsCaller::CountShowInterstitial(), 0);

  // The panel has just closed the gate, so this call goes straight to exitEvent and doesn't move
  // the toggle either.
  const Moments::Seen soon = moments.Endgame();
  EXPECT_TRUE(soon.exitedAtOnce);
  EXPECT_FALSE(soon.shown) << "within 30 s of the panel";

  // With the gate open again CROSS_AD5 is already 1, so the call falls through to the toggle,
  // turns it from 0 to 1, and stops because 5 is below 10.
  moments.Wait(31);
  const Moments::Seen later = moments.Endgame();
  EXPECT_TRUE(later.exitedAtOnce);
  EXPECT_FALSE(later.shown) << "below stage target 10 only the one-time panels show";
  EXPECT_EQ(AdsCaller::CountEndgameCallInterstitial(), 1);
}

TEST(AdsCallerInterstitial, EndOfStageFromTargetTenShowsOnEverySecondEligibleCall) {
  Moments moments(10);
  const struct {
    int throughAds;
    bool expectShown;
    int expectToggle, expectCount, expectThroughAds;
  } calls[] = {
      {0, true, 1, 1, -1},  // nothing shown yet: the panel
      {0, false, 0, 1, 0},  // the off call
      {3, true, 1, 2, 2},   // panels owed after a membership ran out
      {2, false, 0, 2, 2},
  };
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    // Set anew before each call so that no row depends on the one before or on the random roll. In
    // row 2 the 3 makes the panel certain and drops to 2; the off calls leave the value as it was
    // set.
    GameDatas::SetCountThroughAds(calls[i].throughAds);
    const Moments::Seen seen = moments.Endgame();
    EXPECT_EQ(seen.shown, calls[i].expectShown) << "call " << i;
    EXPECT_EQ(AdsCaller::CountEndgameCallInterstitial(), calls[i].expectToggle) << "call " << i;
    EXPECT_EQ(AdsCaller::CountShowInterstitial(), calls[i].expectCount) << "call " << i;
    EXPECT_EQ(GameDatas::CountThroughAds(), calls[i].expectThroughAds) << "call " << i;
    // Without the wait the gate would stop the next call before it reached the toggle.
    moments.Wait(31);
  }
}

TEST(AdsCallerInterstitial, TheNetworkInterstitialShowsOnceTheFirstPanelWasSeen) {
  Moments moments(12);
  // An eligible call that finds nothing loaded only asks for an ad and shows nothing, so the load
  // has to finish first.
  ASSERT_TRUE(moments.run.Pump([] { return AdsController::Instance()->IsInterstitialLoaded(); }));
  // A count of 1 ends the certain first panel, and 0 for CountThroughAds rules out the other one,
  // which leaves only the 12 in 100 roll between the panel and the network.
  AdsCaller::SetCountShowInterstitial(1);
  GameDatas::SetCountThroughAds(0);
  // Nine in ten eligible calls go to the network; a few tries find one.
  bool interstitial = false;
  // The toggle lets every second call through, so 20 calls give ten chances; missing the network
  // would take ten rolls below 12 in a row.
  for (int call = 0; call < 20 && !interstitial; ++call) {
    moments.Wait(31);
    const Moments::Seen seen = moments.Endgame();
    EXPECT_TRUE(seen.exitedAtOnce);
    // The panel moves the ready time too, so the playing screen is what tells a network
    // interstitial apart.
    interstitial = seen.shown && moments.run.screen().IsPlaying();
  }
  EXPECT_TRUE(interstitial);
}

TEST(AdsCallerInterstitial, CapAndPayingPlayerBindEveryMomentButTheOneTimePanels) {
  Moments moments(8);
  // One past kCountCap, the highest count that still lets a show through.
  AdsCaller::SetCountShowInterstitial(999999);
  EXPECT_TRUE(moments.Endgame().shown) << "the stage-target-8 panel ignores the cap";
  Stage_Datas::SetStageTarget(12);
  moments.Wait(31);
  // Two calls, because the toggle alternates: one of them falls on the showing side, and there
  // only the cap holds it back.
  EXPECT_FALSE(moments.Endgame().shown);
  EXPECT_FALSE(moments.Endgame().shown);
  EXPECT_FALSE(moments.Home());
  // With a count of 0 the home panel would be certain, so the refusals below come from the paying
  // player alone. The toggle is back at 0 as well, which would make the next end-of-stage call a
  // showing one.
  AdsCaller::SetCountShowInterstitial(0);
  IAP_Manager::SetIsPaidUser(true);
  EXPECT_FALSE(moments.Home());
  EXPECT_FALSE(moments.Endgame().shown);
}

TEST(AdsCallerInterstitial, HomeShowsThePanelWhileNoneWasSeen) {
  Moments moments(12);
  GameDatas::SetCountThroughAds(0);
  // A count of 0 chooses the panel without a roll, so the outcome is fixed.
  EXPECT_TRUE(moments.Home());
  EXPECT_EQ(AdsCaller::CountShowInterstitial(), 1);
  EXPECT_EQ(GameDatas::CountThroughAds(), -1) << "the owed count may fall below 0";
  EXPECT_FALSE(moments.Home()) << "within 30 s";
}

}  // namespace
