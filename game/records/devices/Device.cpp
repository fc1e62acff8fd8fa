/*
 * Writes a device as colon-separated text and compares devices by value over the same four fields.
 */
#include "game/records/devices/Device.h"

std::string Device::GetDataString() const {
  return std::to_string(id) + ":" + std::to_string(lv) + ":" + std::to_string(rank) + ":" + std::to_string(instanceId);
}

bool Device::IsEqual(const Device* other) const {
  // Null is equal to no device.
  return other && other->id == id && other->lv == lv && other->rank == rank && other->instanceId == instanceId;
}
