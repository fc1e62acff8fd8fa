#pragma once
// The run's target time scale: the player's speed multiplier times the run's raw scale. The
// ship controller restores the engine's time scale to this while a finger is down; it is
// not the engine's time scale itself. Also the floor of the idle slow motion.
class GP_Time {
 public:
  static float& timeMulti();     // the game speed the player chose, 1 by default
  static float& rawTimeScale();  // the run's base scale; 1 at every stage set-up
  static float& timeSlowed();    // 0.0001: where the idle slow motion stops

  // timeMulti × rawTimeScale.
  static float timeScale();
  // Writes rawTimeScale only.
  static void SetTimeScale(float value);
};
