#pragma once
// The ship-trial notices as the boards that show them use them: a ship lent by a reward
// (Popup_TryShip) and the trials that ended since the last look (Popup_TrialExpried, checked
// by the campaign map). Each notice is made from its template once, under the board that shows
// it; confirming either opens the hangar on the ship, and closing it forgets the ship.
#include "engine/core/Component.h"
#include "game/hangar/trials/ShipTrial.h"

namespace TrialNotices {

// Lends a ship for `seconds`, as the rewards that lend one do (nothing when no ship can be
// lent), and tells so. The trial lent, ID -1 when none.
ShipTrial LendShip(engine::Component& board, double seconds);
// Ends every ship trial whose time is up, giving the hangar slots back, and tells of the last
// one. True when a notice shows.
bool ShowEnded(engine::Component& board);

}  // namespace TrialNotices
