#pragma once
// The boss-fight mode as the stage, the results board and the boss boards read it: each boss's
// fight level, the boss chosen for the next fight, the board Back returns to and the energy a
// fight costs.
#include "game/ui/boards/BoardID.h"

class Board_FightBoss {
 public:
  static constexpr int costEnergy = 20;

  // "FightBossLevel" + boss, default 0; shown as level + 1.
  static int GetFightBossLevel(int index);
  static void SetFightBossLevel(int index, int level);
  // The boss chosen on the selection board; -1 until one is chosen in this run of the game.
  static int& indexBoss();
  // The board Back opens: the selection board.
  static BoardID& backBoard();
};
