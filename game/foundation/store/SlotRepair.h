#pragma once
// After a restore the stored ship and drone slots may name ones this device has not unlocked
// (another build's catalogue, or a damaged record): each such slot takes an unlocked one.

// Slot 0, then slot 1: a locked ship gives way to the first active unlocked ship not in the other
// slot; with none, the slot stays.
void RepairShipSlots();
// Slot 0, then slot 1: a locked drone gives way to the first unlocked drone not yet taken, or to
// no drone (0).
void RepairDroneSlots();
