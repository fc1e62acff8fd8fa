#include "game/ship/templates/ShipTemplates.h"

namespace ShipTemplates {

void RegisterShipTemplates() {
  RegisterShipRoot();
  RegisterShipBodies();
  RegisterDroneBodies();
  RegisterPlasmaBeams();
  RegisterShipEffects();
}

}  // namespace ShipTemplates
