#pragma once
// The device's key-value store: 32-bit integers, 32-bit floats and texts by key.
// A write is visible to the next read at once and survives the process being killed
// once the setter returns; writes grouped by a DeviceStoreBatch are saved together
// when the batch ends. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DeviceStore {
 public:
  virtual ~DeviceStore() = default;

  // The stored value, or `valueDefault` when the key is absent or holds another kind.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t valueDefault) const = 0;
  virtual float GetFloat(std::string_view key, float valueDefault) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view valueDefault) const = 0;

  // A key holds one value of one kind; a set of another kind replaces it.
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Called by the frame loop once per frame: writes that could not be saved when they
  // were made (disk full, file locked) are tried again.
  virtual void EndFrame() = 0;
  // On focus loss, pause and quit: as EndFrame, and the saved writes also survive the
  // device losing power.
  virtual void Flush() = 0;

  // The writes between the two calls are saved in one go when the outermost batch ends:
  // after a crash either all of them are there or none, and, as after Flush, what is saved
  // by then also survives the device losing power. Batches nest. Use DeviceStoreBatch.
  virtual void BeginBatch() = 0;
  virtual void EndBatch() = 0;
};

}  // namespace engine
