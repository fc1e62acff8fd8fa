#pragma once
// Saved drone progress, as far as the stage core reads it.
class Drone_Saved_Datas {
 public:
  // The drone id in slot 0 or 1 ("DroneUsed" + slot); 0 means no drone. A negative stored
  // value is reset to 0 and stored first.
  static int GetDroneUsed(int slotIndex);
  static void SetDroneUsed(int slotIndex, int id);
  // "DroneRank" + id, default 2, a stored rank of 1 or less raised to 2; while the drone is on
  // trial ("TRIAL_ID_" + id = 1), "TRIAL_RANK_" + id (default 0).
  static int GetDroneRank(int id);
  // Whether the drone is lent to the player on trial.
  static bool IsOnTrial(int id);
};
