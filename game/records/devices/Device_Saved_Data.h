#pragma once
// The device inventory: a map from instance identifier to device, cached from the device
// store's "DATA_DEVICES" (DeviceText.h) on first use. Changes touch only the cache until the
// caller saves with Backup; every load trims the inventory and saves it back.
#include <string>
#include <vector>

#include "game/records/devices/DeviceText.h"

enum class FilterType { All = 0, NotUse = 1, InUse = 2, ByType = 3 };

class Device_Saved_Data {
 public:
  static constexpr const char* key = "DATA_DEVICES";
  static constexpr const char* kStarterText = "1011:0:0:0#2011:0:0:1#3011:0:0:2#";
  static constexpr int DeviceLevelDefault = 0;
  static constexpr int kMaxDevices = 500;

  // The cached inventory, loaded first when absent; trims and saves.
  static const DeviceText::Inventory& GetAllDevices();
  // A new inventory read from `text` (another player's profile, a snapshot): nothing cached or
  // saved.
  static DeviceText::Inventory GetAllDevices(std::string_view text);
  // None for an unknown instance identifier.
  static DevicePtr GetDevice(int instanceId);
  // Adds the device, with the lowest free instance identifier when `newInstanceId`, and marks
  // it new; a device whose instance identifier is taken is dropped.
  static void AddDevice(const DevicePtr& device, bool newInstanceId);
  // Removes the device and empties the slots that wore it.
  static void RemoveDevice(const Device& device);
  static void Backup();
  // Forgets the cache, so that the next use reads the store again (after a restore).
  static void RefreshDatas();
  // The lowest instance identifier not in use; -1 while the inventory is not loaded.
  static int GetNewInstanceId();
  // Ranks SS down to C, levels ascending within a rank.
  static std::vector<DevicePtr> GetListSortDefault();
  static std::vector<DevicePtr> GetListDevices(FilterType filter, int typeIndex, bool onlyNotInUse);
  // Trims to 500 devices, the lowest ranks and levels first, never a worn device; saves.
  static void CheckRemoveDevices();
  // The first ship (catalogue order) whose slots hold the device; -1 when none.
  static int GetPlayerUse(int instanceId);
  static bool IsInUse(int instanceId);
  static int GetDeviceLevelMax() { return DeviceText::kMaxLevel; }
  // The last text read from or written to the store.
  static const std::string& strDatas();
};
