#pragma once
// What the loop asks of the ship at fixed moments, in one place. The ship steers by the input
// script's drags and fires on its own; a death is a killing hit through the ship's adapter
// (as an enemy's last hit lands, past the invincibility after a revive), and a coin pick-up
// is counted into the run as the ship's pick-up counts it.
namespace loop_e2e {

// The running stage's ship takes a killing hit; false when the stage has no ship.
bool ShipDies();
// The ship picks up `coins` coins.
void ShipPicksUpCoins(int coins);

}  // namespace loop_e2e
