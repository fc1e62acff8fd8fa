/*
 * Drives ad objects through loads and shows on a TimedAdScreen and compares the notices heard, in
 * order, with the expected list. The network answers on its own thread, so the tests pump the
 * main-thread queue until a condition holds, then a while longer to catch anything extra. Since
 * each notice is reported twice, a repeat that slipped through would show up in the list.
 */
#include "engine/services/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/standins/StandInTesting_test.h"

namespace engine {
namespace {

using engine::testing::PumpAWhile;
using engine::testing::PumpUntil;

// A network that reports every notice twice, loads at once and plays ads of one second.
StandInSettings Network(const char* extraKey = nullptr, JsonValue extraValue = nullptr) {
  StandInSettings settings;
  for (const auto& [key, value] : {std::pair<const char*, JsonValue>{"loadSeconds", 0},
                                   {"reportTwice", true},
                                   {"rewardedSeconds", 1.0},
                                   {"interstitialSeconds", 1.0}})
    settings.Set("ads.primary", key, value);
  if (extraKey) settings.Set("ads.primary", extraKey, std::move(extraValue));
  return settings;
}

// The notices capture this, so a Heard must stay where it is and outlive the ad; the tests declare
// it before the AdObject, which is therefore destroyed first.
struct Heard {
  std::vector<std::string> notices;
  AdNotices Notices() {
    const auto say = [this](std::string what) { return [this, what] { notices.push_back(what); }; };
    const auto sayError = [this](std::string what) {
      return [this, what](const std::string&) { notices.push_back(what); };
    };
    // Matched to the fields of AdNotices by position, so the order here must follow that struct.
    return {
        say("loaded"), sayError("failedToLoad"), say("opening"), sayError("failedToShow"), say("earned"), say("paid"),
        say("closed")};
  }
};

struct ShowCase {
  const char* name;
  AdFormat format;
  bool closeEarly;
  std::vector<std::string> expected;
};

// Only an ad watched to its end earns or pays, and both come before "closed".
TEST(AdNetwork, EachNoticeOfAShownAdArrivesOnceOnTheMainThread) {
  const std::vector<ShowCase> cases = {
      {"rewarded to its end", AdFormat::Rewarded, false, {"loaded", "opening", "earned", "closed"}},
      {"rewarded closed early", AdFormat::Rewarded, true, {"loaded", "opening", "closed"}},
      {"interstitial", AdFormat::Interstitial, false, {"loaded", "opening", "paid", "closed"}},
  };
  for (const ShowCase& test : cases) {
    MainThreadQueue mainThread;
    TimedAdScreen screen;
    AdNetwork network("ads.primary", Network(), mainThread, screen, 7);
    network.Initialize({});
    Heard heard;
    AdObject ad(network, test.format, "unit", heard.Notices());
    // Waits for the start, since a load fetched before it would come back unfilled.
    ASSERT_TRUE(PumpUntil(mainThread, [&] { return network.IsInitialized(); })) << test.name;
    ad.Load();
    ASSERT_TRUE(PumpUntil(mainThread, [&] { return ad.IsLoaded(); })) << test.name;
    ad.Show();
    mainThread.Drain();
    // Show presents the ad directly, without the queue; the drain above only delivers the opening.
    EXPECT_TRUE(screen.IsPlaying()) << test.name;
    // The ads last 1.0 s, so a single step of that length brings the time to 0 and completes them.
    if (test.closeEarly) screen.CloseEarly();
    else screen.Step(1.0);
    PumpAWhile(mainThread);  // and nothing more comes
    EXPECT_EQ(heard.notices, test.expected) << test.name;
  }
}

TEST(AdNetwork, SettingsDecideFillAndShowFailures) {
  struct Case {
    const char* key;
    JsonValue value;
    std::vector<std::string> expected;
  };
  // With a fill rate of 0 the show fails because no ad is loaded; with failShow the load succeeds
  // and the loaded ad fails.
  const std::vector<Case> cases = {
      {"fillRate", 0.0, {"failedToLoad", "failedToShow"}},
      {"failShow", true, {"loaded", "failedToShow"}},
  };
  for (const Case& test : cases) {
    MainThreadQueue mainThread;
    TimedAdScreen screen;
    AdNetwork network("ads.primary", Network(test.key, test.value), mainThread, screen, 7);
    network.Initialize({});
    Heard heard;
    AdObject ad(network, AdFormat::Rewarded, "unit", heard.Notices());
    ASSERT_TRUE(PumpUntil(mainThread, [&] { return network.IsInitialized(); }));
    ad.Load();
    // Waits for whichever notice comes first, because IsLoaded never turns true in the unfilled
    // case.
    ASSERT_TRUE(PumpUntil(mainThread, [&] { return !heard.notices.empty(); })) << test.key;
    ad.Show();
    PumpAWhile(mainThread);
    EXPECT_EQ(heard.notices, test.expected) << test.key;
    // Both failures return from Show before the screen is asked to present anything.
    EXPECT_FALSE(screen.IsPlaying()) << test.key;
  }
}

TEST(AdNetwork, ADestroyedAdReportsNothingMore) {
  MainThreadQueue mainThread;
  TimedAdScreen screen;
  AdNetwork network("ads.primary", Network(), mainThread, screen, 7);
  network.Initialize({});
  Heard heard;
  AdObject ad(network, AdFormat::Rewarded, "unit", heard.Notices());
  ASSERT_TRUE(PumpUntil(mainThread, [&] { return network.IsInitialized(); }));
  ad.Load();
  ASSERT_TRUE(PumpUntil(mainThread, [&] { return ad.IsLoaded(); }));
  ad.Show();
  // The opening is already queued but not yet delivered, so destroying the ad here must silence it
  // too.
  ad.Destroy();
  // The screen still finishes the ad and its callback posts the reward and the closing, which find
  // the state dead.
  screen.Step(1.0);
  PumpAWhile(mainThread);
  EXPECT_EQ(heard.notices, std::vector<std::string>{"loaded"});
}

}  // namespace
}  // namespace engine
