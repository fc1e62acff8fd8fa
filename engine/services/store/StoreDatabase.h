#pragma once
// The SQLite file behind the device store (WAL journal). A file that cannot be opened
// or fails its integrity check is reported, renamed beside itself (never deleted)
// and replaced by a fresh one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/store/StoreChanges.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreDatabase {
 public:
  StoreDatabase();
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // Opens (or creates) the file and its folder, and returns the stored values. When
  // no file can be used at all, the store lives in memory only for this run.
  StoreValues Open(const std::filesystem::path& path);

  // Applies the changes in one transaction (a single change commits on its own); on
  // failure nothing is applied and the problem is returned.
  std::optional<std::string> Commit(const StoreChanges& changes);

  // Copies the journal into the database file, synced to the disk.
  void Checkpoint();

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  std::optional<StoreValues> TryOpen(const std::filesystem::path& path, std::string& problem);
  std::optional<StoreValues> LoadAll(std::string& problem);
  Statement Prepare(const char* sql, std::string& problem);
  bool Execute(const char* sql, std::string& problem);
  bool Run(sqlite3_stmt* statement, std::string& problem);
  bool Write(const std::string& key, const std::optional<StoreValue>& value, std::string& problem);
  void Close();

  std::unique_ptr<sqlite3, Closer> db_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace engine
