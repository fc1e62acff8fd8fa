#pragma once
// What the loop asks of the ship, in one place. Until the ship is in the stage, the steering
// drags reach only the stage's touch control, a death is the ship's death notice posted on the
// stage's bus, as the ship posts it when its health is gone, and a coin pick-up is counted into
// the run as the ship's pick-up counts it.
namespace loop_e2e {

// The ship of the running stage dies.
void ShipDies();
// The ship picks up `coins` coins.
void ShipPicksUpCoins(int coins);

}  // namespace loop_e2e
