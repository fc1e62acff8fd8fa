/*
 * Holds the slot number, 0 at first, which callers read and write by reference.
 */
#include "game/hangar/ships/Board_Players.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct HangarStatics {
  int slotDefault = 0;
};
}  // namespace

int& Board_Players::slotDefault() { return foundation::RunState<HangarStatics>().slotDefault; }
