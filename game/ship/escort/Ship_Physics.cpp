/*
 * Makes three towers static and switches the listed hit boxes together, skipping empty entries.
 */
#include "game/ship/escort/Ship_Physics.h"

Ship_Physics::Ship_Physics() : EscortContact({30015, 30016, 30029}) {}

void Ship_Physics::ActiveCollider(bool active) {
  for (const auto& box : allHitBoxes)
    if (box) box->SetEnabled(active);
}
