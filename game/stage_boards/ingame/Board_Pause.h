#pragma once
// The pause board. Here what the stage shares with it: whether the game was already stopped
// when it opened, its game-speed hint flag, and the game-speed table in use.
#include <vector>

class Board_Pause {
 public:
  // The game was already stopped (time scale 0) when the board opened; resuming keeps it so.
  static bool& freezeTime();
  // The next opening shows the game-speed hint and clears the flag.
  static bool& hasTutTimeScale();
  // The fast table applies: any play mode but Normal, or a stage with more than 8 stars over
  // its three difficulty modes.
  static bool IsRedTime();
  // 0.8, 1, 1.5, 2, 2.5, 3 when IsRedTime, else 0.8, 1, 1.2, 1.5, 2.
  static const std::vector<float>& listTimeScales();
};
