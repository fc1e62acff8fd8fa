/*
 * Takes five devices through fitting, moving, replacing and removal on two ships, each step
 * building on the slots left by the one before.
 */
#include "game/records/devices/DeviceFitting.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"

namespace {

using Slots = Player_Device_Saved_Datas::Slots;
Slots Of(int ship) { return Player_Device_Saved_Datas::GetPlayerDevices(ship); }

TEST(DeviceFittingTest, ADeviceSitsInOneSlotOfOneShip) {
  engine::testing::HeadlessEngine run;
  // Records are "id:lv:rank:instanceId", each ended by "#". The five devices are types 1 to 5 at
  // rank 0 (1011 = 1 * 1000 + 11 + 0), with instances 0 to 4.
  PlayerPreferences::SetString("DATA_DEVICES", "1011:0:0:0#2011:0:0:1#3011:0:0:2#4011:0:0:3#5011:0:0:4#");
  Device_Saved_Data::RefreshDatas();

  // Fills the slots in order, leaving ship 10004 with {0, 1, 2, 3}.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(DeviceFitting::FitInFirstEmptySlot(10004, i));
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0), 1);
  // Device 4 is owned and unworn, so the full ship is the sole ground for refusal.
  EXPECT_FALSE(DeviceFitting::FitInFirstEmptySlot(10004, 4)) << "no empty slot left";
  // Ship 10001 is still empty, so here the refusal comes from the device being worn.
  EXPECT_FALSE(DeviceFitting::FitInFirstEmptySlot(10001, 2)) << "worn already";
  EXPECT_FALSE(DeviceFitting::FitInFirstEmptySlot(10001, 9)) << "not owned";

  EXPECT_TRUE(DeviceFitting::FitInSlot(10001, 2, 1));
  EXPECT_EQ(Of(10004), (Slots{0, -1, 2, 3})) << "moved off its wearer";
  EXPECT_EQ(Of(10001), (Slots{-1, -1, 1, -1}));
  EXPECT_TRUE(DeviceFitting::FitInSlot(10001, 2, 4));
  EXPECT_EQ(Of(10001), (Slots{-1, -1, 4, -1})) << "the replaced device is simply unworn";
  // Slot 4 is one past the last. Device 0 must stay on its ship after this refusal, which the
  // final expectation confirms.
  EXPECT_FALSE(DeviceFitting::FitInSlot(10001, 4, 0));

  DeviceFitting::TakeOff(10004, 3);
  EXPECT_EQ(Of(10004), (Slots{0, -1, 2, -1}));
}

}  // namespace
