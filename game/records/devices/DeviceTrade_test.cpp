/*
 * Sells devices from a stored inventory of four and checks the coins paid, the text saved and the
 * cap on the balance. Each test starts from the same text, read afresh.
 */
#include "game/records/devices/DeviceTrade.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"

namespace {

class DeviceTradeTest : public ::testing::Test {
 protected:
  DeviceTradeTest() {
    // Ranks 0, 1, 4 and 2, so instances 0 to 3 are priced 1000, 4000, 256000 and 16000.
    PlayerPreferences::SetString("DATA_DEVICES", "1011:0:0:0#2012:3:1:1#5015:9:4:2#3013:0:2:3#");
    Device_Saved_Data::RefreshDatas();
  }
  static std::vector<DevicePtr> Devices(std::initializer_list<int> instances) {
    std::vector<DevicePtr> list;
    for (int i : instances) list.push_back(Device_Saved_Data::GetDevice(i));
    return list;
  }
  engine::testing::HeadlessEngine run;
};

TEST_F(DeviceTradeTest, ASalePaysItsRanksAndTheSoldDevicesStayGoneAfterARestart) {
  GameDatas::SetCoins(100);
  // Fits instance 3, which keeps it out of the sale below.
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {3, -1, -1, -1});
  const std::vector<DevicePtr> marked = Devices({0, 1, 2, 3});
  EXPECT_EQ(DeviceTrade::Total(Devices({0, 1, 2})), 261000);
  EXPECT_EQ(DeviceTrade::Sell(marked), 261000) << "the worn device is not sold";
  EXPECT_EQ(GameDatas::Coins(), 261100);
  // Drops the cache, as a restart would. The pointers in `marked` now belong to the old cache, so
  // the second sale finds none of them owned.
  Device_Saved_Data::RefreshDatas();
  EXPECT_EQ(PlayerPreferences::GetString("DATA_DEVICES", ""), "3013:0:2:3#");
  EXPECT_EQ(DeviceTrade::Sell(marked), 0) << "sold devices cannot be sold again";
  EXPECT_EQ(GameDatas::Coins(), 261100);
}

TEST_F(DeviceTradeTest, TheCoinBalanceSaturatesInsteadOfWrapping) {
  // Only 1000 coins of room are left for a price of 256000.
  GameDatas::SetCoins(std::numeric_limits<int>::max() - 1000);
  DeviceTrade::Sell(Devices({2}));
  EXPECT_EQ(GameDatas::Coins(), std::numeric_limits<int>::max());
}

}  // namespace
