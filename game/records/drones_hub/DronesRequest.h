#pragma once
// What other boards ask of the drone hangar before they open it: the wingman slot whose drone
// its next showing selects (-1 keeps the selection) and the board its Back opens. The home
// board's drone-slot buttons set the slot; a drone trial sets `goTrial` (select the drone on
// trial); `Board_Drones` publishes them as its statics.
#include "game/ui/boards/BoardID.h"

namespace DronesRequest {
int& slotDefault();
BoardID& backBoard();
bool& goTrial();
}  // namespace DronesRequest
