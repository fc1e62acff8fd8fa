/*
 * Checks once per run whether the analytics service is usable, and writes game events to the debug
 * log. The check starts on the caller's thread, is answered on the service's thread and ends in a
 * task on the main thread that sets the ready flag. The event methods do not consult that flag, so
 * they log whatever the answer was.
 */
#include "game/ads_analytics/analytics/GameAnalyser.h"

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {
struct AnalyserState {
  bool asked = false;
  bool ready = false;
};
AnalyserState& State() { return foundation::RunState<AnalyserState>(); }
}  // namespace

void GameAnalyser::Initialize() {
  AnalyserState& state = State();
  if (state.asked) return;
  engine::World& world = engine::World::Current();
  auto* platform = world.services().Find<engine::PlatformServices>();
  if (!platform) return;
  // Set only after the platform was found, so a call made too early does not use up the single
  // attempt.
  state.asked = true;
  // Fetched here, because the answer runs on another thread and should touch nothing but the
  // queue.
  engine::MainThreadQueue& mainThread = world.mainThread();
  // The answer comes on the service's thread and is handed to the main thread.
  platform->analytics().CheckDependencies([&mainThread](engine::DependencyStatus status) {
    mainThread.Post([status] {
      const bool available = status == engine::DependencyStatus::Available;
      // The state is written inside the posted task, which keeps it on the main thread and needs
      // no lock.
      State().ready = available;
      if (!available) Morvix::Utility::Debug::Log("Analytics unavailable: events stay local");
    });
  });
}

bool GameAnalyser::IsReady() { return State().ready; }

void GameAnalyser::LogEventUnlockDrone(int type, int droneIndex) {
  Morvix::Utility::Debug::LogFormat("LogEventUnlockDrone {0} {1}", type, droneIndex);
}

void GameAnalyser::LogEventUpgradeRankDrone(int droneIndex, int rank) {
  Morvix::Utility::Debug::LogFormat("LogEventUpgradeRankDrone {0} {1}", droneIndex, rank);
}

void GameAnalyser::LogEventUnlockShip(int type, int shipId) {
  Morvix::Utility::Debug::LogFormat("LogEventUnlockShip {0} {1}", type, shipId);
}

void GameAnalyser::LogEventUpgradeTechLab(int level) { Morvix::Utility::Debug::LogFormat("tech_lab_level {0}", level); }
void GameAnalyser::LogEventFirstPurchaseWithDay(int day) { Morvix::Utility::Debug::LogFormat("first_purchase_from_day {0}", day); }
void GameAnalyser::LogEventFirstPurchaseWithStageTarget(int stageTarget) {
  Morvix::Utility::Debug::LogFormat("first_purchase_from_stage {0}", stageTarget);
}

void GameAnalyser::LogEventUpgradeRankShip(int shipId, int rank) {
  Morvix::Utility::Debug::LogFormat("LogEventUpgradeRankShip {0} {1}", shipId, rank);
}
