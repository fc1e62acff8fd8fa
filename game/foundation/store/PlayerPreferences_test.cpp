/*
 * Exercises the typed store operations and the side table, then the side file: its enciphered
 * content, damaged input, failed saves, a process killed during a save and the component's scene
 * callbacks. The fixture's helpers read and write raw bytes, so the tests can inspect the file
 * without LoadFromDisk and plant broken ones. Where log lines are counted, the LogCapture starts
 * just before the call under test, so the count covers that call alone.
 */
#include "game/foundation/store/PlayerPreferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/services/crypto/Base64.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/OrderedTable.h"
#include "engine/services/store/ForkedChild_test.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/CryptoScript.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

using foundation::testing::LogCapture;

class PlayerPreferencesTest : public foundation::testing::StoreTest {
 protected:
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string SideFile() const { return ReadFile(PlayerPreferences::path()); }
  void WriteSideFile(const std::string& bytes) const {
    std::ofstream(PlayerPreferences::path(), std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(PlayerPreferencesTest, ReadsTheCallersDefaultUntilAKeyIsWritten) {
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 7);
  // Zero is a stored value like any other: the caller's 7 must not come back in its place.
  PlayerPreferences::SetInt("X", 0);
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 0);

  EXPECT_EQ(PlayerPreferences::GetFloat("Volume", 0.73f), 0.73f);
  PlayerPreferences::SetFloat("Volume", -1.5f);
  EXPECT_EQ(PlayerPreferences::GetFloat("Volume", 0.73f), -1.5f);

  EXPECT_EQ(PlayerPreferences::GetString("Name", "none"), "none");
  // The same rule for text: an empty string counts as set, so "none" is no longer returned.
  PlayerPreferences::SetString("Name", "");
  EXPECT_EQ(PlayerPreferences::GetString("Name", "none"), "");
  EXPECT_TRUE(PlayerPreferences::HasKey("Name"));

  PlayerPreferences::DeleteKey("X");
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 7);
  EXPECT_FALSE(PlayerPreferences::HasKey("X"));
}

TEST_F(PlayerPreferencesTest, SideTableGivesEmptyForNullAndTheDefaultOnlyForAbsentKeys) {
  PlayerPreferences::SetValue("count", 3);
  // A stored null is present but empty, so the typed read below ignores its default of 9, while
  // the absent key returns 9.
  PlayerPreferences::SetValue("nothing", nullptr);
  PlayerPreferences::SetValue("name", "pilot");

  EXPECT_EQ(PlayerPreferences::GetValue<int>("count"), 3);
  EXPECT_EQ(PlayerPreferences::GetValue<std::string>("name"), "pilot");
  EXPECT_EQ(PlayerPreferences::GetValue<int>("absent"), std::nullopt);
  EXPECT_EQ(PlayerPreferences::GetValue<int>("absent", 9), 9);
  EXPECT_EQ(PlayerPreferences::GetValue<int>("nothing", 9), std::nullopt);
  EXPECT_TRUE(PlayerPreferences::GetValue("absent").is_null());
  EXPECT_THROW(PlayerPreferences::GetValue<int>("name"), std::invalid_argument);
}

TEST_F(PlayerPreferencesTest, SideFileHoldsTheEncipheredTableAndLoadsBack) {
  // "b" goes in before "a", so the expected text also proves that insertion order survives the
  // file.
  PlayerPreferences::SetValue("b", 2);
  PlayerPreferences::SetValue("a", "one");
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{\"b\":2,\"a\":\"one\"}");

  // Never saved, so the reload must drop "c"; loading replaces the table and does not merge into
  // it.
  PlayerPreferences::SetValue("c", 3);
  PlayerPreferences::LoadFromDisk();
  EXPECT_EQ(PlayerPreferences::GetRawData(), "{\"b\":2,\"a\":\"one\"}");

  std::filesystem::remove(PlayerPreferences::path());
  PlayerPreferences::LoadFromDisk();
  EXPECT_EQ(PlayerPreferences::GetRawData(), "{}");
}

TEST_F(PlayerPreferencesTest, EmptyTableIsWrittenAsNinetySixEncipheredBytes) {
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  // The size is taken after the Base64 layer is removed, so a change of cipher format that alters
  // the length of the enciphered "{}" fails here.
  EXPECT_EQ(engine::crypto::DecodeBase64(SideFile())->size(), 96u);
}

TEST_F(PlayerPreferencesTest, DamagedOrForeignSideFileKeepsTheTableAndIsReplacedAtTheNextSave) {
  // The cases stop LoadFromDisk at different steps: the first three yield no plain text, the last
  // two decipher but do not parse as a table.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not Base64", "\x01\x02 definitely not base64"},
      {"too short", engine::crypto::EncodeBase64(engine::crypto::Bytes(40, 1))},
      {"another pass phrase", CryptoScript::Encrypt("{\"k\":1}", "someone else's")},
      {"not a JSON object", CryptoScript::Encrypt("[1,2,3]", "qv.lst")},
      {"not JSON", CryptoScript::Encrypt("garbage", "qv.lst")},
  };
  // Counts across the cases because each kept file stays on disk, so the names run from
  // ".damaged-1" to ".damaged-5".
  int damaged = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPreferences::SetValue("kept", 1);
    WriteSideFile(c.bytes);
    LogCapture log;
    PlayerPreferences::LoadFromDisk();
    EXPECT_EQ(PlayerPreferences::GetRawData(), "{\"kept\":1}");
    ASSERT_EQ(log.lines().size(), 1u);

    // The damaged file is never thrown away: it is kept beside, under a name of its own.
    const std::string kept = PlayerPreferences::path().string() + ".damaged-" + std::to_string(++damaged);
    EXPECT_EQ(ReadFile(kept), c.bytes);
    EXPECT_NE(log.lines()[0].text.find(kept), std::string::npos) << log.lines()[0].text;

    // The load moved the damaged file away, so this save starts a fresh one from the table still
    // in memory.
    ASSERT_TRUE(PlayerPreferences::SaveToDisk());
    EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{\"kept\":1}");
  }
}

TEST_F(PlayerPreferencesTest, ASaveThatCannotWriteLeavesTheOldFileWhole) {
  PlayerPreferences::SetValue("old", 1);
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  const std::string old = SideFile();
  // A folder where the new file would be written first.
  std::filesystem::create_directories(PlayerPreferences::path().string() + ".saving/inside");
  // The subfolder above keeps the blocking folder from being empty, so a plain remove could not
  // clear the way for this save.
  PlayerPreferences::SetValue("new", 2);
  LogCapture log;
  EXPECT_FALSE(PlayerPreferences::SaveToDisk());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(SideFile(), old);
}

// The child saves over and over, each time a table of its own of the same size; it is
// killed at the first sign of a file being half written, or at some moment of a save.
TEST_F(PlayerPreferencesTest, KilledInTheMiddleOfASaveLeavesTheOldOrTheNewFileWhole) {
  constexpr std::size_t kPayload = 200000;
  // The letter follows the round, so a payload from another save shows up: round 1 gives "b",
  // round 2 gives "c", and round 27 is back at "b".
  const auto payload = [](int round) { return std::string(kPayload, static_cast<char>('a' + round % 26)); };
  char roundText[16];
  const auto roundName = [&roundText](int round) {
    // Eight digits for each round, such as "00000007", keep the text the same length; the watch
    // loop below relies on a constant file size.
    std::snprintf(roundText, sizeof roundText, "%08d", round);
    return std::string(roundText);
  };
  PlayerPreferences::SetValue("round", roundName(0));
  PlayerPreferences::SetValue("payload", payload(0));
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  const std::uintmax_t fullSize = std::filesystem::file_size(PlayerPreferences::path());

  // The child changes its own copy of the table; the parent's memory stays at round 0 until it
  // loads the file.
  engine::testing::ForkedChild child([&](const engine::testing::ForkedChild::Report& report) {
    for (int round = 1;; ++round) {
      PlayerPreferences::SetValue("round", roundName(round));
      PlayerPreferences::SetValue("payload", payload(round));
      if (!PlayerPreferences::SaveToDisk()) return;
      // Reported after the save has succeeded, so the reported round never runs ahead of the disk.
      report(round);
    }
  });
  const auto start = std::chrono::steady_clock::now();
  child.WaitFor(2);
  // Watch for as long as two saves took.
  const auto giveUp = std::chrono::steady_clock::now() + (std::chrono::steady_clock::now() - start);
  std::error_code error;
  // On an error file_size returns the largest uintmax_t, so a file that is missing for a moment
  // ends the watch just as a wrong size does.
  while (std::chrono::steady_clock::now() < giveUp &&
         std::filesystem::file_size(PlayerPreferences::path(), error) == fullSize) {
  }
  const int saved = child.Kill();

  LogCapture log;
  PlayerPreferences::LoadFromDisk();
  // No warning means the file could be both deciphered and parsed.
  EXPECT_TRUE(log.lines().empty()) << log.texts().front();
  const std::optional<std::string> round = PlayerPreferences::GetValue<std::string>("round");
  ASSERT_TRUE(round);
  const int loaded = std::stoi(*round);
  EXPECT_GE(loaded, saved);
  // The kill may land after the file was replaced but before the round was reported: with 5
  // reported, the file may hold 5 or 6.
  EXPECT_LE(loaded, saved + 1);
  // Both entries must come from one save, so the payload has to match the round loaded with it.
  EXPECT_EQ(PlayerPreferences::GetValue<std::string>("payload"), payload(loaded));
}

TEST_F(PlayerPreferencesTest, SceneSetUpGoesOnPastADamagedSideFileAndFocusSavesAGoodOne) {
  WriteSideFile("damaged");
  std::vector<std::string> calls;
  engine::GameObject& object = engine::GameObject::Create("Prefs");
  object.AddComponent<PlayerPreferences>();
  object.AddComponent<engine::testing::Recorder>(calls, "next");
  // The recorder is added after the preferences, so its Awake entry shows that the damaged file
  // did not stop the set-up.
  EXPECT_EQ(calls.front(), "next.Awake");

  // Nothing was set and the load failed, so the focus change saves an empty table.
  world().NotifyFocus(false);
  EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{}");
}

TEST_F(PlayerPreferencesTest, DeleteAllEmptiesStoreAndSideTableAndSaves) {
  PlayerPreferences::SetInt("Gems", 10);
  PlayerPreferences::SetValue("a", 1);
  PlayerPreferences::DeleteAll();
  EXPECT_FALSE(PlayerPreferences::HasKey("Gems"));
  EXPECT_EQ(PlayerPreferences::GetRawData(), "{}");
  EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{}");
}

TEST_F(PlayerPreferencesTest, PassPhraseIsASetting) {
  // The phrase is a static shared by the tests of the process; the destructor restores it even
  // when an ASSERT leaves the test early.
  struct Restore {
    std::string saved = PlayerPreferences::passPhrase;
    ~Restore() { PlayerPreferences::passPhrase = saved; }
  } restore;
  PlayerPreferences::passPhrase = "configured";
  PlayerPreferences::SetValue("a", 1);
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "configured"), "{\"a\":1}");
}

}  // namespace
