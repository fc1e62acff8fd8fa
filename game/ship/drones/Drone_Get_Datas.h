#pragma once
// The drone catalogue, as far as the stage core reads it: skill lengths and cooldowns.
class Drone_Get_Datas {
 public:
  // Seconds the drone's skill lasts, by drone id and saved rank; 5 for an id outside
  // 20001 to 20012.
  static float GetDroneSkillAttackDuration(int _indexDrone);
  // Seconds before the skill of the drone in slot 0 or 1 is ready again: never in a challenge
  // whose mission 1 is on; 8 for the very first drone skill ("FIRST_USE_DRONESKILL");
  // 0 for an empty slot; otherwise the drone's cooldown.
  static float GetDroneAbilityCooldown(int _indexSlot);
};
