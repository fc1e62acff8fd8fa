#pragma once
// The energy shop's statics, as the boards that open it and the shop board read them.
#include "game/ui/boards/BoardID.h"

class Board_ShopEnergy {
 public:
  // The board the energy shop was opened over, where the shop board returns to from it.
  static BoardID& backBoard();
  // The gems a premium member receives in place of energy: energy × 30 / 50, truncated; -1 for
  // anybody else.
  static int GetExchangeGemsFromEnergy(int energy);
};
