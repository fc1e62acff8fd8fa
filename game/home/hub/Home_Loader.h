#pragma once
// The home scene's loader; here only the board it opens first, which the scene before it
// may set (the hangar after a try-out, the map after a campaign stage).
#include "game/ui/boards/BoardID.h"

class Home_Loader {
 public:
  static BoardID& defaultBoard();
};
