/*
 * Runs the part registrations in one call; it must come before anything loads these paths.
 */
#include "game/ship/templates/ShipTemplates.h"

namespace ShipTemplates {

void RegisterShipTemplates() {
  RegisterShipRoot();
  RegisterShipBodies();
  RegisterDroneBodies();
  RegisterDroidBodies();
  RegisterSkillObjects();
  RegisterPlasmaBeams();
  RegisterShipEffects();
  RegisterTalentObjects();
  RegisterEscortObjects();
}

}  // namespace ShipTemplates
