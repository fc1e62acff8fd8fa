/*
 * Changes which devices a ship wears by reading its slots, editing that copy and writing it back
 * through SetPlayerDevices. An empty slot holds -1. Both fitting functions check everything before
 * the first write, so a refused call changes nothing.
 */
#include "game/records/devices/DeviceFitting.h"

#include <algorithm>

#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"

namespace DeviceFitting {
namespace {
using Slots = Player_Device_Saved_Datas::Slots;
bool Owned(int instanceId) { return instanceId >= 0 && Device_Saved_Data::GetDevice(instanceId) != nullptr; }
}  // namespace

bool FitInFirstEmptySlot(int shipId, int instanceId) {
  // Refusing a worn device keeps it from sitting in two slots; moving one is left to FitInSlot.
  if (!Owned(instanceId) || Device_Saved_Data::IsInUse(instanceId)) return false;
  Slots slots = Player_Device_Saved_Datas::GetPlayerDevices(shipId);
  const auto empty = std::find(slots.begin(), slots.end(), -1);
  if (empty == slots.end()) return false;
  *empty = instanceId;
  Player_Device_Saved_Datas::SetPlayerDevices(shipId, slots);
  return true;
}

bool FitInSlot(int shipId, int slot, int instanceId) {
  if (!Owned(instanceId) || slot < 0 || slot >= Player_Device_Saved_Datas::kSlots) return false;
  const int wearer = Device_Saved_Data::GetPlayerUse(instanceId);
  // Must come before the slots are read, since the wearer may be this same ship. Moving device 5
  // from slot 0 to slot 2 first saves slot 0 as -1; a copy read earlier would write 5 back into
  // both.
  if (wearer != -1) TakeOff(wearer, instanceId);
  Slots slots = Player_Device_Saved_Datas::GetPlayerDevices(shipId);
  slots[static_cast<std::size_t>(slot)] = instanceId;
  Player_Device_Saved_Datas::SetPlayerDevices(shipId, slots);
  return true;
}

void TakeOff(int shipId, int instanceId) {
  Slots slots = Player_Device_Saved_Datas::GetPlayerDevices(shipId);
  // A device the ship does not wear changes no slot, but the slots are still written back.
  std::replace(slots.begin(), slots.end(), instanceId, -1);
  Player_Device_Saved_Datas::SetPlayerDevices(shipId, slots);
}

}  // namespace DeviceFitting
