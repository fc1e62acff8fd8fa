#pragma once
// What the boards that open the device board hand it, and the device icons every device board
// and the hangar's slots draw.
#include <map>

#include "engine/render/Sprite.h"
#include "game/ui/boards/BoardID.h"

class Board_Devices {
 public:
  // The board its Back opens: the home board, or the hangar when a slot opened it.
  static BoardID& backBoard();
  // The ship to show first (0: none asked for) and the slot whose device comes up selected.
  static int& idPlayer();
  static int& indexDeviceUse();
  // Every sprite listed in "Datas/Device", keyed by its name read as a device identifier.
  static std::map<int, engine::Sprite> LoadDeviceIcons();
};
