#pragma once
// Groups the device-store writes made while it lives into one save: a restore or another
// bulk change is kept whole or not at all, and costs one commit instead of one per key.
//
//   {
//     DeviceStoreBatch batch(store);
//     for (const auto& [key, value] : record) store.SetInt(key, value);
//   }  // saved here
#include "engine/services/store/DeviceStore.h"

namespace engine {

class DeviceStoreBatch {
 public:
  explicit DeviceStoreBatch(DeviceStore& store) : store_(store) { store_.BeginBatch(); }
  ~DeviceStoreBatch() { store_.EndBatch(); }
  DeviceStoreBatch(const DeviceStoreBatch&) = delete;
  DeviceStoreBatch& operator=(const DeviceStoreBatch&) = delete;

 private:
  DeviceStore& store_;
};

}  // namespace engine
