#pragma once
// The pause board's game-speed slider; here what the stage's game-speed lesson shares with it.
class TimeSlider {
 public:
  // How many times the player has changed the game speed ("COUNT_CHANGE_SPEED", default 0).
  static int CountChange();
  static void SetCountChange(int value);
  // The remembered game speed, -1 for none: "SAVE_SPEED_RED" while the fast table applies
  // (Board_Pause::IsRedTime), else "SAVE_SPEED".
  static float SaveSpeed();
  static void SetSaveSpeed(float value);
};
