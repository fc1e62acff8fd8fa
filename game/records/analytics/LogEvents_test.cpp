// The app-event channel: which events each send condition drops, the stage and continue
// events' keys, and the purchase events on every purchase.
#include "game/records/analytics/LogEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/AnalyticsTesting_test.h"
#include "game/records/social/FacebookManager.h"

namespace {

using analytics_testing::AnalyticsRun;
using engine::JsonValue;

// A run whose social SDK is up.
struct SocialRun : AnalyticsRun {
  SocialRun() {
    FacebookManager::Initialize();
    // Events that need the SDK are dropped until the social service is up, so the constructor
    // waits here. Without the wait, the tests that expect events could find none.
    Pump([this] { return world().services().Find<engine::PlatformServices>()->social().IsInitialized(); });
  }
};

// Ready is the control state, in which every event must go out. Each of the others departs from it
// in a single respect.
enum class State { Ready, NotInitialized, Offline, Premium };

TEST(LogEventsConditions, EachEventGoesOutOnlyUnderItsConditions) {
  const struct {
    const char* name;
    std::function<void()> raise;
    bool needsOnline, needsFreePlayer, needsSdk;
  } events[] = {
      {"continue", [] { LogEvents::LogEventContinueByGems(0, 0); }, false, false, true},
      {"unlock", [] { LogEvents::LogEventBuyDrones(3); }, false, false, true},
      {"feature", [] { LogEvents::LogEventUseFutures(TestFeature::BuySkin); }, true, false, true},
      {"game mode", [] { LogEvents::LogPlayArenaModeEvent(); }, true, false, true},
      {"cross show", [] { LogEvents::LogEventAdsCrossShow(); }, true, true, true},
      {"video rewards", [] { LogEvents::LogEventShowVideoRewards(); }, true, true, true},
      {"purchase", [] { LogEvents::LogPurchasedEvent("zentrel.consumable1", "EUR", 1.99); }, false, false, false},
  };
  // Four states times seven events gives 28 combinations.
  for (const State state : {State::Ready, State::NotInitialized, State::Offline, State::Premium}) {
    for (const auto& event : events) {
      // Each combination gets a run of its own, so an event sent in one cannot satisfy the check
      // of the next. NotInitialized uses the plain base run, which never starts the social SDK.
      std::unique_ptr<AnalyticsRun> run =
          state == State::NotInitialized ? std::make_unique<AnalyticsRun>() : std::make_unique<SocialRun>();
      if (state == State::Offline) run->SetOnline(false);
      if (state == State::Premium) GameDatas::SetProExpiryDateTime(0);
      event.raise();
      // For example, "cross show" needs all three conditions and is expected only in Ready, while
      // "purchase" needs none and is expected in all four states, even without the SDK.
      const bool dropped = (state == State::NotInitialized && event.needsSdk) ||
                           (state == State::Offline && event.needsOnline) ||
                           (state == State::Premium && event.needsFreePlayer);
      // This checks only whether anything was sent, not the name or the number of events. The
      // message prints the state as a number, so 2 means Offline.
      EXPECT_EQ(!run->AppEvents().empty(), !dropped) << event.name << " in state " << static_cast<int>(state);
    }
  }
}

TEST(LogEventsFormats, StageAndContinueEventsNameTheDecadeOfTheStage) {
  SocialRun run;
  // Stage arguments count from 0 while the reported names count from 1: index 37 becomes Stage_38,
  // which lies in the decade 31 to 40.
  LogEvents::LogEventContinueByAds(37, 2);
  LogEvents::LogEventContinueByGems(0, 5);
  LogEvents::LogStageCompleteEvent(12, 1, false);
  LogEvents::LogStageCompleteEvent(50, 0, true);
  const std::vector<JsonValue> events = run.AppEvents();
  // The two continue calls send one event each, the defeat at index 12 sends two, and the
  // completion at index 50 sends one. The indexes below depend on that order.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0]["name"], "MODE_NIGHTMARE");
  EXPECT_EQ(events[0]["parameters"], JsonValue({{"CONTINUE_WITH_VIDEO_31_40", "Stage_38"}}));
  EXPECT_EQ(events[1]["name"], "MODE_NIGHTMARE") << "any mode above 1";
  // Both events of the defeat carry this same set. Every zone key is present, but only the decade
  // holding stage 13 names a stage.
  const JsonValue zones = {
      {"ZONE_1_10", ""}, {"ZONE_11_20", "STAGE_13"}, {"ZONE_21_30", ""}, {"ZONE_31_40", ""}, {"ZONE_41_50", ""}};
  EXPECT_EQ(events[2]["name"], "PLAY_STAGE_HARD");
  EXPECT_EQ(events[2]["parameters"], zones);
  EXPECT_EQ(events[3]["name"], "DEFEAT_STAGE_HARD") << "a defeat sends the play event first";
  EXPECT_EQ(events[3]["parameters"], zones);
  EXPECT_EQ(events[4]["parameters"]["ZONE_41_50"], "") << "stage index 50 lies past the last zone";
}

TEST(LogEventsPurchase, EveryPurchaseSendsThePurchaseAndTheFirstPurchaseEvents) {
  SocialRun run;
  // Saves the current time as the install date, from which the "Day" parameter is counted.
  MyLibrary::UpdateSystemTimeSaved("InstallDateTime");
  LogEvents::LogPurchasedEvent("zentrel.consumable12", "EUR", 4.99);
  run.clock().Advance(std::chrono::hours(84));  // three and a half days
  LogEvents::LogPurchasedEvent("zentrel.consumable12", "EUR", 4.99);
  const std::vector<JsonValue> events = run.AppEvents();
  // Each purchase sends a pair, so events 0 and 1 belong to the first and events 2 and 3 to the
  // second.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0]["name"], "purchase");
  EXPECT_EQ(events[0]["parameters"], JsonValue({{"fb_content_id", "zentrel.consumable12"}, {"fb_currency", "EUR"}}));
  EXPECT_EQ(events[1]["name"], "FirstPurchase");
  EXPECT_EQ(events[1]["parameters"]["Day"], 0);
  EXPECT_EQ(events[3]["name"], "FirstPurchase");
  // Only whole days count: 84 hours are 3.5 days and give 3. The event's presence here also shows
  // that it is not limited to the first purchase.
  EXPECT_EQ(events[3]["parameters"]["Day"], 3);
}

}  // namespace
