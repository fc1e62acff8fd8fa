#include "game/foundation/store/PlayerPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/services/crypto/Base64.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/OrderedTable.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/CryptoScript.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

using foundation::testing::LogCapture;

class PlayerPreferencesTest : public foundation::testing::StoreTest {
 protected:
  std::string SideFile() const {
    std::ifstream in(PlayerPreferences::path(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void WriteSideFile(const std::string& bytes) const {
    std::ofstream(PlayerPreferences::path(), std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(PlayerPreferencesTest, ReadsTheCallersDefaultUntilAKeyIsWritten) {
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 7);
  PlayerPreferences::SetInt("X", 0);
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 0);

  EXPECT_EQ(PlayerPreferences::GetFloat("Volume", 0.73f), 0.73f);
  PlayerPreferences::SetFloat("Volume", -1.5f);
  EXPECT_EQ(PlayerPreferences::GetFloat("Volume", 0.73f), -1.5f);

  EXPECT_EQ(PlayerPreferences::GetString("Name", "none"), "none");
  PlayerPreferences::SetString("Name", "");
  EXPECT_EQ(PlayerPreferences::GetString("Name", "none"), "");
  EXPECT_TRUE(PlayerPreferences::HasKey("Name"));

  PlayerPreferences::DeleteKey("X");
  EXPECT_EQ(PlayerPreferences::GetInt("X", 7), 7);
  EXPECT_FALSE(PlayerPreferences::HasKey("X"));
}

TEST_F(PlayerPreferencesTest, SideTableGivesEmptyForNullAndTheDefaultOnlyForAbsentKeys) {
  PlayerPreferences::SetValue("count", 3);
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
  PlayerPreferences::SetValue("b", 2);
  PlayerPreferences::SetValue("a", "one");
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{\"b\":2,\"a\":\"one\"}");

  PlayerPreferences::SetValue("c", 3);
  PlayerPreferences::LoadFromDisk();
  EXPECT_EQ(PlayerPreferences::GetRawData(), "{\"b\":2,\"a\":\"one\"}");

  std::filesystem::remove(PlayerPreferences::path());
  PlayerPreferences::LoadFromDisk();
  EXPECT_EQ(PlayerPreferences::GetRawData(), "{}");
}

TEST_F(PlayerPreferencesTest, EmptyTableIsWrittenAsNinetySixEncipheredBytes) {
  ASSERT_TRUE(PlayerPreferences::SaveToDisk());
  EXPECT_EQ(engine::crypto::DecodeBase64(SideFile())->size(), 96u);
}

TEST_F(PlayerPreferencesTest, DamagedOrForeignSideFileKeepsTheTableAndIsReplacedAtTheNextSave) {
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
  for (const auto& c : cases) {
    PlayerPreferences::SetValue("kept", 1);
    WriteSideFile(c.bytes);
    LogCapture log;
    PlayerPreferences::LoadFromDisk();
    EXPECT_EQ(PlayerPreferences::GetRawData(), "{\"kept\":1}") << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;

    ASSERT_TRUE(PlayerPreferences::SaveToDisk());
    EXPECT_EQ(CryptoScript::Decrypt(SideFile(), "qv.lst"), "{\"kept\":1}") << c.what;
  }
}

TEST_F(PlayerPreferencesTest, SceneSetUpGoesOnPastADamagedSideFileAndFocusSavesAGoodOne) {
  WriteSideFile("damaged");
  std::vector<std::string> calls;
  engine::GameObject& object = engine::GameObject::Create("Prefs");
  object.AddComponent<PlayerPreferences>();
  object.AddComponent<engine::testing::Recorder>(calls, "next");
  EXPECT_EQ(calls.front(), "next.Awake");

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
