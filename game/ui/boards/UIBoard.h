#pragma once
// One entry of a scene's board list: the template in "Boards/" that belongs to an identifier.
#include <string>

#include "game/ui/boards/BoardID.h"

struct UIBoard {
  BoardID id = BoardID::None;
  std::string boardName;
};
