#pragma once
// The player's drone progress in the device store, read and written straight through: which
// drones are unlocked, the drone in each wingman slot, each drone's level, rank and cards,
// and the experience pool they share. A drone lent for a trial shows the trial's level and
// rank instead of its own.
//
//   "DroneUnlocked" + id, "DroneUsed" + slot, "DroneLevel" + id, "DroneRank" + id,
//   "DroneCards" + id, "DroneExp", "TRIAL_ID_" / "TRIAL_LEVEL_" / "TRIAL_RANK_" + id
class Drone_Saved_Datas {
 public:
  // Drone 20001 (and any id up to it) always: asking for it stores its flag once.
  static bool IsDroneUnlocked(int droneIndex);
  // `type` is how the drone was obtained (the hangar's purchase types), for the analytics.
  static void SetDroneUnlocked(int droneIndex, int type);

  // The drone id in slot 0 or 1; 0 means no drone. A negative stored value is reset to 0.
  static int GetDroneUsed(int slotIndex);
  static void SetDroneUsed(int slotIndex, int playerIndex);
  // Two slots holding the same drone: slot 0 takes the first other unlocked drone.
  static void CheckDoubleIDDrone();

  // The trial's level while on trial, else the drone's own; 0 by default.
  static int GetDroneLevel(int droneIndex);
  static void SetDroneLevel(int droneIndex, int level);
  // A stored rank of 1 or less is first raised to 2; on trial the trial's rank (default 0).
  // Whatever is stored (a cloud restore, an old save), the answer is a rank of the tables.
  static int GetDroneRank(int droneIndex);
  static void SetDroneRank(int droneIndex, int level);
  static int GetDroneCards(int droneIndex);
  static void SetDroneCards(int droneIndex, int cards);
  static int GetDroneExp();
  static void SetDroneExp(int exp);

  // Whether the drone is lent to the player on trial.
  static bool IsOnTrial(int droneIndex);
};
