#pragma once
// Where the own profile board's Back leads: a caller (the settings board) sets it before it
// opens the board; Back uses it once and resets it to the home board.
#include "game/foundation/debug/RunState.h"
#include "game/ui/boards/BoardID.h"

namespace UserProfileRoute {

struct Back {
  BoardID board = BoardID::BoardHome;
};

inline BoardID& backBoard() { return foundation::RunState<Back>().board; }

}  // namespace UserProfileRoute
