#pragma once
// The boss selection board as its openers and the boss boards read it: the board Back returns
// to, the power figure of each tab and which bosses are open.
#include <array>
#include <string>

#include "game/ui/boards/BoardID.h"

class Board_SelectBoss {
 public:
  static constexpr int kTabs = 22;

  // The board Back opens; BoardMaps until an opener sets another (Back keeps it).
  static BoardID& backBoard();
  // The power figure shown on the tab at each position (display only).
  static const std::array<int, kTabs>& BossPowers();
  // The figure as the tab writes it: a whole number without separators.
  static std::string PowerText(int position);
  // Boss `boss` is open once its campaign boss stage (boss x 10 + 9) has a star in mode 0.
  static bool IsBossOpen(int boss);
};
