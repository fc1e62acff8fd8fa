// One scripted session through every sending operation of both analytics channels: the names,
// keys, value types and order that reach the analytics log (times left out) against the
// committed AnalyticsSession.golden.jsonl. Run with SKYFIRE_UPDATE_GOLDEN=1 to rewrite it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/json/JsonText.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/AnalyticsTesting_test.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/social/FacebookManager.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"

namespace {

const std::filesystem::path kGolden = std::filesystem::path(GAME_DEFAULT_ASSET_DIR).parent_path() /
                                      "game/records/analytics/AnalyticsSession.golden.jsonl";

// The order of the calls is part of what is compared, so moving one changes the log as much as
// altering its arguments. A new sending operation needs a call here and a rewritten golden file.
// In a call such as the one with 37 and 2 the numbers differ, so a swapped pair would show.
void RaiseEveryEvent() {
  LogEvents::LogEventContinueByGems(0, 0);
  LogEvents::LogEventContinueByAds(37, 2);
  LogEvents::LogEventBuyPlayers(4);
  LogEvents::LogEventBuyDrones(2);
  LogEvents::LogEventBuyDroids(1);
  LogEvents::LogEventBuyInShopEnergy(1);
  LogEvents::LogEventBuyInShopGems(3);
  LogEvents::LogEventBuyInShopCoins(2);
  LogEvents::LogEventBuyInShopSales(1, 5, 30);
  LogEvents::LogEventUseFutures(TestFeature::AdsFreeGems);
  // This position is sent with the spelling in the AdPos table, so correcting that spelling would
  // break the match with the golden file.
  LogEvents::LogEventShowRewardedVideo(AdPos::Inrerest);
  LogEvents::LogEventShowRewardedVideo(AdPos::FreeBooster);
  LogEvents::LogPlayChallangeEvent(2, 7);
  LogEvents::LogPlayFightBossModeEvent(3);
  LogEvents::LogPlaySurvivalModeEvent();
  LogEvents::LogPlayEndlessModeEvent();
  LogEvents::LogPlayArenaModeEvent();
  LogEvents::LogStageCompleteEvent(12, 1, false);
  // IsBranch hands out a reference to shared state. It is switched on for the one stage event
  // below and off again straight after, so the remaining events are raised with it off.
  Stage_Datas::IsBranch() = true;
  LogEvents::LogStageCompleteEvent(49, 0, true);
  Stage_Datas::IsBranch() = false;
  LogEvents::LogCheatTimeEvent();
  LogEvents::LogOpenPremiumBoardEvent();
  LogEvents::LogEventAdsCrossShow();
  LogEvents::LogEventAdsCrossClicked("https://example.invalid/app");
  LogEvents::LogEventShowVideoRewards();
  LogEvents::LogPurchasedEvent("zentrel.consumable12", "EUR", 4.99);

  GameAnalyser::LogEventPlayStage(3, 0);
  GameAnalyser::LogEventPlayStageVictory(3, 1);
  GameAnalyser::LogEventPlayStageDefeat(4, 2);
  GameAnalyser::LogEventPlayStageQuit(4, 0);
  GameAnalyser::LogEventCrossAdsShow("Home", "Skyfire Tactics");
  GameAnalyser::LogEventCrossAdsClick("Home", "Skyfire Tactics");
  GameAnalyser::LogEventShowPackBeginer(2);
  GameAnalyser::LogEventClickBuyPackBeginer(2);
  GameAnalyser::LogEventShowPackDefeatBoss(0);
  GameAnalyser::LogEventClickBuyPackDefeatBoss(0);
  GameAnalyser::LogEventShowPackUnlockZone(1);
  GameAnalyser::LogEventClickBuyPackUnlockZone(1);
  GameAnalyser::LogEventShowPackMoreCoins(0);
  GameAnalyser::LogEventClickBuyPackMoreCoins(0);
  GameAnalyser::LogEventShowPackMoreGems(0);
  GameAnalyser::LogEventClickBuyPackMoreGems(0);
  GameAnalyser::LogEventUpgradeRankShip(4, 2);
  GameAnalyser::LogEventUpgradeRankDrone(4, 2);
  GameAnalyser::LogEventUpgradeTechLab(6);
  GameAnalyser::LogEventUnlockShip(static_cast<int>(PurchaseType::Gem), 7);
  GameAnalyser::LogEventUnlockDrone(static_cast<int>(PurchaseType::IAPBeginner), 3);
  GameAnalyser::LogEventShowRewardedVideoType("primary");
  GameAnalyser::LogEventDay1StageTarget(2, 11);
  GameAnalyser::LogEventFirstPurchaseWithDay(2);
  GameAnalyser::LogEventFirstPurchaseWithStageTarget(11);
}

TEST(AnalyticsSession, EverySendingOperationMatchesTheCommittedLog) {
  analytics_testing::AnalyticsRun run(R"({"analytics": {"latencySeconds": 0}})");
  FacebookManager::Initialize();
  GameAnalyser::Initialize();
  // Both services become ready over later frames, so the test runs the world until they are and
  // stops here if they never get there. Events raised earlier would meet services that are still
  // starting.
  ASSERT_TRUE(run.Pump([&] {
    return GameAnalyser::IsReady() && run.world().services().Find<engine::PlatformServices>()->social().IsInitialized();
  }));
  // The install time is saved before the clock moves, which puts the session 30 hours after the
  // install. In the other order no time would lie between the two.
  MyLibrary::UpdateSystemTimeSaved("InstallDateTime");
  run.clock().Advance(std::chrono::hours(30));
  // The stage target and the current board are shared state, set to fixed values before the events
  // are raised so that the session starts from the same point on each run.
  Stage_Datas::SetStageTarget(11);
  BoardManager::currentBoard() = BoardID::BoardHome;
  run.Frames(2);
  RaiseEveryEvent();

  std::ostringstream session;
  // Each event becomes one line of JSON text, so the comparison is exact down to the order of keys
  // and the way numbers are written.
  for (const engine::JsonValue& line : run.Events()) session << engine::WriteJsonText(line) << '\n';
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened again below. An update run thus compares the session with the text it
  // has just written.
  if (std::getenv("SKYFIRE_UPDATE_GOLDEN")) std::ofstream(kGolden) << session.str();
  std::ifstream golden(kGolden);
  // A golden file that cannot be opened ends the test with its path in the message, instead of a
  // comparison with empty text.
  ASSERT_TRUE(golden) << kGolden;
  std::ostringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(session.str(), expected.str());
}

}  // namespace
