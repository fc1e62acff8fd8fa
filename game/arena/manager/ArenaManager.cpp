/*
 * Holds the current map index in per-run state, starting at 0, and hands out a reference, so
 * callers read and write the same value.
 */
#include "game/arena/manager/ArenaManager.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct ArenaStatics {
  int rankMapsIndex = 0;
};
}  // namespace

int& ArenaManager::RankMapsIndex() { return foundation::RunState<ArenaStatics>().rankMapsIndex; }
