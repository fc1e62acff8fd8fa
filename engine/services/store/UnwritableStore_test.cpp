// A healthy store file that cannot be written (full disk, failing disk, read-only file, another
// program holding it) is never moved aside: its values still load, the run says at once and at
// its end that its changes are not saved, and the file is left as it was.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/services/store/FaultyFiles_test.h"
#include "engine/services/store/ForkedChild_test.h"
#include "engine/services/store/SqliteDeviceStore.h"
#include "engine/services/store/StoreTesting_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = testing::FaultyFiles::Fault;

class UnwritableStoreTest : public testing::StoreFolderTest {
 protected:
  void WriteProgress(int gems) {
    SqliteDeviceStore store(folder_);
    store.SetInt("Gems", gems);
    store.SetString("Name", "Ace");
  }

  // Files beside the store whose name says they were kept aside as damaged.
  int KeptAside() const {
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++kept;
    }
    return kept;
  }

  static bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::FaultyFiles files_;
};

TEST_F(UnwritableStoreTest, AHealthyFileThatCannotBeWrittenLoadsAndIsLeftAsItWas) {
  const struct {
    const char* what;
    Fault fault;
    const char* said;  // at the start, or at the first save that fails when reading works
  } cases[] = {
      {"disk full", Fault::DiskFull, "not be saved"},
      {"read-only file", Fault::ReadOnly, "read-only"},
      {"read-only folder", Fault::ReadOnlyFolder, "not be saved"},
      {"failing disk", Fault::IoError, "I/O error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files_.Set(Fault::None);
    fs::remove_all(folder_);
    WriteProgress(500);
    errors_.clear();

    files_.Set(c.fault);
    {
      SqliteDeviceStore store(folder_);
      EXPECT_EQ(store.GetInt("Gems", 0), 500);  // the player's progress, not a brand-new player
      EXPECT_EQ(store.GetString("Name", ""), "Ace");
      store.SetInt("Gems", 600);
      store.EndFrame();
      store.EndFrame();
      EXPECT_EQ(store.GetInt("Gems", 0), 600);
      ASSERT_EQ(errors_.size(), 1u);  // said once, not at every frame
      EXPECT_TRUE(Mentions(errors_, c.said)) << errors_[0];
    }
    ASSERT_EQ(errors_.size(), 2u);  // and said again at the end
    EXPECT_TRUE(Mentions({errors_[1]}, "1 change made in this run could not be saved")) << errors_[1];

    files_.Set(Fault::None);
    EXPECT_EQ(KeptAside(), 0);
    SqliteDeviceStore reopened(folder_);
    EXPECT_EQ(reopened.GetInt("Gems", 0), 500);
  }
}

TEST_F(UnwritableStoreTest, AFolderInPlaceOfTheSharedMemoryFileLeavesTheStoreWhole) {
  WriteProgress(500);
  errors_.clear();
  fs::create_directory(fs::path(StorePath().string() + "-shm"));
  {
    SqliteDeviceStore store(folder_);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Mentions(errors_, "not be saved"));
    store.SetInt("Gems", 600);
  }
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(KeptAside(), 0);
  fs::remove(fs::path(StorePath().string() + "-shm"));
  SqliteDeviceStore reopened(folder_);
  EXPECT_EQ(reopened.GetInt("Gems", 0), 500);
}

// A disk with less room than the journal grows to before it is folded in: the journal itself
// fills the disk, and folding it into the store gives that room back for the next saves.
TEST_F(UnwritableStoreTest, AJournalThatFillsTheDiskIsFoldedInAndTheSavesGoOn) {
  constexpr int kSaves = 200;  // far more pages than the journal has room for
  files_.SetJournalRoom(64 * 1024);
  files_.Set(Fault::SmallDisk);
  {
    SqliteDeviceStore store(folder_);
    for (int save = 0; save < kSaves; ++save) {
      store.SetInt("Save" + std::to_string(save), save);
      store.EndFrame();
    }
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();

  files_.Set(Fault::None);
  SqliteDeviceStore reopened(folder_);
  for (int save = 0; save < kSaves; ++save) EXPECT_EQ(reopened.GetInt("Save" + std::to_string(save), -1), save);
}

// Another program holds the file for a moment while the game starts: the start waits for it.
TEST_F(UnwritableStoreTest, AStoreBusyForAMomentAtTheStartIsWaitedFor) {
  WriteProgress(500);
  testing::ForkedChild holder([this](const testing::ForkedChild::Report& report) {
    sqlite3* db = nullptr;
    sqlite3_open(StorePath().c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 700 WHERE key = 'Gems'; COMMIT",
        nullptr, nullptr, nullptr);
    report(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    raise(SIGKILL);  // its locks go with it
  });
  ASSERT_EQ(holder.WaitFor(1), 1);
  errors_.clear();
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetInt("Gems", 0), 700);
  EXPECT_TRUE(errors_.empty()) << errors_[0];
  EXPECT_EQ(KeptAside(), 0);
  holder.Collect();
}

// Several starts at once after a crash left the journal behind, and more while they close:
// each waits for the others, none takes the live file for a damaged one.
TEST_F(UnwritableStoreTest, StartsAtOnceAfterACrashKeepTheLiveFile) {
  testing::ForkedChild crashed([this](const testing::ForkedChild::Report&) {
    SqliteDeviceStore store(folder_);
    for (int i = 0; i < 3000; ++i) store.SetString("Key" + std::to_string(i), std::string(300, 'v'));
    raise(SIGKILL);
  });
  crashed.Collect();
  ASSERT_TRUE(fs::exists(fs::path(StorePath().string() + "-wal")));

  constexpr int kStarts = 3, kRestarts = 10;
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  std::vector<std::unique_ptr<testing::ForkedChild>> starts;
  for (int n = 0; n < kStarts; ++n) {
    starts.push_back(std::make_unique<testing::ForkedChild>([&, n](const testing::ForkedChild::Report& report) {
      close(release[1]);
      char ignored;
      (void)read(release[0], &ignored, 1);  // all go when the parent closes its end
      for (int restart = 1; restart <= kRestarts; ++restart) {
        SqliteDeviceStore store(folder_);
        store.SetInt("Start" + std::to_string(n), store.HasKey("Key2999") ? restart : -1);
      }
      // A write that met another start's write says so and is retried (the final values below
      // show it landed); any other error fails.
      const bool onlyRetries = std::all_of(errors_.begin(), errors_.end(), [](const std::string& line) {
        return line.find("database is locked); keeping them and retrying") != std::string::npos;
      });
      report(onlyRetries ? 1 : 2);
      raise(SIGKILL);
    }));
  }
  close(release[0]);
  close(release[1]);
  for (auto& start : starts) EXPECT_EQ(start->Collect(), 1);

  EXPECT_EQ(KeptAside(), 0);
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetString("Key2999", ""), std::string(300, 'v'));
  for (int n = 0; n < kStarts; ++n) EXPECT_EQ(store.GetInt("Start" + std::to_string(n), 0), kRestarts) << n;
}

}  // namespace
}  // namespace engine
