/*
 * These tests run the store on a real SQLite file and judge what was saved by opening another
 * store on the same folder. Crashes are played by a forked child that dies by SIGKILL, so no
 * destructor can flush on its behalf and what is found afterwards must come from commits made
 * before the kill. A locked file is played by a second SQLite connection. The fixture's errors_
 * and notes_ show what was logged on the way.
 */
#include "engine/services/store/SqliteDeviceStore.h"

#include <signal.h>
#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <functional>

#include "engine/services/store/DeviceStoreBatch.h"
#include "engine/services/store/ForkedChild_test.h"
#include "engine/services/store/StoreTesting_test.h"

namespace engine {
namespace {

using DeviceStoreTest = testing::StoreFolderTest;

// Covers the values in memory within one run; the tests below cover the file.
TEST_F(DeviceStoreTest, ReadsSeeWritesAtOnceWithTheirOwnDefaults) {
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetInt("X", 7), 7);
  EXPECT_FALSE(store.HasKey("X"));
  // Zero is a stored value like any other: the read must give 0 here, not the default 7.
  store.SetInt("X", 0);
  EXPECT_EQ(store.GetInt("X", 7), 0);
  EXPECT_TRUE(store.HasKey("X"));

  // A key holds one kind: the other kinds read their defaults, and a set replaces.
  store.SetFloat("Volume", 0.5f);
  // A float of 0.5 read as an int gives the default 3, not a rounded 0.
  EXPECT_EQ(store.GetInt("Volume", 3), 3);
  EXPECT_EQ(store.GetString("Volume", "none"), "none");
  store.SetString("Volume", "loud");
  EXPECT_EQ(store.GetFloat("Volume", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("Volume", "none"), "loud");

  store.DeleteKey("X");
  EXPECT_FALSE(store.HasKey("X"));
  EXPECT_EQ(store.GetInt("X", -1), -1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Volume"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DeviceStoreTest, ValuesSurviveReopeningExactly) {
  // The length is passed because a plain C string would end at the zero byte and leave just "a".
  const std::string nul("a\0b", 3);
  // Longer than SQLite's largest page (65536 bytes), so the text cannot fit in one page.
  const std::string longText(100000, 'z');
  {
    SqliteDeviceStore store(folder_);
    store.SetInt("Min", INT_MIN);
    store.SetInt("Max", INT_MAX);
    store.SetFloat("VolumeMusic", 0.39f);
    store.SetFloat("NegativeZero", -0.0f);
    // Rounds to the smallest float above zero; it lasts because a double, the form SQLite stores,
    // holds every finite float exactly.
    store.SetFloat("Tiny", 1e-45f);
    store.SetFloat("Huge", FLT_MAX);
    store.SetString("Empty", "");
    store.SetString("Nul", nul);
    store.SetString("Long", longText);
    store.SetString("txt_\u00dcn\u00efc\u00f8d\u00e9 \u2708", "\u00e9t\u00e9");
    // Keys are bound as parameters, not pasted into the SQL, so the quote and semicolons here are
    // plain text.
    store.SetString("x'); DROP TABLE prefs; --", "kept");
    store.SetInt("Deleted", 1);
    store.DeleteKey("Deleted");
    store.SetInt("Unframed", 5);  // no frame end: the setter saved it
  }
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetInt("Min", 0), INT_MIN);
  EXPECT_EQ(store.GetInt("Max", 0), INT_MAX);
  // Bits are compared because == takes -0.0 and 0.0 for equal, which would hide a lost sign below.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("VolumeMusic", 0)), std::bit_cast<std::uint32_t>(0.39f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("NegativeZero", 1)), std::bit_cast<std::uint32_t>(-0.0f));
  EXPECT_EQ(store.GetFloat("Tiny", 0), 1e-45f);
  EXPECT_EQ(store.GetFloat("Huge", 0), FLT_MAX);
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "default"), "");
  EXPECT_EQ(store.GetString("Nul", ""), nul);
  EXPECT_EQ(store.GetString("Long", ""), longText);
  EXPECT_EQ(store.GetString("txt_\u00dcn\u00efc\u00f8d\u00e9 \u2708", ""), "\u00e9t\u00e9");
  EXPECT_EQ(store.GetString("x'); DROP TABLE prefs; --", ""), "kept");
  EXPECT_FALSE(store.HasKey("Deleted"));
  EXPECT_EQ(store.GetInt("Unframed", 0), 5);
  EXPECT_TRUE(errors_.empty());
}

// The batch is declared after the store and so destroyed first, ending while the store still
// exists. By then DeleteAll has dropped the pending "Old" = 2, leaving a delete-all and "New" = 3
// for one transaction; the delete also removes the "Old" = 1 committed before the batch.
TEST_F(DeviceStoreTest, DeleteAllThenWritesInOneBatchKeepsOnlyTheNewWrites) {
  {
    SqliteDeviceStore store(folder_);
    store.SetInt("Old", 1);
    DeviceStoreBatch batch(store);
    store.SetInt("Old", 2);
    store.DeleteAll();
    store.SetInt("New", 3);
  }
  SqliteDeviceStore store(folder_);
  EXPECT_FALSE(store.HasKey("Old"));
  EXPECT_EQ(store.GetInt("New", 0), 3);
}

// Runs `writes` on a store in a child process that then kills itself before any frame
// ends or the store closes.
void WriteInAChildAndKillIt(const std::filesystem::path& folder,
                            const std::function<void(SqliteDeviceStore&)>& writes) {
  // The store is opened inside the child because an SQLite connection must not be carried across a
  // fork.
  testing::ForkedChild child([&](const testing::ForkedChild::Report&) {
    SqliteDeviceStore store(folder);
    writes(store);
    raise(SIGKILL);
  });
  // Fails the test if the child ended in any way other than by SIGKILL, such as an early exit
  // before its writes were done.
  child.Collect();
}

TEST_F(DeviceStoreTest, KilledRightAfterASetterReturnsLosesNothingItWrote) {
  WriteInAChildAndKillIt(folder_, [](SqliteDeviceStore& store) {
    for (int i = 0; i < 50; ++i) store.SetInt("Key" + std::to_string(i), i);
    store.DeleteKey("Key0");
    store.SetFloat("Volume", 0.25f);
    store.SetString("Last", "written");
  });
  SqliteDeviceStore store(folder_);
  EXPECT_FALSE(store.HasKey("Key0"));
  // The default -1 is none of the written values, so a lost key cannot pass for a kept one.
  for (int i = 1; i < 50; ++i) EXPECT_EQ(store.GetInt("Key" + std::to_string(i), -1), i);
  EXPECT_EQ(store.GetFloat("Volume", 0), 0.25f);
  EXPECT_EQ(store.GetString("Last", ""), "written");
  EXPECT_TRUE(errors_.empty());
}

// Before the batch, Gems = 1 and Stage = 1 are committed. Killed inside it, the delete and the new
// values existed in the child's memory only, so the old state is found: Gems 1, Stage there, no
// Name. Killed after it, all of the batch is found: Gems 2, Stage gone, Name there.
TEST_F(DeviceStoreTest, ABatchIsKeptWholeOrNotAtAll) {
  const struct {
    const char* what;
    bool batchEnded;
  } cases[] = {{"killed inside the batch", false}, {"killed after the batch", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without a store file, so the second cannot pass on what the first one left.
    std::filesystem::remove_all(folder_);
    WriteInAChildAndKillIt(folder_, [&](SqliteDeviceStore& store) {
      store.SetInt("Gems", 1);
      store.SetInt("Stage", 1);
      DeviceStoreBatch batch(store);
      store.DeleteAll();
      store.SetInt("Gems", 2);
      {
        DeviceStoreBatch inner(store);  // ending an inner batch saves nothing yet
        store.SetString("Name", "Ace");
      }
      // Both batches' writes are made, but the outer batch is still open here. In the other case
      // it ends as this lambda returns, just before the helper's kill.
      if (!c.batchEnded) raise(SIGKILL);
    });
    SqliteDeviceStore store(folder_);
    EXPECT_EQ(store.GetInt("Gems", 0), c.batchEnded ? 2 : 1);
    EXPECT_EQ(store.HasKey("Stage"), !c.batchEnded);
    EXPECT_EQ(store.HasKey("Name"), c.batchEnded);
  }
}

// Killed at any moment, even inside a commit: every write the child saw return is kept
// and the file opens clean.
TEST_F(DeviceStoreTest, KilledAtAnyMomentKeepsEveryReturnedWrite) {
  testing::ForkedChild child([this](const testing::ForkedChild::Report& report) {
    SqliteDeviceStore store(folder_);
    for (int write = 1;; ++write) {
      // Sixteen keys in rotation make the child overwrite rows as well as add them, with the text
      // changing from write to write.
      store.SetString("Text" + std::to_string(write % 16), std::string(200, static_cast<char>('a' + write % 26)));
      store.SetInt("Written", write);
      report(write);
    }
  });
  // Waiting for 300 reports makes sure the kill lands amid running commits, not during the open.
  child.WaitFor(300);
  const int returned = child.Kill();

  SqliteDeviceStore store(folder_);
  // At least, not equal: the child may die after a commit but before reporting it, so with 312
  // reported the file may say 313.
  EXPECT_GE(store.GetInt("Written", 0), returned);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DeviceStoreTest, ChangesThatCannotBeCommittedAreKeptAndRetried) {
  SqliteDeviceStore store(folder_);
  store.SetInt("Before", 1);
  store.EndFrame();

  // Another connection holds the write lock, as a stuck process would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once. In WAL mode readers carry on, but the store's commits now fail
  // once their short wait is over.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("Gems", 500);
  store.SetString("Name", "Ace");
  store.EndFrame();
  EXPECT_EQ(errors_.size(), 1u);  // reported once, not at every try
  // The failed commit did not undo the value in memory.
  EXPECT_EQ(store.GetInt("Gems", 0), 500);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock gone, a frame end without any new write is enough to commit both held-back
  // changes; that is noted once and adds no error.
  store.EndFrame();
  EXPECT_EQ(errors_.size(), 1u);
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_NE(notes_[0].find("saved"), std::string::npos) << notes_[0];

  // The first store is still open, so these values come from its commit and not from the flush in
  // its destructor.
  SqliteDeviceStore reopened(folder_);
  EXPECT_EQ(reopened.GetInt("Before", 0), 1);
  EXPECT_EQ(reopened.GetInt("Gems", 0), 500);
  EXPECT_EQ(reopened.GetString("Name", ""), "Ace");
}

}  // namespace
}  // namespace engine
