#pragma once
// What other boards ask of the drone hangar before they open it: the wingman slot whose drone
// its next showing selects (-1 keeps the selection) and the board its Back opens. The home
// board's drone-slot buttons set the slot; a drone trial sets `goTrial` (select the drone on
// trial); `Board_Drones` publishes them as its statics.
#include "game/ui/boards/BoardID.h"

namespace DronesRequest {
// The text keys naming the wingman slots by their side of the ship, slot 0 first.
inline constexpr const char* kSlotKeys[2] = {"txt_drone_left", "txt_drone_right"};
int& slotDefault();
BoardID& backBoard();
bool& goTrial();
}  // namespace DronesRequest
