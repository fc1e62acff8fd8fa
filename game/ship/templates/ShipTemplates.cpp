#include "game/ship/templates/ShipTemplates.h"

namespace ShipTemplates {

void RegisterShipTemplates() {
  RegisterShipRoot();
  RegisterShipBodies();
  RegisterPlasmaBeams();
  RegisterShipEffects();
}

}  // namespace ShipTemplates
