#pragma once
// The classic battle pass as the campaign map reads it: whether its season is open, whether
// the season's 14 days are over, and the board its Back returns to. The pass's board, levels
// and rewards come with the battle passes.
#include "game/ui/boards/BoardID.h"

class Board_BattlePass {
 public:
  static constexpr double timeToReset = 1209600;  // a season, in seconds

  // "IsSeasonOpen", default 1.
  static bool IsSeasonOpen();
  // The season clock "TIME_RESET_BATTLEPASS" is a season old; stamped now when unset.
  static bool IsTimeSpecExpired();
  static BoardID& backBoard();
};
