#pragma once
// The game's own analytics channel, as far as the start-up and the drone and ship progress use it:
// Initialize asks the analytics service once per run whether it can be used, without waiting,
// and IsReady tells the answer once it has reached the main thread (false until then, and when
// the service is unavailable). Each event goes to the debug log with its values; no analytics
// event is sent.
class GameAnalyser {
 public:
  static void Initialize();
  static bool IsReady();

  // A drone unlocked, `type` saying how it was obtained.
  static void LogEventUnlockDrone(int type, int droneIndex);
  static void LogEventUpgradeRankDrone(int droneIndex, int rank);
  // A ship unlocked, `type` saying how it was obtained, and a ship ranked up.
  static void LogEventUnlockShip(int type, int shipId);
  static void LogEventUpgradeRankShip(int shipId, int rank);
  // The tech lab raised to `level`.
  static void LogEventUpgradeTechLab(int level);
  // The first purchase: after how many days with a launch, and at which highest stage.
  static void LogEventFirstPurchaseWithDay(int day);
  static void LogEventFirstPurchaseWithStageTarget(int stageTarget);
};
