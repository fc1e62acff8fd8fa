/*
 * Tests the snapshot from gathering through JSON to restoring, against a device store prepared by
 * the StoreTest fixture. Most tests store a few values, gather or parse a record, call
 * ReplaceDatas and look at the store or the wallet afterwards. Exact JSON texts and key positions
 * are compared because the record is a stored format. Owners of keys are played by functions set
 * on the current ProgressHooks.
 */
#include "game/foundation/store/DataStruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/services/store/SqliteDeviceStore.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/DataPrefs.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

using foundation::testing::LogCapture;

class DataStructTest : public foundation::testing::StoreTest {
 protected:
  static DataStruct Gathered() {
    DataStruct snapshot;
    snapshot.GetDatas();
    return snapshot;
  }
  // A failed parse is recorded as a test failure and gives an empty record, so the missing value
  // is never read and the test can go on.
  static DataStruct Parsed(const std::string& json) {
    engine::JsonResult<DataStruct> read = JsonParse::FromJson<DataStruct>(json);
    EXPECT_TRUE(read) << read.error;
    return read ? *read.value : DataStruct{};
  }
  template <class Table>
  static std::vector<std::string> Keys(const Table& table) {
    // Keeps the table's own order, which the order checks below depend on.
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
  }
};

TEST_F(DataStructTest, FreshDeviceGivesACompleteRecordOfDefaults) {
  const std::string json = JsonParse::ToJson(Gathered());
  // Compares everything before the second field, which fixes the order of the wallet keys as well
  // as their defaults.
  EXPECT_EQ(json.substr(0, json.find(",\"PlayerDatas\"")),
            "{\"ResourceDatas\":{\"Gems\":500,\"GCoins\":68999,\"OverDrive\":3,\"Energy\":250,\"StarCount\":0,"
            "\"KeyCount0\":0,\"KeyCount1\":0,\"KeyCount2\":0,\"WingCoins\":0,\"TimeRewards\":0,\"VipPoints\":0}");
  // The table of floats holds no nested object, so the first closing brace after its name ends it.
  // The + 1 takes that brace into the compared text, and whole numbers are expected with a
  // decimal, as in -1.0.
  const std::size_t floats = json.find("\"KeyFloat\":");
  EXPECT_EQ(json.substr(floats, json.find('}', floats) + 1 - floats),
            "\"KeyFloat\":{\"VolumeSound\":0.73,\"VolumeMusic\":0.39,\"SAVE_SPEED\":-1.0,\"SAVE_SPEED_RED\":-1.0,"
            "\"TimePremiumFreeLanguage\":0.0,\"TimeWaitResetVideo\":0.0,\"TIME_RANDOM_START_FIRST_PURCHASE\":108000.0,"
            "\"TIME_RANDOME_RESET_SALE_GEMPACK\":0.0}");
  EXPECT_NE(json.find("\"KeyString\":{\"TIME_X_SPEED\":\"NONE\",\"PRO_ExpiryDateTime\":null,\"PlayerName\":null,"
                      "\"UserID\":null,\"TIME_PURCHASE_LIMIT\":\"Qel-TimeDefault\""),
            std::string::npos);
  EXPECT_NE(json.find("\"Version\":\"1.0.0\",\"VersionProfile\":\"2026-03-01 12:00:00\",\"profile\":{"),
            std::string::npos);
  // Ships 10001 and 10002 and the first drone are unlocked; slots hold the starter ships.
  const DataStruct snapshot = Gathered();
  EXPECT_EQ(*snapshot.KeyInt.Find("PlayerUnlocked10002"), 1);
  EXPECT_EQ(*snapshot.KeyInt.Find("PlayerUnlocked10003"), 0);
  EXPECT_EQ(*snapshot.KeyInt.Find("DroneUnlocked20001"), 1);
  EXPECT_EQ(*snapshot.KeyInt.Find("PlayerUsed1"), 10002);
  EXPECT_EQ(*snapshot.PlayerDatas.Find("ItemCount2"), 4);
}

TEST_F(DataStructTest, KeyTablesListEveryKeyOnceInTheirStoredOrder) {
  const IntTable ints = DataPrefs::GetDictionaryKeyInt();
  const std::vector<std::string> keys = Keys(ints);
  // A set drops duplicates, so equal sizes mean that no key occurs twice.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  // 22 catalogue ships, 4 drones, 12 tech stats.
  EXPECT_EQ(keys.size(), 770u);
  EXPECT_EQ(keys.front(), "CHANCE_SELECT_ABILITY");
  EXPECT_EQ(keys.back(), "IsPremiumTag");

  std::vector<std::string> bosses;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  for (const std::string& key : keys)
    if (key.rfind("FirstKillBoss", 0) == 0) bosses.push_back(key);
  EXPECT_EQ(bosses.front(), "FirstKillBoss-1");
  EXPECT_EQ(bosses[1], "FirstKillBoss4");
  EXPECT_EQ(bosses[2], "FirstKillBoss9");
  EXPECT_EQ(bosses.back(), "FirstKillBoss44");

  // Gives the position of a key in the table, so that "directly after" can be written as + 1.
  const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
  EXPECT_EQ(at("Quest_Collect_Index0"), at("Quest_Value_Key0") + 1);
  EXPECT_EQ(at("Quest_Value_Key1"), at("Quest_Check_Collect_Index0") + 1);
  // Quests 0 to 9 are followed by the extra quest 999, with no key in between.
  EXPECT_EQ(at("Quest_Value_Key999"), at("Quest_Check_Collect_Index9") + 1);
  EXPECT_EQ(at("DROPITEMS_POINTS101_0"), at("DROPITEMS_POINTS3_4") + 1);

  // Uniqueness holds within one table only: the ItemCount keys stand both here and in the large
  // integer table.
  const std::vector<std::string> players = Keys(DataPrefs::GetDictionaryKeyIntPlayerDatas());
  EXPECT_EQ(std::set<std::string>(players.begin(), players.end()).size(), players.size());
  const std::vector<std::string> texts = Keys(DataPrefs::GetDictionaryKeyString());
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
  EXPECT_EQ(Keys(DataPrefs::GetDictionaryKeyIntGameConfig()),
            (std::vector<std::string>{"BackupAvailable", "RestoreAvaiable"}));
}

TEST_F(DataStructTest, StoredValuesWinOverDefaultsAndOwnersReportLiveDefaults) {
  PlayerPreferences::SetInt("StageTarget", 12);
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "PRO_VERSION_IS_ACTIVED");
  // StageTarget has both a stored 12 and a reported 40, and the stored one must win. ZoneUnlocked
  // has no stored value, so the reported 2 must replace the table's fallback of 0.
  ProgressHooks::Current().ProvideInt("StageTarget", [] { return 40; });
  ProgressHooks::Current().ProvideInt("ZoneUnlocked", [] { return 2; });
  const DataStruct snapshot = Gathered();
  EXPECT_EQ(*snapshot.PlayerDatas.Find("StageTarget"), 12);
  EXPECT_EQ(*snapshot.PlayerDatas.Find("ZoneUnlocked"), 2);
  EXPECT_EQ(*snapshot.KeyString.Find("PRO_ExpiryDateTime"), "PRO_VERSION_IS_ACTIVED");
}

TEST_F(DataStructTest, AnOwnersSnapshotOverrideReplacesTheStoredValueInTheSnapshotOnly) {
  PlayerPreferences::SetInt("BATTLEPASS_VIP_UNLOCKED", 1);
  PlayerPreferences::SetInt("BATTLEPASS_VIP_UNLOCKED_1SEASON", 1);
  ProgressHooks::Current().OverrideSnapshotInt("BATTLEPASS_VIP_UNLOCKED_1SEASON", [] { return 0; });
  // Names a key that no table lists, to show that an override changes existing entries and adds
  // none.
  ProgressHooks::Current().OverrideSnapshotInt("NotAKeyOfTheTables", [] { return 5; });
  const DataStruct snapshot = Gathered();
  // Looks through the three integer tables, the ones overrides apply to, and returns a pointer
  // into the snapshot, or null if none of them has the key.
  const auto held = [&snapshot](std::string_view key) -> const int* {
    for (const IntTable* table : {&snapshot.ResourceDatas, &snapshot.PlayerDatas, &snapshot.KeyInt})
      if (const int* value = table->Find(key)) return value;
    return nullptr;
  };
  ASSERT_NE(held("BATTLEPASS_VIP_UNLOCKED_1SEASON"), nullptr);
  EXPECT_EQ(*held("BATTLEPASS_VIP_UNLOCKED_1SEASON"), 0);
  EXPECT_EQ(*held("BATTLEPASS_VIP_UNLOCKED"), 1) << "keys without an override keep the stored value";
  EXPECT_EQ(held("NotAKeyOfTheTables"), nullptr) << "an override adds no key to the snapshot";
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_VIP_UNLOCKED_1SEASON", 0), 1) << "the device keeps its value";
}

TEST_F(DataStructTest, RestoreOnAnotherDeviceReproducesTheProgress) {
  GameDatas::SetGems(321);
  // A negative balance must survive the trip unchanged; the balance check at the end of a restore
  // leaves it alone.
  GameDatas::SetCoins(-5);
  // Slot 0 keeps ship 10007 after the restore only because this unlock travels in the same record;
  // otherwise the slot repair would replace it.
  PlayerPreferences::SetInt("PlayerUnlocked10007", 1);
  PlayerPreferences::SetInt("PlayerUsed0", 10007);
  PlayerPreferences::SetFloat("VolumeMusic", 0.5f);
  DataUser::SetUserName("pilot");
  const DataStruct original = Gathered();
  const std::string json = JsonParse::ToJson(original);

  // Another device: nothing stored.
  PlayerPreferences::DeleteAll();
  Parsed(json).ReplaceDatas();
  EXPECT_EQ(GameDatas::Gems(), 321);
  EXPECT_EQ(GameDatas::Coins(), -5);
  EXPECT_EQ(PlayerPreferences::GetInt("PlayerUsed0", 0), 10007);
  EXPECT_EQ(DataUser::userName(), "pilot");
  EXPECT_EQ(PlayerPreferences::GetString("PRO_ExpiryDateTime", "absent"), "");  // none is written empty

  // A null text was stored as an empty string, so gathering again finds "" where the original had
  // null. The loop puts the nulls back, and then the two JSON texts must match in full. That
  // includes VersionProfile, so the fixture's clock must read the same second at both gatherings.
  DataStruct restored = Gathered();
  for (const auto& [key, value] : original.KeyString)
    if (!value) restored.KeyString[key] = std::nullopt;
  EXPECT_EQ(JsonParse::ToJson(restored), json);
}

TEST_F(DataStructTest, RestoreWritesKeysThisVersionDoesNotListAndKeepsWhatTheRecordLacks) {
  // Stored on the device but absent from the record below: a restore overwrites what the record
  // holds and does not clear the rest.
  PlayerPreferences::SetInt("IS_PAID_GEMPACK", 1);
  Parsed("{\"KeyInt\":{\"FUTURE_KEY\":42},\"KeyString\":{\"FutureText\":\"x\"}}").ReplaceDatas();
  EXPECT_EQ(PlayerPreferences::GetInt("FUTURE_KEY", 0), 42);
  EXPECT_EQ(PlayerPreferences::GetString("FutureText", ""), "x");
  EXPECT_EQ(PlayerPreferences::GetInt("IS_PAID_GEMPACK", 0), 1);
}

TEST_F(DataStructTest, EntriesOfTheWrongTypeAreSkippedAndReportedTheRestRestores) {
  LogCapture log;
  // Ten entries are refused: Gems, GCoins, Energy (too large for an int), PlayerDatas as a whole,
  // TUTORIAL, VolumeSound, VolumeMusic, UserID, Version and profile. Null is refused for an
  // integer but accepted for a text, as INSTALL_VERSION shows, and the whole number 2 is accepted
  // as a float.
  const DataStruct record = Parsed(
      "{\"ResourceDatas\":{\"Gems\":\"lots\",\"GCoins\":1.5,\"Energy\":99999999999,\"OverDrive\":7},"
      "\"PlayerDatas\":[1,2],"
      "\"KeyInt\":{\"TUTORIAL\":null,\"VICTORY_COUNT\":3},"
      "\"KeyFloat\":{\"VolumeSound\":\"loud\",\"VolumeMusic\":[0.5],\"SAVE_SPEED\":2},"
      "\"KeyString\":{\"UserID\":5,\"PlayerName\":\"ace\",\"INSTALL_VERSION\":null},"
      "\"Version\":7,\"VersionProfile\":\"then\",\"profile\":\"me\"}");
  EXPECT_EQ(Keys(record.ResourceDatas), (std::vector<std::string>{"OverDrive"}));
  EXPECT_TRUE(record.PlayerDatas.empty());
  EXPECT_EQ(Keys(record.KeyInt), (std::vector<std::string>{"VICTORY_COUNT"}));
  EXPECT_EQ(Keys(record.KeyFloat), (std::vector<std::string>{"SAVE_SPEED"}));
  EXPECT_EQ(Keys(record.KeyString), (std::vector<std::string>{"PlayerName", "INSTALL_VERSION"}));
  EXPECT_EQ(record.Version, std::nullopt);
  EXPECT_EQ(record.VersionProfile, "then");
  EXPECT_EQ(record.profile, std::nullopt);
  // One line for each refused entry; PlayerDatas counts once, not once per element.
  EXPECT_EQ(log.lines().size(), 10u);

  record.ReplaceDatas();
  EXPECT_EQ(GameDatas::OverDrive(), 7);
  // The refused entry wrote nothing, so the wallet still gives its starting balance.
  EXPECT_EQ(GameDatas::Gems(), 500);
  EXPECT_EQ(PlayerPreferences::GetFloat("SAVE_SPEED", 0), 2.0f);
}

TEST_F(DataStructTest, OnlyATextThatIsNotAnObjectFailsAsAWhole) {
  // An empty text, an array, null, an object cut off in the middle and a bare number: none of them
  // is a complete JSON object.
  for (const char* text : {"", "[]", "null", "{\"KeyInt\":", "42"})
    EXPECT_FALSE(JsonParse::FromJson<DataStruct>(text)) << text;
}

TEST_F(DataStructTest, RestoreMakesTheWalletReadTheStoreAgainAndCapsImplausibleBalances) {
  int questReports = 0;
  ProgressHooks::Current().OnUpdateQuestValue = [&questReports](int, int) { ++questReports; };
  // Reading the balances before the restore makes the wallet hold the old values, so the checks
  // below would notice if it did not read the store again.
  EXPECT_EQ(GameDatas::Gems(), 500);
  EXPECT_EQ(GameDatas::Energy(), 250);
  // Gems and coins are beyond the caps and end at 0, while the plausible 120 energy is kept.
  Parsed("{\"ResourceDatas\":{\"Gems\":100000000,\"Energy\":120,\"GCoins\":990000000}}").ReplaceDatas();
  EXPECT_EQ(GameDatas::Energy(), 120);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(GameDatas::Coins(), 0);
  // Resetting a balance must not look like spending: neither the spent total nor the quest reports
  // may move.
  EXPECT_EQ(PlayerPreferences::GetInt("TotalGemSpend", 0), 0);
  EXPECT_EQ(questReports, 0);
}

// What another process would find in the store file: the writes saved so far.
TEST_F(DataStructTest, ARestoreIsSavedInOneCommitWhenItEnds) {
  const std::filesystem::path folder = world().app().persistentDataPath;
  // Opens a second store on the same folder for each read, so it sees what has been saved and not
  // what the running batch still holds. A missing key reads as -1.
  const auto savedInt = [&folder](const char* key) { return engine::SqliteDeviceStore(folder).GetInt(key, -1); };
  PlayerPreferences::SetInt("Gems", 7);
  PlayerPreferences::SetInt("VICTORY_COUNT", 1);
  std::vector<int> duringRestore;
  // ReplaceDatas calls this hook after writing the tables but before its batch ends, which makes
  // it a point from which to look at the file in mid-restore.
  ProgressHooks::Current().RefreshDevices = [&] { duringRestore = {savedInt("Gems"), savedInt("VICTORY_COUNT")}; };

  Parsed("{\"ResourceDatas\":{\"Gems\":1234},\"KeyInt\":{\"VICTORY_COUNT\":9}}").ReplaceDatas();
  // The old values, although the new ones have already been written inside the batch.
  EXPECT_EQ(duringRestore, (std::vector<int>{7, 1}));
  EXPECT_EQ(savedInt("Gems"), 1234);
  EXPECT_EQ(savedInt("VICTORY_COUNT"), 9);
}

TEST_F(DataStructTest, RestoreRepairsSlotsThatNameLockedShipsAndDrones) {
  // In the second row 10009 is locked and the first unlocked ship, 10001, is in slot 1, so slot 0
  // gets 10002. In the third both are replaced in catalogue order, by 10001 and 10002 rather than
  // 10004. In the last the one active ship is in slot 1 already, so slot 0 has no candidate and
  // keeps 10009.
  const struct {
    const char* what;
    std::vector<int> unlockedShips;  // besides 10001 and 10002
    std::vector<int> activeShips;    // the whole catalogue when empty
    int ship0, ship1;
    int expected0, expected1;
  } ships[] = {
      {"unlocked ships stay", {10005}, {}, 10005, 10001, 10005, 10001},
      {"slot 0 avoids what slot 1 holds", {}, {}, 10009, 10001, 10002, 10001},
      {"both locked take the first two", {10004}, {}, 10008, 10009, 10001, 10002},
      {"only inactive ships left: slot stays", {}, {10001}, 10009, 10001, 10009, 10001},
  };
  for (const auto& c : ships) {
    ProgressHooks& hooks = ProgressHooks::Current();
    // Kept so that it can be put back at the end of the round, because all cases share the same
    // hooks.
    const auto allShips = hooks.GetListAllIdPlayerActived;
    if (!c.activeShips.empty()) hooks.GetListAllIdPlayerActived = [&c] { return c.activeShips; };
    for (int id : c.unlockedShips) PlayerPreferences::SetInt("PlayerUnlocked" + std::to_string(id), 1);
    // Holds the two slots and nothing else, so the unlock keys set on the device stay as they are.
    DataStruct record;
    record.KeyInt["PlayerUsed0"] = c.ship0;
    record.KeyInt["PlayerUsed1"] = c.ship1;
    record.ReplaceDatas();
    EXPECT_EQ(PlayerPreferences::GetInt("PlayerUsed0", 0), c.expected0) << c.what;
    EXPECT_EQ(PlayerPreferences::GetInt("PlayerUsed1", 0), c.expected1) << c.what;
    // Leaves the next case with just the starter ships unlocked.
    for (int id : c.unlockedShips) PlayerPreferences::DeleteKey("PlayerUnlocked" + std::to_string(id));
    hooks.GetListAllIdPlayerActived = allShips;
  }

  // A drone slot may be empty, written as 0. In the first row slot 0 takes 20001 and nothing
  // unlocked is left for slot 1, which becomes 0. In the last row slot 0 takes 20001 even though
  // slot 1 holds it, and slot 1 stays because that drone is unlocked, so both end with 20001.
  const struct {
    const char* what;
    int unlockedDrone;  // besides 20001, 0 for none
    int drone0, drone1;
    int expected0, expected1;
  } drones[] = {
      {"both locked, one drone unlocked", 0, 20003, 20004, 20001, 0},
      {"empty slots stay empty", 0, 0, 0, 0, 0},
      {"slot 1 takes the next unlocked", 20002, 20001, 20004, 20001, 20002},
      {"slot 0 does not avoid slot 1", 20002, 20004, 20001, 20001, 20001},
  };
  for (const auto& c : drones) {
    if (c.unlockedDrone) PlayerPreferences::SetInt("DroneUnlocked" + std::to_string(c.unlockedDrone), 1);
    DataStruct record;
    record.KeyInt["DroneUsed0"] = c.drone0;
    record.KeyInt["DroneUsed1"] = c.drone1;
    record.ReplaceDatas();
    // The fallback of -9 keeps a missing key apart from a slot that is stored as empty.
    EXPECT_EQ(PlayerPreferences::GetInt("DroneUsed0", -9), c.expected0) << c.what;
    EXPECT_EQ(PlayerPreferences::GetInt("DroneUsed1", -9), c.expected1) << c.what;
    if (c.unlockedDrone) PlayerPreferences::DeleteKey("DroneUnlocked" + std::to_string(c.unlockedDrone));
  }
}

TEST_F(DataStructTest, ProfileIsFilledFromTheBackendsKeyListsAndRestoredFirst) {
  ProgressHooks& hooks = ProgressHooks::Current();
  // Supplies keys with their defaults, as the backend would. TECHLAB_LV is stored and must be read
  // as 3; VICTORY_COUNT is not and must keep the 0 given here.
  hooks.ProfileIntKeys = [] {
    IntTable keys;
    keys["TECHLAB_LV"] = 0;
    keys["VICTORY_COUNT"] = 0;
    return keys;
  };
  PlayerPreferences::SetInt("TECHLAB_LV", 3);
  DataStruct snapshot = Gathered();
  ASSERT_TRUE(snapshot.profile);
  // The three closing braces end KeyString, the profile and the whole record, so this also fixes
  // the profile as the last field.
  EXPECT_NE(JsonParse::ToJson(snapshot).find("\"profile\":{\"ResourceDatas\":{},\"PlayerDatas\":{},\"KeyInt\":"
                                             "{\"TECHLAB_LV\":3,\"VICTORY_COUNT\":0},\"KeyString\":{}}}"),
            std::string::npos);

  // The snapshot's own tables are written after the profile and win on shared keys.
  snapshot.profile->KeyInt["VICTORY_COUNT"] = 5;
  snapshot.KeyInt["VICTORY_COUNT"] = 9;
  // Occurs in no other table, so finding it in the store proves that the profile itself was
  // written.
  snapshot.profile->KeyInt["PROFILE_ONLY"] = 4;
  snapshot.ReplaceDatas();
  EXPECT_EQ(PlayerPreferences::GetInt("VICTORY_COUNT", 0), 9);
  EXPECT_EQ(PlayerPreferences::GetInt("PROFILE_ONLY", 0), 4);
}

}  // namespace
