#include "engine/services/store/SqliteDeviceStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>

#include "engine/services/store/StoreTesting_test.h"

namespace engine {
namespace {

using DeviceStoreTest = testing::StoreFolderTest;

TEST_F(DeviceStoreTest, ReadsSeeWritesAtOnceWithTheirOwnDefaults) {
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetInt("X", 7), 7);
  EXPECT_FALSE(store.HasKey("X"));
  store.SetInt("X", 0);
  EXPECT_EQ(store.GetInt("X", 7), 0);
  EXPECT_TRUE(store.HasKey("X"));

  // A key holds one kind: the other kinds read their defaults, and a set replaces.
  store.SetFloat("Volume", 0.5f);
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
  const std::string nul("a\0b", 3);
  const std::string longText(100000, 'z');
  {
    SqliteDeviceStore store(folder_);
    store.SetInt("Min", INT_MIN);
    store.SetInt("Max", INT_MAX);
    store.SetFloat("VolumeMusic", 0.39f);
    store.SetFloat("NegativeZero", -0.0f);
    store.SetFloat("Tiny", 1e-45f);
    store.SetFloat("Huge", FLT_MAX);
    store.SetString("Empty", "");
    store.SetString("Nul", nul);
    store.SetString("Long", longText);
    store.SetString("txt_\u00dcn\u00efc\u00f8d\u00e9 \u2708", "\u00e9t\u00e9");
    store.SetString("x'); DROP TABLE prefs; --", "kept");
    store.SetInt("Deleted", 1);
    store.EndFrame();
    store.DeleteKey("Deleted");
    store.SetInt("Unframed", 5);  // no EndFrame: the store saves what is left when it closes
  }
  SqliteDeviceStore store(folder_);
  EXPECT_EQ(store.GetInt("Min", 0), INT_MIN);
  EXPECT_EQ(store.GetInt("Max", 0), INT_MAX);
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

TEST_F(DeviceStoreTest, DeleteAllThenWritesInOneFrameKeepsOnlyTheNewWrites) {
  {
    SqliteDeviceStore store(folder_);
    store.SetInt("Old", 1);
    store.EndFrame();
    store.SetInt("Old", 2);
    store.DeleteAll();
    store.SetInt("New", 3);
    store.EndFrame();
  }
  SqliteDeviceStore store(folder_);
  EXPECT_FALSE(store.HasKey("Old"));
  EXPECT_EQ(store.GetInt("New", 0), 3);
}

// The child writes some frames, ends one, writes more and is killed before the next
// frame ends: everything up to the last ended frame is there, nothing after it.
TEST_F(DeviceStoreTest, KilledRightAfterAFrameEndsLosesNothingWrittenBefore) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SqliteDeviceStore store(folder_);
    for (int frame = 0; frame < 50; ++frame) {
      store.SetInt("Frame" + std::to_string(frame), frame);
      store.SetString("Last", std::to_string(frame));
      store.EndFrame();
    }
    store.DeleteKey("Frame0");
    store.SetFloat("Volume", 0.25f);
    store.EndFrame();
    store.SetInt("Unended", 1);
    store.DeleteKey("Frame1");
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  SqliteDeviceStore store(folder_);
  EXPECT_FALSE(store.HasKey("Frame0"));
  for (int frame = 1; frame < 50; ++frame) EXPECT_EQ(store.GetInt("Frame" + std::to_string(frame), -1), frame);
  EXPECT_EQ(store.GetString("Last", ""), "49");
  EXPECT_EQ(store.GetFloat("Volume", 0), 0.25f);
  EXPECT_FALSE(store.HasKey("Unended"));
  EXPECT_TRUE(errors_.empty());
}

// Killed at any moment, even inside a commit: every frame the child saw end is kept
// and the file opens clean.
TEST_F(DeviceStoreTest, KilledAtAnyMomentKeepsEveryEndedFrame) {
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(reports[0]);
    SqliteDeviceStore store(folder_);
    for (int frame = 1; frame < 1000000; ++frame) {
      store.SetInt("Frame", frame);
      store.SetString("Text" + std::to_string(frame % 16), std::string(200, static_cast<char>('a' + frame % 26)));
      store.EndFrame();
      if (write(reports[1], &frame, sizeof frame) != sizeof frame) _exit(2);
    }
    _exit(3);
  }
  close(reports[1]);
  int ended = 0;
  while (ended < 300 && read(reports[0], &ended, sizeof ended) == sizeof ended) {
  }
  kill(child, SIGKILL);
  close(reports[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  SqliteDeviceStore store(folder_);
  EXPECT_GE(store.GetInt("Frame", 0), ended);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DeviceStoreTest, ChangesThatCannotBeCommittedAreKeptAndRetried) {
  SqliteDeviceStore store(folder_);
  store.SetInt("Before", 1);
  store.EndFrame();

  // Another connection holds the write lock, as a stuck process would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("Gems", 500);
  store.EndFrame();
  store.SetString("Name", "Ace");
  store.EndFrame();
  EXPECT_EQ(errors_.size(), 1u);  // reported once, not every frame
  EXPECT_EQ(store.GetInt("Gems", 0), 500);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.EndFrame();
  EXPECT_EQ(errors_.size(), 1u);

  SqliteDeviceStore reopened(folder_);
  EXPECT_EQ(reopened.GetInt("Before", 0), 1);
  EXPECT_EQ(reopened.GetInt("Gems", 0), 500);
  EXPECT_EQ(reopened.GetString("Name", ""), "Ace");
}

}  // namespace
}  // namespace engine
