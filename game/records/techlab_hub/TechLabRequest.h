#pragma once
// What other boards ask of the tech lab before they open it: the board its Back opens
// (BoardHome after each Back). `Board_TechLab` publishes it as its static.
#include "engine/core/Component.h"
#include "game/ui/boards/BoardID.h"

namespace TechLabRequest {

BoardID& backBoard();

// Opens the tech lab (BoardUpgrades, Single) from `from`, whose Back returns to `back`.
void Open(const engine::Component& from, BoardID back);

}  // namespace TechLabRequest
