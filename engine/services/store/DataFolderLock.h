#pragma once
// Keeps a second game process off a data folder: one process at a time may hold a folder's
// lock, an exclusive lock on the file "game.lock" in it, which also records the holder's
// process id for the message of the one refused. The system lets the lock go when its process
// ends, however it ends, so a crash never leaves the folder locked.
//
//   std::string problem;
//   const auto lock = DataFolderLock::Take(folder, problem);
//   if (!lock) { std::fprintf(stderr, "%s\n", problem.c_str()); return 1; }
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "game.lock";

  // Makes the folder when missing and takes its lock. Empty when another process holds it;
  // `problem` then says so, with that process's id. Where no lock can be had at all (a
  // read-only or full folder, a file system without locks) the run goes on unguarded: a lock
  // without a file comes back and `problem` says why, for a warning.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& problem);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}

  int fd_;  // -1: no lock file could be made
};

}  // namespace engine
