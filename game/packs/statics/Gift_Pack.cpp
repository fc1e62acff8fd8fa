/*
 * Holds the starter ship's id in RunState, 10003 until a caller writes through the returned
 * reference.
 */
#include "game/packs/statics/Gift_Pack.h"

#include "game/foundation/debug/RunState.h"

namespace {

struct GiftPackStatics {
  int idShipStarter = 10003;
};

}  // namespace

int& Gift_Pack::idShipStarter() { return foundation::RunState<GiftPackStatics>().idShipStarter; }
