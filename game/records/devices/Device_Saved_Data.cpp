/*
 * Keeps the device inventory as a cached map over its stored text. Loaded fills the cache on first
 * use, and GetAllDevices also trims it and saves it on each call. AddDevice and RemoveDevice
 * change the cached map, so their callers finish with Backup. RefreshDatas drops the cache, and
 * the next use reads the store again. The fitted slots are stored separately and are cleared here
 * whenever their device is gone.
 */
#include "game/records/devices/Device_Saved_Data.h"

#include <algorithm>
#include <optional>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MiddlePivotSort.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace {

// An empty `allDevices` means not loaded, which differs from a loaded inventory without devices.
// `strDatas` starts as the starter text and so becomes the default when nothing is stored.
struct InventoryState {
  std::optional<DeviceText::Inventory> allDevices;
  std::string strDatas = Device_Saved_Data::kStarterText;
};
InventoryState& State() { return foundation::RunState<InventoryState>(); }

void Log(const std::string& text) { Morvix::Utility::Debug::Log(text); }

// Loads the cache when absent; slots naming a device the store no longer holds are emptied.
DeviceText::Inventory& Loaded() {
  InventoryState& state = State();
  if (!state.allDevices) {
    state.strDatas = PlayerPreferences::GetString(Device_Saved_Data::key, state.strDatas);
    state.allDevices = DeviceText::Read(state.strDatas);
    const DeviceText::Inventory& devices = *state.allDevices;
    // Must follow the read, as it keeps only slots whose device is in the new map.
    Player_Device_Saved_Datas::ClearSlots([&devices](int instanceId) { return !devices.contains(instanceId); });
  }
  return *state.allDevices;
}

// The cloud snapshot carries the inventory's current text, and a restore makes the next use
// read the restored one.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.RefreshDevices = &Device_Saved_Data::RefreshDatas;
  hooks.ProvideString(Device_Saved_Data::key, []() -> std::optional<std::string> {
    // Called for its effect: it loads if needed, trims and saves, so the text returned next
    // includes changes not yet backed up.
    Device_Saved_Data::GetAllDevices();
    return Device_Saved_Data::strDatas();
  });
}
// Nothing reads this constant; its initialiser is there to register the hooks.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

// The reference is to the cache itself, so don't hold it across RefreshDatas. Trimming happens on
// each call, not just after a load.
const DeviceText::Inventory& Device_Saved_Data::GetAllDevices() {
  const DeviceText::Inventory& devices = Loaded();
  CheckRemoveDevices();
  return devices;
}

DeviceText::Inventory Device_Saved_Data::GetAllDevices(std::string_view text) { return DeviceText::Read(text); }

DevicePtr Device_Saved_Data::GetDevice(int instanceId) {
  // Goes through GetAllDevices only for the first load, so a lookup in the middle of a change
  // doesn't trim or save.
  if (!State().allDevices) GetAllDevices();
  const DeviceText::Inventory& devices = *State().allDevices;
  const auto found = devices.find(instanceId);
  return found == devices.end() ? nullptr : found->second;
}

// The map shares the caller's device, and a new identifier is written into that object. The limit
// of 500 isn't checked here but at the next trim. The marks of new devices go to the preferences
// at once, before any Backup.
void Device_Saved_Data::AddDevice(const DevicePtr& device, bool newInstanceId) {
  if (!State().allDevices) GetAllDevices();
  DeviceText::Inventory& devices = *State().allDevices;
  if (newInstanceId) {
    device->instanceId = GetNewInstanceId();
    Log("NEW DEVICE:" + std::to_string(device->instanceId));
  }
  if (devices.contains(device->instanceId)) {
    Log("Get new instanceId not work!");
    return;
  }
  Log("NEW DEVICE SET NEW:" + std::to_string(device->instanceId));
  devices.emplace(device->instanceId, device);
  Device_Get_Data::SetDeviceNew(device->instanceId, true);
  Device_Get_Data::SetIsNewDevice(true);
}

void Device_Saved_Data::RemoveDevice(const Device& device) {
  if (!State().allDevices) GetAllDevices();
  if (State().allDevices->erase(device.instanceId) == 0) {
    Log("Not found to remove device!");
    return;
  }
  const int gone = device.instanceId;
  // The identifier is free from now on and may go to the next device added, which would appear
  // fitted if a slot still named it.
  Player_Device_Saved_Datas::ClearSlots([gone](int instanceId) { return instanceId == gone; });
}

// Without a loaded cache the last known text is written again.
void Device_Saved_Data::Backup() {
  InventoryState& state = State();
  state.strDatas = state.allDevices ? DeviceText::Write(*state.allDevices) : state.strDatas;
  PlayerPreferences::SetString(key, state.strDatas);
}

void Device_Saved_Data::RefreshDatas() { State().allDevices.reset(); }

// Among n devices either one of 0 to n - 1 is free or all are taken and n is free. Identifiers 0,
// 1 and 3 give 2; 0 to 3 give 4.
int Device_Saved_Data::GetNewInstanceId() {
  if (!State().allDevices) return -1;
  const DeviceText::Inventory& devices = *State().allDevices;
  const int count = static_cast<int>(devices.size());
  for (int i = 0; i < count; ++i)
    if (!devices.contains(i)) return i;
  return count;
}

// Uses Loaded, not GetAllDevices: the trim inside GetAllDevices builds its list here, so calling
// that would recurse without end.
std::vector<DevicePtr> Device_Saved_Data::GetListSortDefault() {
  const DeviceText::Inventory& devices = Loaded();
  std::vector<DevicePtr> sorted;
  for (int rank = DeviceText::kRanks - 1; rank >= 0; --rank) {
    std::vector<DevicePtr> ofRank;
    for (const auto& [instanceId, device] : devices)
      if (device->rank == rank) ofRank.push_back(device);
    // The bounds are inclusive, so a rank without devices passes 0 and -1.
    SortByMiddlePivot(ofRank, 0, static_cast<int>(ofRank.size()) - 1, [](const DevicePtr& d) { return d->lv; });
    sorted.insert(sorted.end(), ofRank.begin(), ofRank.end());
  }
  return sorted;
}

// `typeIndex` counts from 0, so 3 selects type 4, and it matters only for ByType. `onlyNotInUse`
// applies on top of the filter; together with InUse it leaves nothing.
std::vector<DevicePtr> Device_Saved_Data::GetListDevices(FilterType filter, int typeIndex, bool onlyNotInUse) {
  std::vector<DevicePtr> list = GetListSortDefault();
  auto drop = [&list](auto&& test) { std::erase_if(list, test); };
  switch (filter) {
    case FilterType::NotUse: drop([](const DevicePtr& d) { return IsInUse(d->instanceId); }); break;
    case FilterType::InUse: drop([](const DevicePtr& d) { return !IsInUse(d->instanceId); }); break;
    case FilterType::ByType: drop([typeIndex](const DevicePtr& d) { return d->type() != typeIndex + 1; }); break;
    case FilterType::All: break;
  }
  if (onlyNotInUse) drop([](const DevicePtr& d) { return IsInUse(d->instanceId); });
  return list;
}

// With 503 devices the excess is 3. Ranks are visited from the lowest, and the list has levels
// ascending within a rank, so the weakest go first. Worn devices are passed over, so more than 500
// stay if too few are unworn. The loop walks a separate list, which lets it erase from the map.
void Device_Saved_Data::CheckRemoveDevices() {
  const std::vector<DevicePtr> list = GetListDevices(FilterType::All, -1, false);
  int excess = static_cast<int>(list.size()) - kMaxDevices;
  DeviceText::Inventory& devices = *State().allDevices;
  for (int rank = 0; rank < DeviceText::kRanks && excess >= 1; ++rank)
    for (const DevicePtr& device : list)
      if (excess >= 1 && device->rank == rank && !IsInUse(device->instanceId)) {
        devices.erase(device->instanceId);
        --excess;
      }
  // Saves even when nothing was trimmed; this is how a first load stores the starter devices and a
  // cleaned-up text.
  Backup();
}

// Reads the slots of each ship in turn until one matches, so a call costs a pass over the
// catalogue.
int Device_Saved_Data::GetPlayerUse(int instanceId) {
  for (int ship = 0; ship < static_cast<int>(Player_Get_Datas::listAllPlayers().size()); ++ship) {
    const int shipId = Data_Players::kFirstId + ship;
    const Player_Device_Saved_Datas::Slots slots = Player_Device_Saved_Datas::GetPlayerDevices(shipId);
    if (std::find(slots.begin(), slots.end(), instanceId) != slots.end()) return shipId;
  }
  return -1;
}

bool Device_Saved_Data::IsInUse(int instanceId) { return GetPlayerUse(instanceId) != -1; }

const std::string& Device_Saved_Data::strDatas() { return State().strDatas; }
