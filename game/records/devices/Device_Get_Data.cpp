/*
 * Works out a device's stats from the tables and its level, and builds its name, level, rank and
 * wearer texts. A stat is its table entry plus a growth step per level, with lookups guarded
 * against types and ranks outside the tables. The marks of new devices are kept in the
 * preferences, apart from the inventory text, and who wears a device is asked of
 * Device_Saved_Data.
 */
#include "game/records/devices/Device_Get_Data.h"

#include <algorithm>

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace {

// The type whose main stat is divided by 100 to give a share, not a percentage.
constexpr int kRegenType = 5;

// The table entry of a device, none when its type or rank lies outside the tables.
std::optional<float> Entry(int row, int rank) {
  if (row < 0 || row >= static_cast<int>(Device_Get_Data::listStatValues.size()) || rank < 0 ||
      rank >= DeviceText::kRanks)
    return std::nullopt;
  return Device_Get_Data::listStatValues[static_cast<std::size_t>(row)][static_cast<std::size_t>(rank)];
}

bool KnownType(int type) { return type >= 1 && type <= DeviceText::kTypes; }
// Level 0 already counts one growth step and level 9 counts ten.
float Levels(const Device& device) { return static_cast<float>(std::clamp(device.lv, 0, DeviceText::kMaxLevel) + 1); }

std::string Text(const char* key, int type) { return language::LanguageManager::GetText(key + std::to_string(type)); }

}  // namespace

// Type 2 at rank 4 and level 9 gives 36 + 0.6 * 10 = 42. Type 5 at rank 0 and level 0 gives (10 +
// 1) / 100 = 0.11.
float Device_Get_Data::GetStatValue1(const Device& device) {
  const int type = device.type();
  const std::optional<float> base = Entry(type - 1, device.rank);
  // The table entry alone doesn't prove the type: type 6 would find row 5, a second stat, and then
  // index past the five growth steps.
  if (!KnownType(type) || !base) return 0;
  const float value = *base + percentByLevels1[static_cast<std::size_t>(type - 1)] * Levels(device);
  return type == kRegenType ? value / 100 : value;
}

float Device_Get_Data::GetStatValue2(const Device& device) {
  const int type = device.type();
  const std::optional<float> base = Entry(type + 4, device.rank);
  // A zero entry means the rank has no second stat. Without this check the growth alone would give
  // it one. Type 0 would reach row 4 here, so the type is checked too.
  if (!KnownType(type) || !base || *base == 0) return 0;
  return *base + percentByLevels2[static_cast<std::size_t>(type - 1)] * Levels(device);
}

std::string Device_Get_Data::GetStringLv(int lv) {
  return MyLibrary::ToRoman(std::clamp(lv, 0, DeviceText::kMaxLevel) + 1).value_or("");
}

std::string Device_Get_Data::GetStringRank(int rank) {
  return Player_Get_Datas::listRankStrings[static_cast<std::size_t>(std::clamp(rank, 0, DeviceText::kRanks - 1))];
}

std::string Device_Get_Data::GetStringName(int id) { return Text("txt_device_name_", id / 1000); }
std::string Device_Get_Data::GetStringShortName(int id) { return Text("txt_device_shortname_", id / 1000); }

// Counts from 1, so the first ship of the catalogue gives "P1".
std::optional<std::string> Device_Get_Data::GetStringStatus(int instanceId) {
  const int ship = GetPlayerUse(instanceId);
  if (ship == -1) return std::nullopt;
  return "P" + std::to_string(ship - Data_Players::kFirstId + 1);
}

int Device_Get_Data::GetPlayerUse(int instanceId) { return Device_Saved_Data::GetPlayerUse(instanceId); }

bool Device_Get_Data::IsNewDevice() { return PlayerPreferences::GetInt("NEW_DEVICE", 1) == 1; }
void Device_Get_Data::SetIsNewDevice(bool value) { PlayerPreferences::SetInt("NEW_DEVICE", value ? 1 : 0); }

// Asking can write: a worn device has its mark cleared in the preferences, so it stays cleared
// after the device is taken off. A device without a stored mark counts as new.
bool Device_Get_Data::IsDeviceNew(int instanceId) {
  if (Device_Saved_Data::IsInUse(instanceId)) {
    SetDeviceNew(instanceId, false);
    return false;
  }
  return PlayerPreferences::GetInt("IsDeviceNew" + std::to_string(instanceId), 1) == 1;
}

void Device_Get_Data::SetDeviceNew(int instanceId, bool value) {
  PlayerPreferences::SetInt("IsDeviceNew" + std::to_string(instanceId), value ? 1 : 0);
}
