/*
 * Holds the three request values in one RunState record and hands out references, so an assignment
 * through an accessor changes what later callers read.
 */
#include "game/records/drones_hub/DronesRequest.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct DronesStatics {
  int slotDefault = 0;
  BoardID backBoard = BoardID::BoardHome;
  bool goTrial = false;
};
DronesStatics& Statics() { return foundation::RunState<DronesStatics>(); }
}  // namespace

int& DronesRequest::slotDefault() { return Statics().slotDefault; }
BoardID& DronesRequest::backBoard() { return Statics().backBoard; }
bool& DronesRequest::goTrial() { return Statics().goTrial; }
