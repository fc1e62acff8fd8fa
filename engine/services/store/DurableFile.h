#pragma once
// Saving a data file so that a crash or power loss never leaves it half written, and keeping
// a damaged one aside instead of throwing it away.
//
//   std::string problem;
//   if (!DurableFile::Replace(folder / "Prefs", bytes, problem)) Log::Warning(problem);
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
 public:
  // Writes the bytes to "<path>.saving" beside the file, syncs them to the disk and renames
  // them over the file (then syncs the folder): a reader finds the old bytes or the new
  // ones, whole. On failure the file is untouched and the problem is returned.
  static bool Replace(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

  // Renames the file (or folder) to "<path>.damaged-<n>" for the first free n and returns
  // that name; empty when there is nothing there or it cannot be moved.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
  // As KeepAside, for an SQLite file: its journal files ("-wal", "-shm") go with it, named
  // after the kept file, since replayed into a fresh file they would damage that one too.
  static std::optional<std::filesystem::path> KeepDatabaseAside(const std::filesystem::path& path);
  // As KeepAside, but copies the file and leaves it where it is.
  static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path);
};

}  // namespace engine
