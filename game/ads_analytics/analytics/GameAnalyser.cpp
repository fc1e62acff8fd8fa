#include "game/ads_analytics/analytics/GameAnalyser.h"

#include "game/foundation/debug/Debug.h"

void GameAnalyser::LogEventUnlockDrone(int type, int droneIndex) {
  Morvix::Utility::Debug::LogFormat("LogEventUnlockDrone {0} {1}", type, droneIndex);
}

void GameAnalyser::LogEventUpgradeRankDrone(int droneIndex, int rank) {
  Morvix::Utility::Debug::LogFormat("LogEventUpgradeRankDrone {0} {1}", droneIndex, rank);
}
