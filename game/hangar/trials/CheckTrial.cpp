/*
 * Polls the ship and the drone in each of the two slots and ends their trials. OnEnable ends those
 * already over and turns polling on if one is still running; Update does nothing without that
 * flag. Endings here pass through Ended.
 */
#include "game/hangar/trials/CheckTrial.h"

#include "game/foundation/debug/RunState.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

struct Watch {
  std::function<void()> resetEvent;
  bool isChecking = false;
};
Watch& State() { return foundation::RunState<Watch>(); }

bool Owned(int id) {
  return ShipTrial::IsDrone(id) ? Drone_Saved_Datas::IsDroneUnlocked(id) : Player_Saved_Datas::IsPlayerUnlocked(id);
}

// The event runs after EndTrial, so its listener sees the slots already given back. It is optional
// and empty at first.
void Ended(int id) {
  ShipTrial::EndTrial(id);
  if (State().resetEvent) State().resetEvent();
}

template <typename Visit>
void ForEachSlot(Visit visit) {
  for (int slot = 0; slot < 2; ++slot) {
    visit(slot, Player_Saved_Datas::GetPlayerUsed(slot));
    visit(slot, Drone_Saved_Datas::GetDroneUsed(slot));
  }
}

}  // namespace

std::function<void()>& CheckTrial::resetEvent() { return State().resetEvent; }
bool& CheckTrial::isChecking() { return State().isChecking; }

void CheckTrial::OnEnable() {
  isChecking() = false;
  ForEachSlot([](int /*slot*/, int id) {
    if (ShipTrial::IsTrialRunning(id)) isChecking() = true;
    else if (ShipTrial::IsTrialExpried(id)) Ended(id);
  });
}

void CheckTrial::Update() {
  if (!isChecking()) return;
  ForEachSlot([](int slot, int id) { CheckResetTrial(slot, id, false); });
}

void CheckTrial::CheckResetTrial(int /*slot*/, int id, bool force) {
  if (!ShipTrial::IsOnTrial(id)) return;
  // An unowned item keeps its trial while time is left, unless forced; an owned one ends at once.
  if (!Owned(id) && !force && !ShipTrial::IsTrialExpried(id)) return;
  Ended(id);
  isChecking() = false;
}
