/*
 * Guards a folder with a non-blocking flock on a file inside it. Take opens the file, tries the
 * lock and, once it has it, writes its own pid there; a refused process reads that pid back
 * through HolderOf. A null result means only that the lock is held elsewhere, while other failures
 * give an object, with the reason in the problem text.
 */
#include "engine/services/store/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<pid_t> PidIn(int fd) {
  char text[32] = {};
  const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
  if (read <= 0) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(text, &end, 10);
  // Zero and negative numbers are refused because kill would take them as process groups. A file
  // just emptied by a new holder gives no pid either.
  if (errno != 0 || end == text || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs to
// someone else.
bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The holder writes its pid just after it takes the lock: until then the file names an
// earlier holder, which has ended, so such a name is read again for a moment.
std::string HolderOf(int fd) {
  // 50 reads with 49 pauses of 10 ms between them: about half a second before giving up.
  constexpr int kReads = 50;
  constexpr useconds_t kPauseMicroseconds = 10000;
  for (int read = 1;; ++read) {
    if (const std::optional<pid_t> pid = PidIn(fd); pid && Alive(*pid)) return std::to_string(*pid);
    if (read == kReads) return "unknown";
    ::usleep(kPauseMicroseconds);
  }
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const fs::path& folder, std::string& problem) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const fs::path file = folder / kFileName;
  bool writable = true;
  // Opened without O_TRUNC, since the lock is not held yet and emptying the file would wipe the
  // holder's pid. O_CLOEXEC keeps programs started from here from inheriting the descriptor and
  // with it the lock.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    writable = false;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder's existing lock file
  }
  if (fd < 0) {
    problem = "cannot make the lock file \"" + file.string() + "\" (" + std::strerror(errno) +
              "): another game process on this data folder would not be noticed";
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved at once, because the calls in HolderOf and close can change errno.
    const int failure = errno;
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (failure == EWOULDBLOCK) {
      problem = "the data folder \"" + folder.string() + "\" is in use by another game process (pid " + holder + ")";
      return nullptr;
    }
    problem = "cannot lock \"" + file.string() + "\" (" + std::strerror(failure) +
              "): another game process on this data folder would not be noticed";
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  }
  if (writable) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first so no tail of a longer pid remains: "99" and a newline over "12345" would
    // leave "45" behind. If this fails, the lock is still held and returned.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
      problem = "cannot write the process id into \"" + file.string() + "\": " + std::strerror(errno);
    }
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor releases the lock; the file stays for the next holder.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
