/*
 * Checks the profile lists through ProfileStruct, which reads the store and falls back on the
 * values from ProfileDatas. The tests cover a fresh install, stored values that override the
 * fallbacks and are restored, and the cloud snapshot. Positions are checked as well as values, so
 * adding or moving a key means updating the numbers here.
 */
#include "game/online/profile/ProfileDatas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace {

class ProfileDatasTest : public ::testing::Test {
 protected:
  static ProfileStruct Built() {
    ProfileStruct profile;
    profile.GetDataFromDisk();
    return profile;
  }
  static std::vector<std::string> Keys(const IntTable& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
  }
  // GoogleTest builds a new fixture for each test, so each one gets an engine of its own.
  engine::testing::HeadlessEngine engine;
};

TEST_F(ProfileDatasTest, ANewInstallCarriesEveryKeyInOrderWithItsFallback) {
  const ProfileStruct profile = Built();
  const int ships = static_cast<int>(Player_Get_Datas::GetListAllIdPlayers().size());
  // Stops here on an empty ship list, since front() below needs at least one ship.
  ASSERT_GT(ships, 0);
  // Each ship adds 4 device keys and 3 progress keys; the other 85 do not depend on ships. Three
  // ships would give 106.
  EXPECT_EQ(static_cast<int>(profile.KeyInt.size()), 85 + 7 * ships);
  EXPECT_EQ(Keys(profile.ResourceDatas), (std::vector<std::string>{"StarCount", "VipPoints"}));
  EXPECT_EQ(Keys(profile.PlayerDatas), (std::vector<std::string>{"StageTarget", "Language"}));

  const std::vector<std::string> keys = Keys(profile.KeyInt);
  const int firstShip = Player_Get_Datas::GetListAllIdPlayers().front();
  const std::vector<std::string> opening{"DroneUnlocked20001", "DroneLevel20001", "DroneRank20001",
                                         "DroneUnlocked20002"};
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4), opening);
  // Four drones with three keys each fill positions 0 to 11; the two DroneUsed keys take 12 and
  // 13, so ship devices start at 14.
  EXPECT_EQ(keys[12], "DroneUsed0");
  EXPECT_EQ(keys[14], "PLAYER_DEVICE_" + std::to_string(firstShip) + "_0");
  // Skips 4 device keys per ship: with 3 ships the first PlayerUnlocked key sits at 26.
  EXPECT_EQ(keys[14 + 4 * ships], "PlayerUnlocked" + std::to_string(firstShip));
  EXPECT_EQ(keys.back(), "DROPITEMS_POINTS103_4");

  const auto at = [&](const std::string& key) { return *profile.KeyInt.Find(key); };
  EXPECT_EQ(at("PLAYER_DEVICE_" + std::to_string(firstShip) + "_3"), -1);
  EXPECT_EQ(at("DROPITEMS_POINTS1_0"), 0);
  EXPECT_EQ(at("TECHLAB_LV"), 0);
  EXPECT_EQ(at("PlayerUnlocked10001"), 1);
  EXPECT_EQ(at("PlayerUnlocked10002"), 1);
  EXPECT_EQ(at("DroneUnlocked20001"), 1);
  EXPECT_EQ(*profile.KeyString.Find("DATA_DEVICES"), std::string(Device_Saved_Data::kStarterText));
}

TEST_F(ProfileDatasTest, AStoredValueWinsOverTheAccessorAndARestoreWritesItBack) {
  PlayerPreferences::SetInt("PLAYER_LEVEL10001", 17);
  PlayerPreferences::SetInt("TECHLAB_LV", 4);
  PlayerPreferences::SetString("PlayerName", "Ace");
  PlayerPreferences::SetString("UserID", "u1");
  const ProfileStruct stored = Built();
  EXPECT_EQ(*stored.KeyInt.Find("PLAYER_LEVEL10001"), 17);
  EXPECT_EQ(*stored.KeyInt.Find("TECHLAB_LV"), 4);
  EXPECT_EQ(*stored.KeyString.Find("PlayerName"), std::optional<std::string>("Ace"));

  // The store is changed after the profile was built, so the comparison below can hold only if
  // ReplaceDatas really writes the old values back.
  PlayerPreferences::SetInt("PLAYER_LEVEL10001", 1);
  PlayerPreferences::SetInt("TECHLAB_LV", 0);
  stored.ReplaceDatas();
  const ProfileStruct again = Built();
  // Walks every integer key, not just the two changed ones, and names the key that differs.
  for (const auto& [key, value] : stored.KeyInt) EXPECT_EQ(*again.KeyInt.Find(key), value) << key;
  EXPECT_EQ(again.KeyString, stored.KeyString);
  EXPECT_EQ(again.PlayerDatas, stored.PlayerDatas);
}

TEST_F(ProfileDatasTest, TheDeviceSnapshotCarriesTheProfile) {
  const DataStruct snapshot = ProfileDatas::DeviceSnapshot();
  // The profile is dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(snapshot.profile);
  EXPECT_TRUE(snapshot.profile->KeyInt.Contains("AvatarId"));
  EXPECT_TRUE(snapshot.VersionProfile);
}

}  // namespace
