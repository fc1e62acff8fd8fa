#pragma once
// Fitting devices to a ship's four slots as the device board does, each change saved at once.
// A device sits in at most one slot of one ship; only devices in the inventory are fitted.
namespace DeviceFitting {

// Into the ship's first empty slot (a second tap on an unworn device); false when the ship has
// none or the device is not owned.
bool FitInFirstEmptySlot(int shipId, int instanceId);
// Into `slot`, replacing what it held; the device first leaves the ship that wears it.
bool FitInSlot(int shipId, int slot, int instanceId);
// Out of every slot of the ship.
void TakeOff(int shipId, int instanceId);

}  // namespace DeviceFitting
