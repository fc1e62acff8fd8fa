/*
 * Turns each game event into a closure that looks up the analytics service and logs to it, and
 * hands that closure to the GameAnalyser singleton. The singleton runs it at once when the service
 * is usable and the device online, and otherwise appends it to one queue. Two things drain that
 * queue: the main-thread step after a successful dependency check, and the routine that waits for
 * the network. Init must therefore have succeeded once before anything leaves; until then events
 * only pile up in memory.
 */
#include "game/records/analytics/GameAnalyser.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/time/Network.h"
#include "game/ui/boards/BoardManager.h"

namespace {

using Morvix::Utility::Debug;

// Looked up on each call and never kept. Null when no platform services are registered, so callers
// test it.
engine::AnalyticsService* Service() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->analytics() : nullptr;
}

// Wraps one event in a pending action and hands it to the queue.
void Raise(std::string name, engine::EventParameters parameters) {
  // Without the singleton there is no queue either, so the event is dropped, not delayed.
  GameAnalyser* analyser = GameAnalyser::Instance();
  if (!analyser) return;
  // The name and parameters move into the closure because it may run many frames later, long after
  // the caller's values are gone.
  analyser->CheckFirebaseAnalyticsLog([name = std::move(name), parameters = std::move(parameters)] {
    // The service is fetched when the action runs. If it is missing by then, the event vanishes
    // silently.
    if (engine::AnalyticsService* service = Service()) service->LogEvent(name, parameters);
  });
}

void RaiseIndex(std::string name, int index) { Raise(std::move(name), {{"index", std::int64_t{index}}}); }

// An offer popup's event: its "type" is read when the action runs.
void RaisePopup(std::string name) {
  GameAnalyser* analyser = GameAnalyser::Instance();
  if (!analyser) return;
  // Captures only the name, so the position is not frozen here.
  analyser->CheckFirebaseAnalyticsLog([name = std::move(name)] {
    if (engine::AnalyticsService* service = Service())
      service->LogEvent(name, {{"type", GameAnalyser::GetCurrentPopupPosition()}});
  });
}

// Mode 0 is normal and any other value nightmare: ("play", 0) gives "play_stage_normal", ("quit",
// 2) gives "quit_stage_nightmare".
std::string StageEvent(const char* kind, int stageMode) {
  return std::string(kind) + (stageMode == 0 ? "_stage_normal" : "_stage_nightmare");
}

}  // namespace

void GameAnalyser::Initialize() {
  if (GameAnalyser* analyser = Instance()) analyser->Init();
}

// Reads the flag set by the check, not isInit, so it can already be true while the main thread has
// yet to send the queue. It says nothing about the network.
bool GameAnalyser::IsReady() {
  const GameAnalyser* analyser = Instance();
  return analyser && analyser->flags->SafeUseFirebase;
}

void GameAnalyser::Init() {
  // Nothing is scheduled for later on these early returns. A start while offline has no effect
  // until someone calls Initialize again.
  if (isInit || !Network::InternetAccess() || flags->isIniting) return;
  engine::AnalyticsService* service = Service();
  if (!service) return;
  // Set before the check starts, since the answer clears it from another thread. Setting it
  // afterwards could overwrite that and block every later check.
  flags->isIniting = true;
  engine::MainThreadQueue& mainThread = world().mainThread();
  engine::Ref<GameAnalyser> self = this;
  // Answers on the service's thread: only the three flags are touched there.
  service->CheckDependencies([flags = flags, &mainThread, self](engine::DependencyStatus status) {
    // Cleared on failure too, so the next Initialize may check again; the queue stays as it was.
    flags->isIniting = false;
    flags->dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) return;
    flags->SafeUseFirebase = true;
    // The queue and isInit have no lock, so they are touched on the main thread only.
    mainThread.Post([self] {
      if (!self) return;
      self->isInit = true;
      self->FirebaseLogQueueAction();
    });
  });
}

// ---- the queue ----

void GameAnalyser::CheckFirebaseAnalyticsLog(std::function<void()> action) {
  // Not usable yet: just queue. No routine is needed, because the successful check drains the
  // queue.
  if (!flags->SafeUseFirebase) {
    WaitLogEventFirebase(std::move(action));
    return;
  }
  if (!Network::InternetAccess()) {
    WaitLogEventFirebase(std::move(action));
    // A routine is already waiting and will send this action with the others.
    if (waitReconnect) return;
    waitReconnect = true;
    engine::Ref<GameAnalyser> self = this;
    world().mainThread().Post([self] {
      if (self) self->StartRoutine(self->IEWaitInternetReconnect());
    });
    return;
  }
  action();
}

void GameAnalyser::WaitLogEventFirebase(std::function<void()> action) {
  m_queueActionFirebase.push_back(std::move(action));
}

void GameAnalyser::FirebaseLogQueueAction() {
  while (!m_queueActionFirebase.empty()) {
    // Taken out and removed before it runs, so an action that reaches this queue again cannot be
    // run twice.
    std::function<void()> action = std::move(m_queueActionFirebase.front());
    m_queueActionFirebase.pop_front();
    // Calling an empty std::function would throw, so an empty one is skipped.
    if (action) action();
  }
}

engine::Routine GameAnalyser::IEWaitInternetReconnect() {
  co_await engine::WaitUntil{[] { return Network::InternetAccess(); }};
  FirebaseLogQueueAction();
  // Cleared after the queue is sent; from here on the next offline event starts a new routine.
  waitReconnect = false;
}

// ---- where and who ----

std::string GameAnalyser::GetCurrentPopupPosition() {
  const auto& scene = engine::World::Current().scenes().GetActiveScene();
  // The results scene wins over whatever board is still recorded as current.
  if (scene.buildIndex == static_cast<int>(ScenesManager::Scene::Endgame)) return "EndGame";
  return ToString(BoardManager::currentBoard());
}

bool GameAnalyser::IsHasGiftLanguages() {
  const std::string& language = engine::World::Current().app().systemLanguage;
  return language == "English" || language == "Japanese" || language == "Korean";
}

// ---- events ----

void GameAnalyser::LogEventPlayStage(int stageIndex, int stageMode) {
  RaiseIndex(StageEvent("play", stageMode), stageIndex);
}
void GameAnalyser::LogEventPlayStageVictory(int stageIndex, int stageMode) {
  RaiseIndex(StageEvent("victory", stageMode), stageIndex);
}
void GameAnalyser::LogEventPlayStageDefeat(int stageIndex, int stageMode) {
  RaiseIndex(StageEvent("defeat", stageMode), stageIndex);
}
void GameAnalyser::LogEventPlayStageQuit(int stageIndex, int stageMode) {
  RaiseIndex(StageEvent("quit", stageMode), stageIndex);
}

void GameAnalyser::LogEventCrossAdsShow(const std::string& adPos, const std::string& adName) {
  Raise("show_cross_ads", {{"type", adPos}, {"name", adName}});
}
void GameAnalyser::LogEventCrossAdsClick(const std::string& adPos, const std::string& adName) {
  Raise("click_cross_ads", {{"type", adPos}, {"name", adName}});
}

void GameAnalyser::LogEventShowPackBeginer(int) { RaisePopup("show_popup_beginer"); }
void GameAnalyser::LogEventClickBuyPackBeginer(int) { RaisePopup("click_buy_popup_beginer"); }
void GameAnalyser::LogEventShowPackDefeatBoss(int) { RaisePopup("show_popup_defeat_boss"); }
void GameAnalyser::LogEventClickBuyPackDefeatBoss(int) { RaisePopup("click_buy_popup_defeat_boss"); }
void GameAnalyser::LogEventShowPackUnlockZone(int) { RaisePopup("show_popup_unlock_zone"); }
void GameAnalyser::LogEventClickBuyPackUnlockZone(int) { RaisePopup("click_buy_popup_unlock_zone"); }
void GameAnalyser::LogEventShowPackMoreCoins(int) { RaisePopup("show_popup_more_coins"); }
void GameAnalyser::LogEventClickBuyPackMoreCoins(int) { RaisePopup("click_buy_popup_more_coins"); }
void GameAnalyser::LogEventShowPackMoreGems(int) { RaisePopup("show_popup_more_gems"); }
void GameAnalyser::LogEventClickBuyPackMoreGems(int) { RaisePopup("click_buy_popup_more_gems"); }

void GameAnalyser::LogEventUpgradeRankShip(int indexShip, int rankShip) {
  Debug::LogFormat("LogEventUpgradeRankShip {0} {1}", indexShip, rankShip);
  Raise("rank_of_ships", {{"index", std::int64_t{indexShip}}, {"rank", std::int64_t{rankShip}}});
}
void GameAnalyser::LogEventUpgradeRankDrone(int indexDrone, int rankDrone) {
  Debug::LogFormat("LogEventUpgradeRankDrone {0} {1}", indexDrone, rankDrone);
  Raise("rank_of_drones", {{"index", std::int64_t{indexDrone}}, {"rank", std::int64_t{rankDrone}}});
}
void GameAnalyser::LogEventUpgradeTechLab(int level) { RaiseIndex("tech_lab_level", level); }

// The second argument becomes "index" and the first, as a PurchaseType name, "type".
void GameAnalyser::LogEventUnlockShip(int type, int idx) {
  Debug::LogFormat("LogEventUnlockShip {0} {1}", type, idx);
  Raise("unlock_ships",
        {{"index", std::int64_t{idx}}, {"type", std::string(ToString(static_cast<PurchaseType>(type)))}});
}
void GameAnalyser::LogEventUnlockDrone(int type, int idx) {
  Debug::LogFormat("LogEventUnlockDrone {0} {1}", type, idx);
  Raise("unlock_drones",
        {{"index", std::int64_t{idx}}, {"type", std::string(ToString(static_cast<PurchaseType>(type)))}});
}

void GameAnalyser::LogEventShowRewardedVideo(AdPos adPos) {
  Raise("rewarded_videos", {{"type", std::string(ToString(adPos))}});
}
void GameAnalyser::LogEventShowRewardedVideoType(const std::string& type) {
  Raise("rewarded_video_type", {{"type", type}});
}

void GameAnalyser::LogEventDay1StageTarget(int day, int stageTarget) {
  // Day 5 with target 12 sends "day_5_stage_target" with index 12; day 1 and day 10 send nothing.
  if (day >= 2 && day <= 9) RaiseIndex("day_" + std::to_string(day) + "_stage_target", stageTarget);
}

void GameAnalyser::LogEventFirstPurchaseWithDay(int day) {
  // The language is tested when the event is raised, not when a queued action finally runs.
  if (IsHasGiftLanguages()) RaiseIndex("first_purchase_from_day", day);
}
void GameAnalyser::LogEventFirstPurchaseWithStageTarget(int stageTarget) {
  if (IsHasGiftLanguages()) RaiseIndex("first_purchase_from_stage", stageTarget);
}
