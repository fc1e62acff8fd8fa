/*
 * Swaps locked ships and drones out of the two slots, reading and writing through the current
 * ProgressHooks. Both repairs visit slot 0 before slot 1 and remember the ids settled so far, so a
 * replacement for slot 1 never repeats what slot 0 ended up with.
 */
#include "game/foundation/store/SlotRepair.h"

#include <algorithm>
#include <vector>

#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/store/ProgressHooks.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void RepairShipSlots() {
  const ProgressHooks& hooks = ProgressHooks::Current();
  std::vector<int> taken;
  for (int slot = 0; slot < 2; ++slot) {
    const int used = hooks.GetPlayerUsed(slot);
    if (hooks.IsPlayerUnlocked(used)) {
      taken.push_back(used);
      continue;
    }
    for (int id : hooks.GetListAllIdPlayerActived()) {
      if (!hooks.IsPlayerUnlocked(id) || Contains(taken, id)) continue;
      // Slot 1 is not visited yet, so its ship is not in `taken`. With slots 9 (locked) and 3, and
      // ships 3 and 5 active and unlocked, slot 0 passes over 3 and takes 5.
      if (slot == 0 && id == hooks.GetPlayerUsed(1)) continue;
      taken.push_back(id);
      hooks.SetPlayerUsed(slot, id);
      break;
    }
  }
}

void RepairDroneSlots() {
  const ProgressHooks& hooks = ProgressHooks::Current();
  std::vector<int> taken;
  for (int slot = 0; slot < 2; ++slot) {
    const int used = hooks.GetDroneUsed(slot);
    if (hooks.IsDroneUnlocked(used)) {
      taken.push_back(used);
      continue;
    }
    int chosen = 0;
    for (int id = ProgressCounts::FirstDroneId; id < ProgressCounts::FirstDroneId + ProgressCounts::CountDrones; ++id) {
      if (hooks.IsDroneUnlocked(id) && !Contains(taken, id)) {
        chosen = id;
        break;
      }
    }
    if (chosen != 0) taken.push_back(chosen);
    // Runs even when the search found nothing, so a locked id does not stay in the slot.
    hooks.SetDroneUsed(slot, chosen);
  }
}
