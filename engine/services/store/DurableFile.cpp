/*
 * Replace writes the new contents under a second name and lets a single rename put them in place,
 * while the Keep functions all go through KeepDamaged, which picks a free name and then moves or
 * copies. Replace explains a failure in text; the Keep functions answer with an empty optional,
 * and logging is left to the caller.
 */
#include "engine/services/store/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Looks at the entry itself, not at what a link points to, so a dangling link still counts as
// taken. A failed lookup counts as nothing there.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// One write may take fewer bytes than asked, so the rest is offered again until none is left; a
// call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// "<path>.damaged-<n>" for the first n that names nothing yet.
fs::path FreeDamagedName(const fs::path& path) {
  fs::path name;
  // With ".damaged-1" and ".damaged-3" present this stops at n = 2: gaps are filled.
  for (int n = 1; Exists(name = fs::path(path.string() + ".damaged-" + std::to_string(n))); ++n) {
  }
  return name;
}

// Renames or copies the file to the first free "damaged" name.
std::optional<fs::path> KeepDamaged(const fs::path& path, bool copy) {
  if (!Exists(path)) return std::nullopt;
  const fs::path kept = FreeDamagedName(path);
  std::error_code error;
  if (copy) {
    fs::copy_file(path, kept, error);
  } else {
    fs::rename(path, kept, error);
  }
  if (error) return std::nullopt;
  return kept;
}

// Reads errno, so it has to run before another system call can overwrite it; Replace therefore
// builds the text before its unlink.
std::string Failure(const char* what, const fs::path& path) {
  return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno);
}

}  // namespace

bool DurableFile::Replace(const fs::path& path, std::string_view bytes, std::string& problem) {
  const fs::path saving(path.string() + ".saving");
  const int fd = ::open(saving.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = Failure("cannot create", saving);
    return false;
  }
  // The sync comes before the rename: otherwise power loss could leave the new name on the disk
  // without its bytes.
  bool saved = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!saved) problem = Failure("cannot write", saving);
  // The descriptor is closed after a failed write too, but a close error is reported only when
  // nothing failed earlier, which keeps the first cause.
  if (::close(fd) != 0 && saved) {
    problem = Failure("cannot write", saving);
    saved = false;
  }
  if (saved && ::rename(saving.c_str(), path.c_str()) != 0) {
    problem = Failure("cannot replace", path);
    saved = false;
  }
  if (!saved) {
    ::unlink(saving.c_str());
    return false;
  }
  // The rename is an entry of the folder: sync the folder too, so it survives power loss.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

std::optional<fs::path> DurableFile::KeepAside(const fs::path& path) { return KeepDamaged(path, false); }

std::optional<fs::path> DurableFile::KeepDatabaseAside(const fs::path& path) {
  const std::optional<fs::path> kept = KeepAside(path);
  // If the main file stays, its journals stay beside it, as they belong together.
  if (!kept) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path journal(path.string() + suffix);
    std::error_code error;
    if (Exists(journal)) fs::rename(journal, fs::path(kept->string() + suffix), error);
  }
  return kept;
}

std::optional<fs::path> DurableFile::KeepCopy(const fs::path& path) { return KeepDamaged(path, true); }

}  // namespace engine
