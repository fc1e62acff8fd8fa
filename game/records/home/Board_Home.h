#pragma once
// What the stage, the results board and the later boards share with the home board: the
// victory streak and the flags the home board reads when it is shown. The board itself is
// Board_HomeView (game/home/board).
class Board_Home {
 public:
  // Victories in a row, "VICTORY_COUNT".
  static int VictoryCount();
  static void SetVictoryCount(int value);
  // Set by the map's back button when it returns to the home board.
  static bool& isBackFromMap();
  // Shown with it set, the home board plays its special effect after 0.5 s and clears it.
  static bool& backFromUpdate();
  // Set true when the home board's statics are first set up; while true the good-deal marker
  // also shows for an active special pack.
  static bool& isFocusSpec();
};
