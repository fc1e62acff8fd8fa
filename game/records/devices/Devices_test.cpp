/*
 * Exercises the inventory text, the cache with its load, trim and save, the fitted slots, the stat
 * tables and the cloud snapshot. Most tests put a text in the preferences with Store, which also
 * drops the cache, and then go through the public calls. Several drop the cache again or read the
 * stored text directly, to tell what was saved from what was only cached. The stat tests need no
 * inventory and build their devices on the spot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

using Inventory = Device_Saved_Data;
using Slots = Player_Device_Saved_Datas;

// As sets, so comparisons ignore the order of the records.
std::set<std::string> Records(const DeviceText::Inventory& devices) {
  std::set<std::string> records;
  for (const auto& [instanceId, device] : devices) records.insert(device->GetDataString());
  return records;
}

// Takes the records from a stored text without using DeviceText, so Write is checked
// independently. As in Read, a piece after the last "#" is left out.
std::set<std::string> Records(std::string_view text) {
  std::set<std::string> records;
  std::size_t start = 0;
  for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', start)) {
    records.insert(std::string(text.substr(start, at - start)));
    start = at + 1;
  }
  return records;
}

class DevicesTest : public ::testing::Test {
 protected:
  // Runs before `run` is destroyed, and puts back the mode that one test changes.
  ~DevicesTest() override { GameMode::playMode() = PlayMode::Normal; }
  // A stored inventory, read afresh.
  void Store(const std::string& text) {
    PlayerPreferences::SetString("DATA_DEVICES", text);
    Inventory::RefreshDatas();
  }
  engine::testing::HeadlessEngine run;
};

TEST_F(DevicesTest, TheInventoryTextReadsAsWrittenAndSkipsWhatWouldIndexPastTheTables) {
  // Covers, in order: no text, the starter text, an identifier rebuilt from type and rank, a last
  // record without its "#", a repeated instance, unreadable fields read as 0, records that are
  // skipped, clamped levels and a surplus field. The skipped ones have type -1, three fields, type
  // 6, rank 5, rank -1 and type 0.
  const struct {
    const char* text;
    std::set<std::string> records;
  } cases[] = {
      {"", {}},
      {"1011:0:0:0#2011:0:0:1#3011:0:0:2#", {"1011:0:0:0", "2011:0:0:1", "3011:0:0:2"}},
      {"2014:3:1:7#", {"2012:3:1:7"}},
      {"1011:0:0:0#2011:0:0:1", {"1011:0:0:0"}},
      {"1011:0:0:5#2012:1:1:5#", {"1011:0:0:5"}},
      {"1011:x:0:3#1012:2:1:y#", {"1011:0:0:3", "1012:2:1:0"}},
      {"-1011:0:0:1#1011:0:0#6011:0:0:2#1016:0:5:3#1010:0:-1:4#abc:0:0:5#", {}},
      {"5015:15:4:8#4011:-3:0:9#", {"5015:9:4:8", "4011:0:0:9"}},
      {"1011:0:0:0:extra#", {"1011:0:0:0"}},
  };
  for (const auto& c : cases) {
    const DeviceText::Inventory read = Inventory::GetAllDevices(c.text);
    EXPECT_EQ(Records(read), c.records) << c.text;
    // What was read must come out of Write as the same records.
    EXPECT_EQ(Records(DeviceText::Write(read)), c.records) << c.text;
  }
  EXPECT_FALSE(PlayerPreferences::HasKey("DATA_DEVICES")) << "reading another player's text stores nothing";
}

TEST_F(DevicesTest, AFreshInstallStoresTheStarterDevicesAtTheFirstLoad) {
  // Nothing is stored yet, so the load falls back on the starter text and the trim saves it.
  EXPECT_EQ(Inventory::GetAllDevices().size(), 3u);
  EXPECT_EQ(PlayerPreferences::GetString("DATA_DEVICES", ""), "1011:0:0:0#2011:0:0:1#3011:0:0:2#");
  for (int instance = 0; instance < 3; ++instance) EXPECT_TRUE(Device_Get_Data::IsDeviceNew(instance));
  EXPECT_TRUE(Device_Get_Data::IsNewDevice());

  // Two records share instance 7; the first one stays, with its identifier corrected from 2014 to
  // 2012.
  Store("2014:3:1:7#1011:0:0:7#");
  EXPECT_EQ(Inventory::GetDevice(7)->id, 2012);
  EXPECT_EQ(PlayerPreferences::GetString("DATA_DEVICES", ""), "2012:3:1:7#") << "every load saves the text it read";
}

TEST_F(DevicesTest, FreedInstanceIdsAreReusedWithoutInheritingTheirSlots) {
  // Instances 0, 1 and 3 leave a gap at 2. Once it is filled, 0 to 3 are taken and the next free
  // identifier is 4.
  Store("1011:0:0:0#1012:0:1:1#1013:0:2:3#");
  Inventory::GetAllDevices();
  EXPECT_EQ(Inventory::GetNewInstanceId(), 2);
  Inventory::AddDevice(std::make_shared<Device>(2011, 0, 0, -1), true);
  EXPECT_EQ(Inventory::GetDevice(2)->id, 2011);
  EXPECT_EQ(Inventory::GetNewInstanceId(), 4);

  Slots::SetPlayerDevices(10004, {1, -1, 3, -1});
  // Empties just the slot naming instance 1; the one naming 3 stays.
  Inventory::RemoveDevice(*Inventory::GetDevice(1));
  EXPECT_EQ(Slots::GetPlayerDevices(10004), (Slots::Slots{-1, -1, 3, -1}));
  auto fresh = std::make_shared<Device>(3011, 0, 0, -1);
  Inventory::AddDevice(fresh, true);
  EXPECT_EQ(fresh->instanceId, 1);
  EXPECT_FALSE(Inventory::IsInUse(1)) << "a new device never shows up fitted";

  // With `false` the device keeps its own identifier 3, which is already taken.
  Inventory::AddDevice(std::make_shared<Device>(4011, 0, 0, 3), false);
  EXPECT_EQ(Inventory::GetDevice(3)->id, 1013) << "a taken instance id drops the newcomer";
  // Saves and then drops the cache, so the comparison is with what the store holds.
  Inventory::Backup();
  Inventory::RefreshDatas();
  EXPECT_EQ(Records(Inventory::GetAllDevices()),
            (std::set<std::string>{"1011:0:0:0", "3011:0:0:1", "2011:0:0:2", "1013:0:2:3"}));
}

TEST_F(DevicesTest, ALoadEmptiesSlotsNamingMissingDevicesWithoutTheFirstFittingMark) {
  // Writes the slots straight to the preferences, as SetPlayerDevices could set the first-fitting
  // mark that is checked below. Instance 9 isn't in the inventory, so the load must empty that
  // slot and leave the one naming 0.
  PlayerPreferences::SetInt("PLAYER_DEVICE_10002_1", 9);
  PlayerPreferences::SetInt("PLAYER_DEVICE_10002_2", 0);
  Store("1011:0:0:0#");
  Inventory::GetAllDevices();
  EXPECT_EQ(Slots::GetPlayerDevices(10002), (Slots::Slots{-1, -1, 0, -1}));
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0), 0);

  // Saving four empty slots is no fitting, so the mark stays 0 until the next call fits instance
  // 0.
  Slots::SetPlayerDevices(10001, {-1, -1, -1, -1});
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0), 0);
  Slots::SetPlayerDevices(10001, {-1, 0, -1, -1});
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("PLAYER_DEVICE_10001_1", -1), 0);
  EXPECT_EQ(Device_Get_Data::GetStringStatus(0), "P1");
  EXPECT_FALSE(Device_Get_Data::IsDeviceNew(0)) << "a worn device is no longer new";

  engine::SceneManager::Define(0, "Game", [] {});
  run.world.scenes().LoadScene("Game");
  // Instance 0 was fitted to this ship above, yet in this mode its slots read as empty.
  GameMode::playMode() = PlayMode::TryPlayer;
  EXPECT_EQ(Slots::GetPlayerDevices(10001), (Slots::Slots{-1, -1, -1, -1})) << "a ship on trial flies bare";
}

TEST_F(DevicesTest, TheTrimDropsTheLowestRanksAndLevelsButNeverAWornDevice) {
  // Two devices of rank 0, ten of rank 1 with levels 9 down to 0 on instances 2 to 11, and 491 of
  // rank 2 make 503. Three must go: instance 0, then, as 1 is worn, instance 11 at level 0 and
  // instance 10 at level 1.
  std::string text = "1011:0:0:0#1011:4:0:1#";
  for (int i = 0; i < 10; ++i) text += "2012:" + std::to_string(9 - i) + ":1:" + std::to_string(2 + i) + "#";
  for (int i = 12; i < 503; ++i) text += "3013:0:2:" + std::to_string(i) + "#";
  // Stored before the load, so instance 1 is already worn when the trim runs.
  PlayerPreferences::SetInt("PLAYER_DEVICE_10001_0", 1);
  Store(text);
  EXPECT_EQ(Inventory::GetAllDevices().size(), 500u);
  EXPECT_FALSE(Inventory::GetDevice(0));
  EXPECT_TRUE(Inventory::GetDevice(1)) << "worn";
  EXPECT_FALSE(Inventory::GetDevice(11)) << "the lowest-level rank-B device";
  EXPECT_FALSE(Inventory::GetDevice(10)) << "the next lowest";
  EXPECT_TRUE(Inventory::GetDevice(9));
  EXPECT_EQ(Records(PlayerPreferences::GetString("DATA_DEVICES", "")).size(), 500u);
}

TEST_F(DevicesTest, ListsRunFromSsDownAndFilter) {
  Store("1011:5:0:0#4014:2:3:1#4014:0:3:2#2015:1:4:3#3012:0:1:4#");
  Slots::SetPlayerDevices(10002, {2, -1, -1, -1});
  auto ids = [](const std::vector<DevicePtr>& list) {
    std::vector<int> instances;
    for (const DevicePtr& d : list) instances.push_back(d->instanceId);
    return instances;
  };
  // Instance 3 has rank 4. Instances 2 and 1 share rank 3 at levels 0 and 2, so 2 comes first; 4
  // has rank 1 and 0 has rank 0.
  EXPECT_EQ(ids(Inventory::GetListSortDefault()), (std::vector<int>{3, 2, 1, 4, 0}));
  // Type index 3 means type 4. The next call also drops instance 2, which is worn.
  EXPECT_EQ(ids(Inventory::GetListDevices(FilterType::ByType, 3, false)), (std::vector<int>{2, 1}));
  EXPECT_EQ(ids(Inventory::GetListDevices(FilterType::ByType, 3, true)), (std::vector<int>{1}));
  EXPECT_EQ(ids(Inventory::GetListDevices(FilterType::InUse, -1, false)), (std::vector<int>{2}));
  EXPECT_TRUE(Inventory::GetListDevices(FilterType::InUse, -1, true).empty());
  EXPECT_EQ(ids(Inventory::GetListDevices(FilterType::NotUse, -1, false)), (std::vector<int>{3, 1, 4, 0}));
}

TEST(DeviceStatsTest, StatsFollowTypeRankAndLevel) {
  // For 2013 at level 4 the main stat is 23 + 0.6 * 5 = 26 and the second 3 + 0.1 * 5 = 3.5. The
  // last three cases have types 6 and 0 and rank 7, outside the tables, and must give 0 for both.
  const struct {
    int id, lv, rank;
    float main, second;
  } cases[] = {{2015, 9, 4, 42, 9},    {1011, 0, 0, 3.5f, 0}, {5011, 0, 0, 0.11f, 0}, {5015, 9, 4, 2.1f, 35},
               {2013, 4, 2, 26, 3.5f}, {6011, 0, 0, 0, 0},    {11, 0, 0, 0, 0},       {1011, 0, 7, 0, 0}};
  for (const auto& c : cases) {
    const Device device(c.id, c.lv, c.rank, 0);
    EXPECT_FLOAT_EQ(Device_Get_Data::GetStatValue1(device), c.main) << c.id << " " << c.lv;
    EXPECT_FLOAT_EQ(Device_Get_Data::GetStatValue2(device), c.second) << c.id << " " << c.lv;
  }
  EXPECT_EQ(Device_Get_Data::GetStringLv(0), "I");
  EXPECT_EQ(Device_Get_Data::GetStringLv(9), "X");
  EXPECT_EQ(Device_Get_Data::GetStringRank(4), "SS");
}

// Every type's two stats at ranks and levels the worked values above leave out.
TEST(DeviceStatsTest, EachTypesStatsGrowWithItsOwnStepsAtEveryRank) {
  // For 3014 at level 5 the main stat is 12 + 0.4 * 6 = 14.4 and the second 9 + 0.3 * 6 = 10.8.
  // For 5013 at level 4 the main stat is (100 + 1 * 5) / 100 = 1.05.
  const struct {
    int id, lv, rank;
    float main, second;
  } cases[] = {{1014, 1, 3, 9, 15.2f}, {1015, 9, 4, 14, 21},       {2012, 0, 1, 15.6f, 0},
               {3012, 2, 1, 7.2f, 0},  {3014, 5, 3, 14.4f, 10.8f}, {4013, 0, 2, 11.8f, 5.4f},
               {4015, 9, 4, 23, 19},   {5013, 4, 2, 1.05f, 12.5f}};
  for (const auto& c : cases) {
    const Device device(c.id, c.lv, c.rank, 0);
    EXPECT_FLOAT_EQ(Device_Get_Data::GetStatValue1(device), c.main) << c.id << " " << c.lv;
    EXPECT_FLOAT_EQ(Device_Get_Data::GetStatValue2(device), c.second) << c.id << " " << c.lv;
  }
}

}  // namespace

namespace {

TEST_F(DevicesTest, TheCloudSnapshotCarriesTheInventoryAndARestoreRereadsIt) {
  // Nothing is stored, so the three starter devices load first and the new device becomes instance
  // 3.
  Inventory::AddDevice(std::make_shared<Device>(4013, 2, 2, -1), true);
  Inventory::Backup();
  Slots::SetPlayerDevices(10001, {3, -1, -1, -1});
  DataStruct snapshot;
  snapshot.GetDatas();

  // Removes the device and saves, so both the cache and the store lack it and its slot is emptied.
  // The restore has to bring back the device and the slot.
  Inventory::RemoveDevice(*Inventory::GetDevice(3));
  Inventory::Backup();
  EXPECT_FALSE(Inventory::GetDevice(3));

  snapshot.ReplaceDatas();
  ASSERT_TRUE(Inventory::GetDevice(3)) << "the restore refreshed the cached inventory";
  EXPECT_EQ(Inventory::GetDevice(3)->id, 4013);
  EXPECT_EQ(Slots::GetPlayerDevices(10001)[0], 3);
}

}  // namespace
