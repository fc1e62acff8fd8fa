/*
 * Finds no device for any instance id, so callers must handle the empty result.
 */
#include "game/hangar/devices/Device_Saved_Data.h"

std::optional<Device_Data> Device_Saved_Data::GetDevice(int /*instanceId*/) { return std::nullopt; }
