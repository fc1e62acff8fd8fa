// A damaged journal costs at most the writes made since the last batch ended (each batch ends
// with the journal folded into the file), and a damage that drops saved writes is said.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <random>

#include "engine/services/store/DeviceStoreBatch.h"
#include "engine/services/store/ForkedChild_test.h"
#include "engine/services/store/SqliteDeviceStore.h"
#include "engine/services/store/StoreTesting_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes a file immutable (not even root may rename it) while in scope; false when the file
// system or the rights do not allow it.
class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& path) : path_(path) { set_ = Flag(true); }
  // A file left immutable could not be deleted with its folder after the test.
  ~Immutable() {
    if (set_) Flag(false);
  }
  bool set() const { return set_; }

 private:
  bool Flag(bool on) const {
    // Read-only is enough for both ioctls, and an immutable file cannot be opened for writing,
    // which would keep the flag from being cleared.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Skipped when the flags could not be read, since writing back the zero start value would drop
    // the file's other attributes.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  std::filesystem::path path_;
  bool set_ = false;
};

class StoreJournalTest : public testing::StoreFolderTest {
 protected:
  fs::path JournalPath() const { return fs::path(StorePath().string() + "-wal"); }

  // A run saves its results in a batch, goes on writing and crashes: the journal is left.
  void SaveResultsThenCrash() {
    testing::ForkedChild child([this](const testing::ForkedChild::Report&) {
      SqliteDeviceStore store(folder_);
      // Written before the batch, so the fold at its end puts them in the file with Coins and
      // Kills.
      for (int i = 0; i < 40; ++i) store.SetInt("Old" + std::to_string(i), i);
      {
        DeviceStoreBatch results(store);
        store.SetInt("Coins", 29890);
        store.SetInt("Kills", 120);
      }
      // Written after the fold, so these 20,000 bytes of values sit in the journal alone and are
      // what a damaged journal can lose.
      for (int i = 0; i < 40; ++i) store.SetString("Later" + std::to_string(i), std::string(500, 'l'));
      // SIGKILL cannot be caught and runs no destructors, so the store never closes and never
      // folds its journal in.
      raise(SIGKILL);
    });
    child.Collect();
  }
};

TEST_F(StoreJournalTest, ADamagedJournalLosesOnlyWhatCameAfterTheLastBatchAndIsSaid) {
  enum class Damage { BitFlipped, CutShort, Emptied, Randomised };
  const struct {
    const char* what;
    Damage damage;
  } cases[] = {
      {"one bit flipped", Damage::BitFlipped},
      {"cut short", Damage::CutShort},
      {"emptied", Damage::Emptied},
      {"randomised", Damage::Randomised},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    SaveResultsThenCrash();
    std::string journal = ReadFile(JournalPath());
    ASSERT_GT(journal.size(), 20000u);
    switch (c.damage) {
      // Byte 1056 lies in frame 1's page, after the 32-byte journal header and the 24-byte frame
      // header. That frame fails its checksum, and as the sum runs on from frame to frame, replay
      // stops with 0 frames.
      case Damage::BitFlipped: journal[32 + 24 + 1000] ^= 0x10; break;  // inside the first page written
      case Damage::CutShort: journal.resize(journal.size() / 2); break;
      // With no bytes left to judge, only the index beside the journal still tells that frames
      // were saved.
      case Damage::Emptied: journal.clear(); break;
      case Damage::Randomised: {
        std::mt19937 random(3);
        for (char& byte : journal) byte = static_cast<char>(random());
        break;
      }
    }
    WriteFile(JournalPath(), journal);
    errors_.clear();

    SqliteDeviceStore store(folder_);
    // These were folded into the file before the damage, so they must survive every case; the
    // Later values are not checked because they may be gone.
    EXPECT_EQ(store.GetInt("Coins", 0), 29890);
    EXPECT_EQ(store.GetInt("Kills", 0), 120);
    EXPECT_EQ(store.GetInt("Old39", -1), 39);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("journal"), std::string::npos) << errors_[0];
    if (journal.empty()) continue;  // nothing to keep
    const fs::path copy(JournalPath().string() + ".damaged-1");
    EXPECT_NE(errors_[0].find(copy.string()), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadFile(copy), journal);
  }
}

TEST_F(StoreJournalTest, AJournalLeftWholeByACrashIsReplayedWithoutAWord) {
  SaveResultsThenCrash();
  SqliteDeviceStore store(folder_);
  // The last write before the crash: finding it shows that replay reached the journal's end.
  EXPECT_EQ(store.GetString("Later39", ""), std::string(500, 'l'));
  // The message reads errors_[0] only when the expectation fails, and the list is not empty then.
  EXPECT_TRUE(errors_.empty()) << errors_[0];
}

TEST_F(StoreJournalTest, AStoreEmptiedOrGoneBesideItsJournalIsSaidAndTheJournalKept) {
  const struct {
    const char* what;
    bool removed;
  } cases[] = {
      {"emptied", false},
      {"removed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    SaveResultsThenCrash();
    const std::string journal = ReadFile(JournalPath());
    ASSERT_FALSE(journal.empty());
    if (c.removed) {
      fs::remove(StorePath());
    } else {
      fs::resize_file(StorePath(), 0);
    }
    errors_.clear();
    {
      SqliteDeviceStore store(folder_);
      EXPECT_FALSE(store.HasKey("Coins"));  // nothing to replay the journal into: a fresh store
      store.SetInt("Gems", 5);
    }
    ASSERT_EQ(errors_.size(), 1u);
    const fs::path kept(StorePath().string() + "-wal.damaged-1");
    EXPECT_NE(errors_[0].find("journal holds saved changes"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(kept.string()), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadFile(kept), journal);
    // The first open moved the journal aside, so this one finds nothing more to report.
    SqliteDeviceStore reopened(folder_);
    EXPECT_EQ(reopened.GetInt("Gems", 0), 5);
    EXPECT_EQ(errors_.size(), 1u);
  }
}

TEST_F(StoreJournalTest, AJournalThatCannotBeMovedLeavesEverythingWhereItIsAndTheRunUnsaved) {
  SaveResultsThenCrash();
  const std::string journal = ReadFile(JournalPath());
  fs::resize_file(StorePath(), 0);
  // Pinned after the store file is emptied and before the store opens; as a local it is unpinned
  // at the end of the test body, before the fixture is torn down.
  Immutable pinned(JournalPath());
  if (!pinned.set()) GTEST_SKIP() << "this file system cannot pin a file";
  errors_.clear();
  {
    SqliteDeviceStore store(folder_);
    store.SetInt("Gems", 5);
  }
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_[0].find("the journal cannot be moved aside"), std::string::npos) << errors_[0];
  // No report may claim that the journal was kept aside, since the move failed.
  for (const std::string& line : errors_) EXPECT_EQ(line.find("kept the journal"), std::string::npos) << line;
  EXPECT_EQ(ReadFile(JournalPath()), journal);
  EXPECT_EQ(fs::file_size(StorePath()), 0u) << "the emptied file stays beside its journal";
}

}  // namespace
}  // namespace engine
