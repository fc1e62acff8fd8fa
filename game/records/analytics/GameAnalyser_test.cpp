// The analytics-service channel: events wait for the service and the network and go out in
// the order raised, one routine waits for a lost network, and the offer popups' position is
// read when the event goes out.
#include "game/records/analytics/GameAnalyser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/records/analytics/AnalyticsTesting_test.h"
#include "game/ui/boards/BoardManager.h"

namespace {

using analytics_testing::AnalyticsRun;
using engine::JsonValue;

// The channel name by which Events() picks this service's lines out of the shared log.
constexpr const char* kService = "analytics";
// The service answers a little later, so the first check is surely still under way when the
// test asks for a second one.
const char* kOneFailure = R"({"analytics": {"latencySeconds": 0.3, "dependencyFailures": 1}})";

// Covers a failed check followed by a good one: events raised before, between and after must
// survive the failure and keep their order.
TEST(GameAnalyserQueue, EventsRaisedBeforeTheServiceIsUsableGoOutInOrderAfterIt) {
  AnalyticsRun run(kOneFailure);
  GameAnalyser::Initialize();
  GameAnalyser::Initialize();  // a check is under way: no second one
  GameAnalyser::LogEventUpgradeTechLab(2);
  // Waits on isIniting because a failed check never sets isInit.
  ASSERT_TRUE(run.Pump([] { return !GameAnalyser::Instance()->flags->isIniting; }));
  EXPECT_FALSE(GameAnalyser::IsReady()) << "the one check failed";
  // Ship and drone carry the same numbers, so only the event names tell their order apart.
  GameAnalyser::LogEventUpgradeRankShip(4, 2);
  GameAnalyser::LogEventUpgradeRankDrone(4, 2);
  EXPECT_TRUE(run.Names(kService).empty());

  GameAnalyser::Initialize();  // a new check, which succeeds
  // isInit is set in the same main-thread step that sends the queue, so once it is seen here the
  // three events have been handed over.
  ASSERT_TRUE(run.Pump([] { return GameAnalyser::Instance()->isInit; }));
  const std::vector<JsonValue> events = run.Events(kService);
  // An ASSERT, since the lines below index into the vector.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["name"], "tech_lab_level");
  EXPECT_EQ(events[1]["name"], "rank_of_ships");
  EXPECT_EQ(events[1]["parameters"], JsonValue({{"index", 4}, {"rank", 2}}));
  EXPECT_EQ(events[2]["name"], "rank_of_drones");
  EXPECT_EQ(events[2]["parameters"], JsonValue({{"index", 4}, {"rank", 2}}));
}

TEST(GameAnalyserQueue, OneRoutineWaitsForTheNetworkAndSendsWhatQueuedInOrder) {
  AnalyticsRun run(R"({"analytics": {"latencySeconds": 0}})");
  GameAnalyser::Initialize();
  ASSERT_TRUE(run.Pump([] { return GameAnalyser::Instance()->isInit; }));
  run.SetOnline(false);
  // Level and queue position run together, so the index of each logged event proves its place.
  for (int level = 1; level <= 5; ++level) GameAnalyser::LogEventUpgradeTechLab(level);
  GameAnalyser& analyser = *GameAnalyser::Instance();
  // The first offline event set the flag; the other four found it set and only queued.
  EXPECT_TRUE(analyser.waitReconnect);
  EXPECT_EQ(analyser.m_queueActionFirebase.size(), 5u);
  run.Frames(30);
  EXPECT_TRUE(run.Names(kService).empty()) << "nothing goes out offline";
  run.SetOnline(true);
  // The routine has to notice the network and then drain the queue, which takes frames, not a
  // call.
  run.Frames(2);
  const std::vector<JsonValue> events = run.Events(kService);
  ASSERT_EQ(events.size(), 5u);
  for (int level = 1; level <= 5; ++level) EXPECT_EQ(events[level - 1]["parameters"]["index"], level);
  // Cleared again, so a later loss of the network can start another routine.
  EXPECT_FALSE(analyser.waitReconnect);
}

TEST(GameAnalyserEvents, AnOfferPopupReportsWhereItIsWhenTheEventGoesOut) {
  AnalyticsRun run(R"({"analytics": {"latencySeconds": 0}})");
  BoardManager::currentBoard() = BoardID::BoardHome;
  GameAnalyser::LogEventShowPackMoreGems(0);  // waits for the service
  // The board changes while the event is still queued, so BoardShopBig is expected below, not
  // BoardHome.
  BoardManager::currentBoard() = BoardID::BoardShopBig;
  GameAnalyser::Initialize();
  ASSERT_TRUE(run.Pump([] { return GameAnalyser::Instance()->isInit; }));
  // The scene needs a definition before it can be loaded; an empty builder is enough, as only its
  // build index matters.
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Endgame), "Endgame", [] {});
  run.world().scenes().LoadScene(static_cast<int>(ScenesManager::Scene::Endgame));
  run.Frames(1);
  // Service usable and device online: this one goes out at once, with the board still BoardShopBig
  // but the results scene active.
  GameAnalyser::LogEventClickBuyPackMoreGems(0);
  const std::vector<JsonValue> events = run.Events(kService);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["parameters"]["type"], "BoardShopBig");
  EXPECT_EQ(events[1]["parameters"]["type"], "EndGame");
}

// Crosses the day range with the language rule. Korean on day 10 loses the stage target but keeps
// both purchase events; French on day 9 does the reverse.
TEST(GameAnalyserEvents, DayAndFirstPurchaseEventsHaveTheirOwnConditions) {
  const struct {
    const char* language;
    int day;
    std::vector<std::string> expected;
  } cases[] = {
      {"French", 1, {}},
      {"French", 9, {"day_9_stage_target"}},
      {"Korean", 10, {"first_purchase_from_day", "first_purchase_from_stage"}},
      {"English", 2, {"day_2_stage_target", "first_purchase_from_day", "first_purchase_from_stage"}},
  };
  for (const auto& test : cases) {
    // A new run for each case, so the log holds that case's events alone.
    AnalyticsRun run(R"({"analytics": {"latencySeconds": 0}})");
    // Set before the events are raised, as that is when the language is read.
    run.world().app().systemLanguage = test.language;
    GameAnalyser::Initialize();
    ASSERT_TRUE(run.Pump([] { return GameAnalyser::Instance()->isInit; }));
    GameAnalyser::LogEventDay1StageTarget(test.day, 3);
    GameAnalyser::LogEventFirstPurchaseWithDay(test.day);
    GameAnalyser::LogEventFirstPurchaseWithStageTarget(3);
    EXPECT_EQ(run.Names(kService), test.expected) << test.language << " day " << test.day;
  }
}

}  // namespace
