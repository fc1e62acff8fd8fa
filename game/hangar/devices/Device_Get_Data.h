#pragma once
// The device stat tables, as far as the ship in a stage reads them: a device's main and
// second stat, in percent.
#include "game/hangar/devices/Device_Data.h"

class Device_Get_Data {
 public:
  // Until the stat tables come, every device has none.
  static float GetStatValue1(const Device_Data& device);
  static float GetStatValue2(const Device_Data& device);
};
