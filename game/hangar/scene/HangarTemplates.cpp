/*
 * Registers the hangar's templates, which must happen before a board is loaded by path.
 */
#include "game/hangar/scene/HangarTemplates.h"

#include "game/hangar/models/ShipModel.h"

void RegisterHangarTemplates() {
  ShipModel::RegisterTemplates();
  HangarTemplates::RegisterShipBoard();
  HangarTemplates::RegisterDeviceBoards();
  HangarTemplates::RegisterTrialPopups();
}
