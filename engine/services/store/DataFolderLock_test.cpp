#include "engine/services/store/DataFolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/TempDirectory.h"
#include "engine/services/store/ForkedChild_test.h"

namespace engine {
namespace {

// Another process takes the folder's lock and keeps it until it is killed.
std::unique_ptr<testing::ForkedChild> HoldInAnotherProcess(const std::filesystem::path& folder) {
  auto holder = std::make_unique<testing::ForkedChild>([&folder](const testing::ForkedChild::Report& report) {
    std::string problem;
    const auto lock = DataFolderLock::Take(folder, problem);
    report(lock ? static_cast<int>(getpid()) : -1);
    pause();
  });
  return holder;
}

TEST(DataFolderLock, ASecondProcessIsRefusedWithTheHoldersIdUntilTheHolderEnds) {
  TempDirectory data("folder-lock");
  const std::filesystem::path folder = data.path() / "fresh";  // made by the first taker
  auto holder = HoldInAnotherProcess(folder);
  const int holderPid = holder->WaitFor(1);
  ASSERT_GT(holderPid, 0);

  std::string problem;
  EXPECT_EQ(DataFolderLock::Take(folder, problem), nullptr);
  EXPECT_NE(problem.find("in use by another game process (pid " + std::to_string(holderPid) + ")"), std::string::npos)
      << problem;
  EXPECT_NE(problem.find(folder.string()), std::string::npos) << problem;

  holder->Kill();  // a killed holder leaves its file, not its lock
  problem.clear();
  const auto lock = DataFolderLock::Take(folder, problem);
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(problem.empty()) << problem;

  // Now this process holds it, and says so to the next.
  testing::ForkedChild second([&folder](const testing::ForkedChild::Report& report) {
    std::string refused;
    report(DataFolderLock::Take(folder, refused) == nullptr &&
                   refused.find("(pid " + std::to_string(getppid()) + ")") != std::string::npos
               ? 1
               : 2);
    raise(SIGKILL);
  });
  EXPECT_EQ(second.Collect(), 1);
}

// Caught between taking the lock and writing its pid, the holder's file still names the
// holder before it, which has ended: the refusal names the process that holds the lock.
TEST(DataFolderLock, ARefusalRightAfterTheHolderTookTheLockNamesTheHolder) {
  TempDirectory data("folder-lock");
  const std::filesystem::path file = data.path() / DataFolderLock::kFileName;
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  std::ofstream(file) << ended << "\n";

  testing::ForkedChild holder([&file](const testing::ForkedChild::Report& report) {
    const int fd = open(file.c_str(), O_RDWR);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(2);
    report(1);
    usleep(100000);  // a holder slow to write its pid
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) _exit(2);
    report(getpid());
    pause();
  });
  ASSERT_EQ(holder.WaitFor(1), 1);
  std::string problem;
  EXPECT_EQ(DataFolderLock::Take(data.path(), problem), nullptr);
  const int holderPid = holder.WaitFor(2);
  EXPECT_NE(problem.find("(pid " + std::to_string(holderPid) + ")"), std::string::npos) << problem;
}

TEST(DataFolderLock, AFolderWhereNoLockFileCanBeMadeRunsUnguardedWithAWarning) {
  TempDirectory data("folder-lock");
  const std::filesystem::path notAFolder = data.path() / "file";
  std::ofstream(notAFolder) << "x";
  std::string problem;
  EXPECT_NE(DataFolderLock::Take(notAFolder, problem), nullptr);
  EXPECT_NE(problem.find("cannot make the lock file"), std::string::npos) << problem;
}

}  // namespace
}  // namespace engine
