#pragma once
// The device store over an SQLite file in the data directory. Every value is also
// held in memory, so reads never touch the file. Each write is committed before its
// setter returns (WAL without a sync: it survives the process, a checkpoint makes it
// survive power loss); the writes of a batch are committed in one transaction, and the
// outermost batch's end is a checkpoint. Changes still unsaved when the store closes are
// counted and reported.
#include <filesystem>

#include "engine/services/store/DeviceStore.h"
#include "engine/services/store/StoreChanges.h"
#include "engine/services/store/StoreDatabase.h"

namespace engine {

class SqliteDeviceStore final : public DeviceStore {
 public:
  static constexpr const char* kFileName = "DeviceStore.sqlite";

  // The folder is made when missing. A damaged store file is reported and kept beside the
  // fresh one; a healthy one that cannot be written is reported and read, and this run's
  // changes stay in memory (see StoreDatabase).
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
  // Writes that cannot be committed (disk full, file locked) are reported once, kept,
  // and tried again with the next write and at every frame end.
  void EndFrame() override;
  void Flush() override;
  void BeginBatch() override;
  void EndBatch() override;

 private:
  template <class T>
  T Get(std::string_view key, T valueDefault) const;
  void Set(std::string_view key, StoreValue value);
  // Commits what is pending, unless a batch is open.
  void Save();

  StoreDatabase database_;
  StoreValues values_;
  StoreChanges pending_;
  int openBatches_ = 0;
  bool commitFailing_ = false;
  std::string lastProblem_;  // why the last commit failed
};

}  // namespace engine
