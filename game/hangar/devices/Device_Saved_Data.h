#pragma once
// The device inventory, as far as the ship in a stage reads it.
#include <optional>

#include "game/hangar/devices/Device_Data.h"

class Device_Saved_Data {
 public:
  // The owned device of that instance id; none until the device inventory comes.
  static std::optional<Device_Data> GetDevice(int instanceId);
};
