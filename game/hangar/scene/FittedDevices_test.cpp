/*
 * Checks that the hangar's saved device inventory and slot choices arrive at the weapon code as a
 * list of fitted devices, with the saved type and computed stats.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/ship_weapons/core/Player_Attack.h"

namespace {

TEST(FittedDevicesTest, TheWeaponReadsTheDevicesTheHangarFitted) {
  engine::testing::HeadlessEngine run;
  PlayerPreferences::SetString(Device_Saved_Data::key, "2015:9:4:0#3011:0:0:1#4011:0:0:2#");
  Device_Saved_Data::RefreshDatas();
  // Slots 0 and 1 name the two inventory entries whose last field is 0 and 1; the entry ending in
  // 2 stays unfitted.
  Player_Device_Saved_Datas::SetPlayerDevices(10003, {0, -1, 7, 1});
  const std::vector<Player_Attack::FittedDevice> fitted = Player_Attack::fittedDevices()(10003);
  ASSERT_EQ(fitted.size(), 2u) << "empty slots and a slot naming no device add nothing";
  EXPECT_EQ(fitted[0].typeId, 2015);
  EXPECT_FLOAT_EQ(fitted[0].stat1, 42);
  EXPECT_FLOAT_EQ(fitted[0].stat2, 9);
  EXPECT_EQ(fitted[1].typeId, 3011);
  EXPECT_TRUE(Player_Attack::fittedDevices()(10001).empty());
}

}  // namespace
