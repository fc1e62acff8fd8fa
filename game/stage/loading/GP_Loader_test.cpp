#include "game/stage/loading/GP_Loader.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

TEST(GP_Loader, SkinFollowsTheRankAndAnOwnedShipKeepsItsFirstDefault) {
  engine::testing::HeadlessEngine headless;
  // A locked ship on trial, rank 0: skin 3 - its start rank 2.
  EXPECT_EQ(GP_Loader::SkinNumber(10009), 1);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerDefaultSkin(10009), -1);  // nothing stored for it

  // An owned ship of rank 5 without a stored default: 6 - 2, stored, then used.
  PlayerPreferences::SetInt("PlayerUnlocked10004", 1);
  PlayerPreferences::SetInt("PLAYER_RANK10004", 5);
  EXPECT_EQ(GP_Loader::SkinNumber(10004), 4);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerDefaultSkin(10004), 4);
  PlayerPreferences::SetInt("PLAYER_RANK10004", 6);
  EXPECT_EQ(GP_Loader::SkinNumber(10004), 4);  // the stored choice stays
}

}  // namespace
