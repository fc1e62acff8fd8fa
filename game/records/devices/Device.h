#pragma once
// One device: its identifier (type x 1000 + 11 + rank), level 0..9, rank 0..4 (C..SS) and
// instance identifier within the inventory (-1 until it is added). Shared by reference
// between the inventory, lists and boards.
#include <memory>
#include <string>

class Device {
 public:
  int id = 0;
  int lv = 0;
  int rank = 0;
  int instanceId = -1;

  Device() = default;
  Device(int id, int lv, int rank, int instanceId) : id(id), lv(lv), rank(rank), instanceId(instanceId) {}

  int type() const { return id / 1000; }
  // "id:lv:rank:instanceId".
  std::string GetDataString() const;
  bool IsEqual(const Device* other) const;
  // The identifier of a device of `type` and `rank`.
  static int IdOf(int type, int rank) { return type * 1000 + 11 + rank; }
};

using DevicePtr = std::shared_ptr<Device>;
