#pragma once
// The game's own analytics channel, as far as the drone progress reports to it: each event
// goes to the debug log with its values; no analytics event is sent.
class GameAnalyser {
 public:
  // A drone unlocked, `type` saying how it was obtained.
  static void LogEventUnlockDrone(int type, int droneIndex);
  static void LogEventUpgradeRankDrone(int droneIndex, int rank);
};
