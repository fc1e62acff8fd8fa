#pragma once
// The SQLite file behind the device store (WAL journal).
//
// Only a damaged file (not a database, corrupt, failing its integrity check, something other
// than a file in its place) is reported, renamed beside itself with its journal (never
// deleted) and replaced by a fresh one. A healthy file that cannot be written (read-only,
// disk full, failing disk, held by another program past the wait) is never moved: its values
// are read when they can be, it is reported, and the run's changes stay in memory only.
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

  // Opens (or creates) the file and its folder, and returns the stored values. A journal
  // whose damage lost saved changes is reported, and a copy of it kept beside it.
  StoreValues Open(const std::filesystem::path& path);

  // Why this run's changes cannot be saved (said at open); empty while they can.
  const std::optional<std::string>& notSaving() const { return notSaving_; }

  // Applies the changes in one transaction (a single change commits on its own); on
  // failure nothing is applied and the problem is returned.
  std::optional<std::string> Commit(const StoreChanges& changes);

  // Copies the journal into the database file, synced to the disk, and empties the journal.
  void Checkpoint();

  // From here on a write waits for another connection as long as the open does: the run's
  // last changes have no later frame to be retried in.
  void WaitLongForOthers();

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
  struct Failure {
    std::string problem;
    bool damaged = false;  // the file itself is bad, as opposed to what surrounds it
  };

  std::optional<StoreValues> TryOpen(const std::filesystem::path& path, Failure& failure);
  // The values of a file that cannot be written, read without writing anything beside it.
  std::optional<StoreValues> ReadOnly(const std::filesystem::path& path, Failure& failure);
  StoreValues NotSaving(const std::filesystem::path& path, std::string problem, std::optional<StoreValues> values);
  // The integrity check; false with the failure when the file fails it or cannot be read.
  bool Check(Failure& failure);
  std::optional<StoreValues> LoadAll(Failure& failure);
  bool Connect(const std::string& name, int flags, Failure& failure);
  bool Fail(Failure& failure);
  Statement Prepare(const char* sql, Failure& failure);
  bool Execute(const char* sql, Failure& failure);
  bool Run(sqlite3_stmt* statement, std::string& problem);
  // Commit's one try.
  std::optional<std::string> Apply(const StoreChanges& changes);
  // Checkpoint without a word: SQLite's result.
  int FoldJournal();
  bool Write(const std::string& key, const std::optional<StoreValue>& value, std::string& problem);
  void Close();

  std::unique_ptr<sqlite3, Closer> db_;
  Statement upsert_;
  Statement erase_;
  Statement eraseAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  std::optional<std::string> notSaving_;
  int lastFailure_ = 0;  // SQLite's code for the last statement Run that failed
};

}  // namespace engine
