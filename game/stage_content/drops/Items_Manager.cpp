/*
 * Keeps the droid cap in run state and hands it out by reference, so a write through the call
 * changes the stored value.
 */
#include "game/stage_content/drops/Items_Manager.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct DropStatics {
  int maxDroidCount = 2;
};
}  // namespace

int& Items_Manager::maxDroidCount() { return foundation::RunState<DropStatics>().maxDroidCount; }
