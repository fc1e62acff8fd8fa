/*
 * Plays one rewarded video per case and compares the listener calls, in order, with an exact list.
 * The settings decide how loading and showing go, the screen is closed or stepped by hand, and the
 * queue is pumped so that the calls arrive. Each case builds its own objects, so nothing carries
 * over from one to the next.
 */
#include "engine/services/ads/PlacementAds.h"

#include <gtest/gtest.h>

#include "engine/services/standins/StandInTesting_test.h"

namespace engine {
namespace {

using engine::testing::PumpAWhile;
using engine::testing::PumpUntil;

TEST(PlacementAds, AVideoFinishesOncePerShowAsWatchedSkippedOrFailed) {
  struct Case {
    const char* name;
    bool closeEarly;
    bool failShow;
    ShowResult expected;
  };
  for (const Case& test :
       {Case{"watched", false, false, ShowResult::Finished}, Case{"skipped", true, false, ShowResult::Skipped},
        Case{"failed", false, true, ShowResult::Failed}}) {
    StandInSettings settings;
    settings.Set("ads.fallback", "loadSeconds", 0);
    // The final comparison allows a single finished line, so a repeated report that reached the
    // listener would fail the case.
    settings.Set("ads.fallback", "reportTwice", true);
    settings.Set("ads.fallback", "rewardedSeconds", 1.0);
    settings.Set("ads.fallback", "failShow", test.failShow);
    MainThreadQueue mainThread;
    TimedAdScreen screen;
    AdNetwork network("ads.fallback", settings, mainThread, screen, 3);
    PlacementAds ads(network, {"rewardedVideo", "rewardedVideo2"});
    std::vector<std::string> heard;
    ads.SetListener({[&](const std::string& placement) { heard.push_back("ready " + placement); },
                     [&](const std::string& placement) { heard.push_back("started " + placement); },
                     [&](const std::string& placement, ShowResult result) {
                       heard.push_back("finished " + placement + " " + std::to_string(static_cast<int>(result)));
                     },
                     [&](const std::string& message) { heard.push_back("error " + message); }});
    ads.Initialize("game", false);
    ASSERT_TRUE(PumpUntil(mainThread, [&] { return ads.IsReady("rewardedVideo2"); })) << test.name;
    EXPECT_EQ(ads.PlacementState("rewardedVideo2"), "ready");
    EXPECT_EQ(ads.PlacementState("elsewhere"), "not available");
    // Calls heard while loading are dropped, so the list starts with the show.
    heard.clear();
    ads.Show("rewardedVideo2");
    mainThread.Drain();
    // The step of 1.0 equals the rewardedSeconds set above, enough for the video to run to its
    // end.
    if (test.closeEarly) screen.CloseEarly();
    else screen.Step(1.0);
    PumpAWhile(mainThread);
    const std::string finished = "finished rewardedVideo2 " + std::to_string(static_cast<int>(test.expected));
    // A failed show is expected to finish without having started.
    const std::vector<std::string> expected =
        test.failShow ? std::vector<std::string>{finished, "ready rewardedVideo2"}
                      : std::vector<std::string>{"started rewardedVideo2", finished, "ready rewardedVideo2"};
    EXPECT_EQ(heard, expected) << test.name;  // and the next video is ready again
  }
}

}  // namespace
}  // namespace engine
