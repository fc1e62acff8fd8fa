#pragma once
// Device stats and texts: the main and second stat of a device from its type, rank and level;
// its name, level and rank texts; who wears it; and the marks of new devices.
#include <array>
#include <optional>
#include <string>

#include "game/records/devices/Device.h"

class Device_Get_Data {
 public:
  // Entries 0..4: main stat of types 1..5; 5..9: second stat of types 1..5; by rank C..SS.
  static constexpr std::array<std::array<float, 5>, 10> listStatValues = {{
      {3, 5, 7, 8, 9},
      {8, 15, 23, 30, 36},
      {3, 6, 9, 12, 15},
      {5, 8, 11, 13, 15},
      {10, 50, 100, 150, 200},
      {0, 0, 9, 15, 20},
      {0, 0, 3, 6, 8},
      {0, 0, 5, 9, 12},
      {0, 0, 5, 10, 15},
      {0, 0, 10, 20, 30},
  }};
  // Growth per level of the main and the second stat, by type 1..5.
  static constexpr std::array<float, 5> percentByLevels1 = {0.5f, 0.6f, 0.4f, 0.8f, 1};
  static constexpr std::array<float, 5> percentByLevels2 = {0.1f, 0.1f, 0.3f, 0.4f, 0.5f};

  // In percent (type 5's main stat: a share of the start health); 0 outside the tables.
  static float GetStatValue1(const Device& device);
  // 0 for ranks without a second stat.
  static float GetStatValue2(const Device& device);

  // "I" for level 0 to "X" for level 9.
  static std::string GetStringLv(int lv);
  static std::string GetStringRank(int rank);
  static std::string GetStringName(int id);
  static std::string GetStringShortName(int id);
  // "P" + the catalogue position of the ship wearing the device; none when no ship does.
  static std::optional<std::string> GetStringStatus(int instanceId);
  static int GetPlayerUse(int instanceId);

  // "NEW_DEVICE": some device arrived since the device board was last opened.
  static bool IsNewDevice();
  static void SetIsNewDevice(bool value);
  // "IsDeviceNew" + instance: not yet looked at; a worn device loses its mark.
  static bool IsDeviceNew(int instanceId);
  static void SetDeviceNew(int instanceId, bool value);
};
