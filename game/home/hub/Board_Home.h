#pragma once
// The home board; here only the victory streak.
class Board_Home {
 public:
  // Victories in a row, "VICTORY_COUNT".
  static int VictoryCount();
  static void SetVictoryCount(int value);
};
