/*
 * Checks the way of a record from JSON through ReplaceDatas into the store and GameConfig, and the
 * JSON text of the record that SetupDatas fills. The tests rely on GameConfig being at its
 * defaults when each one starts.
 */
#include "game/foundation/config/ConfigStruct.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

class ConfigStructTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture, and with it a new engine, for each test.
  engine::testing::HeadlessEngine engine;
};

TEST_F(ConfigStructTest, ApplyingARecordStoresItsKeysAndPutsItInForce) {
  // Held by reference, so the checks after ReplaceDatas see the new values.
  const GameConfig& config = GameConfig::Current();
  EXPECT_TRUE(config.isEmpty);
  EXPECT_EQ(config.versionCode, 236);

  const engine::JsonResult<ConfigStruct> read = JsonParse::FromJson<ConfigStruct>(
      "{\"RestoreAvailable\":1,\"LastestVersionCode\":240,\"AllVersionsAreRemindedToUpdate\":\"230,231\"}");
  ASSERT_TRUE(read) << read.error;
  read.value->ReplaceDatas();

  EXPECT_EQ(PlayerPreferences::GetInt("RestoreAvaiable", 0), 1);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPreferences::GetInt("BackupAvailable", -1), 0);  // absent member: switched off
  EXPECT_EQ(PlayerPreferences::GetString("AllVersionsAreRemindedToUpdate", ""), "230,231");
  EXPECT_FALSE(config.isEmpty);
  EXPECT_TRUE(config.restoreAvailable);
  EXPECT_FALSE(config.backupAvailable);
  EXPECT_EQ(config.lastestVersionCode, 240);
  EXPECT_EQ(config.allVersionsAreRequiredToUpdate, "");
  EXPECT_EQ(config.allVersionsAreRemindedToUpdate, "230,231");
}

TEST_F(ConfigStructTest, PublishedRecordIsWrittenInMemberOrder) {
  ConfigStruct record;
  record.SetupDatas();
  // The order comes from the tuple in ConfigStruct::JsonFields, so moving an entry there changes
  // this text.
  EXPECT_EQ(JsonParse::ToJson(record),
            "{\"BackupAvailable\":1,\"RestoreAvailable\":1,\"LastestVersionCode\":52,"
            "\"AllVersionsAreRequiredToUpdate\":\"\",\"AllVersionsAreRemindedToUpdate\":\"-1\"}");
}

TEST_F(ConfigStructTest, ANewRunStartsFromTheDefaultsWhateverTheStoreHolds) {
  // Written straight to the store, without ReplaceDatas, so GameConfig must not pick it up.
  PlayerPreferences::SetInt("RestoreAvaiable", 1);
  EXPECT_TRUE(GameConfig::Current().isEmpty);
  EXPECT_FALSE(GameConfig::Current().restoreAvailable);
}

}  // namespace
