/*
 * Puts damage where the store's file should be, opens a SqliteDeviceStore on it, and checks the
 * reports in errors_, the copy kept beside the file and the values the new store holds. Setup that
 * opens a store of its own runs before errors_ is cleared, so the counts cover only the opens
 * under test. Each store is closed by its scope before the next one opens the same folder.
 */
#include "engine/services/store/StoreDatabase.h"

#include <random>

#include "engine/services/store/SqliteDeviceStore.h"
#include "engine/services/store/StoreTesting_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DamagedStoreTest : public testing::StoreFolderTest {
 protected:
  fs::path KeptPath(int n) const { return fs::path(StorePath().string() + ".damaged-" + std::to_string(n)); }

  // A real store file, large enough to span many pages, with its journal folded in.
  void WriteValidStore() {
    // 500 values of 100 bytes make at least 50,000 bytes, over twelve 4096-byte pages, well past
    // the size Inflict asserts. The store closes when this returns, before Inflict reads the file.
    SqliteDeviceStore store(folder_);
    for (int i = 0; i < 500; ++i) store.SetString("Key" + std::to_string(i), std::string(100, 'v'));
    store.Flush();
  }

  enum class Damage { NotADatabase, PageOverwritten, CutShort };

  void Inflict(Damage damage) {
    if (damage == Damage::NotADatabase) {
      WriteFile(StorePath(), std::string(8192, '#'));
      return;
    }
    WriteValidStore();
    std::string bytes = ReadFile(StorePath());
    // Past four pages, the overwrite hits only the third page (bytes 8192 to 12287) and the cut to
    // 12388 bytes ends 100 bytes into the fourth.
    ASSERT_GT(bytes.size(), 4u * 4096);
    if (damage == Damage::CutShort) {
      bytes.resize(3 * 4096 + 100);
    } else {
      std::mt19937 random(5);
      for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(random());
    }
    WriteFile(StorePath(), bytes);
  }

  void ExpectFreshStoreThatPersists() {
    {
      SqliteDeviceStore store(folder_);
      // Two of the damages start from a file that held Key1, so its absence shows a new store, not
      // a salvaged one.
      EXPECT_FALSE(store.HasKey("Key1"));
      store.SetInt("Gems", 500);
    }
    const auto errorsBefore = errors_.size();
    SqliteDeviceStore store(folder_);
    EXPECT_EQ(store.GetInt("Gems", 0), 500);
    EXPECT_EQ(errors_.size(), errorsBefore);
  }
};

TEST_F(DamagedStoreTest, ADamagedFileIsReportedKeptBesideAndReplaced) {
  const struct {
    const char* what;
    Damage damage;
  } cases[] = {
      {"not a database", Damage::NotADatabase},
      {"a page overwritten", Damage::PageOverwritten},
      {"cut short", Damage::CutShort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty folder for each case makes the kept copy number 1 again.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Inflict(c.damage);
    errors_.clear();
    const std::string damaged = ReadFile(StorePath());

    ExpectFreshStoreThatPersists();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(StorePath().string()), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(KeptPath(1).string()), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadFile(KeptPath(1)), damaged);
  }
}

TEST_F(DamagedStoreTest, EveryDamagedFileKeepsItsOwnName) {
  WriteFile(StorePath(), "first damage");
  { SqliteDeviceStore store(folder_); }
  // Overwrites the healthy file that the first open left in place of the damaged one.
  WriteFile(StorePath(), "second damage");
  { SqliteDeviceStore store(folder_); }
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(ReadFile(KeptPath(1)), "first damage");
  EXPECT_EQ(ReadFile(KeptPath(2)), "second damage");
}

TEST_F(DamagedStoreTest, AFolderInThePlaceOfTheFileIsMovedAsideWithItsContents) {
  fs::create_directories(StorePath());
  WriteFile(StorePath() / "inside", "kept");
  ExpectFreshStoreThatPersists();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(ReadFile(KeptPath(1) / "inside"), "kept");
}

TEST_F(DamagedStoreTest, WithoutAUsableFolderTheStoreLivesInMemory) {
  // A regular file stands where the store's folder should be, so no database can be created under
  // it.
  const fs::path notAFolder = folder_ / "file";
  WriteFile(notAFolder, "x");
  SqliteDeviceStore store(notAFolder);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("in memory only"), std::string::npos) << errors_[0];
  store.SetInt("Gems", 5);
  EXPECT_EQ(store.GetInt("Gems", 0), 5);
  store.EndFrame();
  store.EndFrame();
  EXPECT_EQ(errors_.size(), 1u);  // said at the start, not again at every frame
  EXPECT_EQ(ReadFile(notAFolder), "x");
}

}  // namespace
}  // namespace engine
