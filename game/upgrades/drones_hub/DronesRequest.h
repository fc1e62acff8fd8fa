#pragma once
// What other boards ask of the drone hangar before they open it: the wingman slot whose drone
// its next showing selects (-1 keeps the selection) and the board its Back opens. The home
// board's drone-slot buttons set the slot; `Board_Drones` publishes both as its statics.
#include "game/ui/boards/BoardID.h"

namespace DronesRequest {
int& slotDefault();
BoardID& backBoard();
}  // namespace DronesRequest
