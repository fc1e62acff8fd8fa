#pragma once
// The device store over an SQLite file in the data directory. Every value is also
// held in memory, so reads never touch the file; each frame's writes are committed
// together in one transaction when the frame ends.
#include <filesystem>

#include "engine/services/store/DeviceStore.h"
#include "engine/services/store/StoreChanges.h"
#include "engine/services/store/StoreDatabase.h"

namespace engine {

class SqliteDeviceStore final : public DeviceStore {
 public:
  static constexpr const char* kFileName = "DeviceStore.sqlite";

  // The folder is made when missing. A store file that cannot be opened or is damaged
  // is reported and kept beside the fresh one.
  explicit SqliteDeviceStore(const std::filesystem::path& dataDirectory);
  ~SqliteDeviceStore() override;  // flushes

  std::int32_t GetInt(std::string_view key, std::int32_t valueDefault) const override;
  float GetFloat(std::string_view key, float valueDefault) const override;
  std::string GetString(std::string_view key, std::string_view valueDefault) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // A frame whose writes cannot be committed (disk full, file locked) keeps them and
  // tries again at the next frame.
  void EndFrame() override;
  void Flush() override;

 private:
  template <class T>
  T Get(std::string_view key, T valueDefault) const;
  void Set(std::string_view key, StoreValue value);

  StoreDatabase database_;
  StoreValues values_;
  StoreChanges pending_;
  bool commitFailing_ = false;
};

}  // namespace engine
