// The drone hangar, headless, from an input script on a fresh data folder: the home board's
// first drone-slot button opens it on drone 20001 (slot 0 is empty), two level-ups for coins
// cost nothing, and a second tap on the selected drone puts it into slot 0 ("L"); the craft
// popup evolves drone 20001 for its cards and gems, and a gem unlock announces drone 20003.
#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/drones/DroneActions.h"
#include "game/upgrades/drones_board/Board_Drones.h"
#include "game/upgrades/scene/DroneLayout.h"
#include "tests/e2e/upgrades/UpgradesRun_test.h"

namespace upgrades_e2e {
namespace {

using e2e::At;
namespace L = DroneLayout;

constexpr At kHomeDroneSlot0{1.3f, -5};
constexpr At kUpByCoins{L::kUpByCoins.x, L::kUpByCoins.y};
constexpr At kCell0{L::CellAt(0).x, L::CellAt(0).y};
constexpr int kOpen = kHomeReady, kFirstLevel = kOpen + 40, kSecondLevel = kFirstLevel + 12, kEquip = kSecondLevel + 20;

class DroneHangar : public UpgradesRun {};

TEST_F(DroneHangar, TwoFreeLevelUpsAndASecondTapPutTheFirstDroneIntoSlotZero) {
  Start({{kOpen, kHomeDroneSlot0}, {kFirstLevel, kUpByCoins}, {kSecondLevel, kUpByCoins}, {kEquip, kCell0}});
  GameDatas::SetCoins(0);
  Drone_Saved_Datas::SetDroneUsed(0, 0);
  Drone_Saved_Datas::SetDroneUsed(1, 0);
  Launch();

  RunTo(kFirstLevel - 4);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDrones) << "the home board's drone-slot button";
  Screenshot("drones");

  RunTo(kEquip - 4);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneLevel(20001), 2) << "two free level-ups";
  EXPECT_EQ(GameDatas::Coins(), 0);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneUsed(0), 0);

  RunTo(kEquip + 10);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneUsed(0), 20001);
  EXPECT_EQ(DroneActions::GetStatus(20001), "L");
  Screenshot("drones_equipped");
}

TEST_F(DroneHangar, TheCraftPopupEvolvesTheFirstDroneAndAGemUnlockAnnouncesANewOne) {
  constexpr At kCraft{L::kCraft.x, L::kCraft.y}, kPopupCraft{L::kPopupCraft.x, L::kPopupCraft.y};
  constexpr At kCell2{L::CellAt(2).x, L::CellAt(2).y}, kUnlockNow{L::kUnlockNow.x, L::kUnlockNow.y};
  constexpr int kOpenCraft = kOpen + 40, kCraftTap = kOpenCraft + 30, kSelect = kCraftTap + 40, kUnlock = kSelect + 30;
  Start({{kOpen, kHomeDroneSlot0},
         {kOpenCraft, kCraft},
         {kCraftTap, kPopupCraft},
         {kSelect, kCell2},
         {kUnlock, kUnlockNow}});
  Drone_Saved_Datas::SetDroneCards(20001, 80);
  GameDatas::SetGems(2000);
  Launch();

  RunTo(kCraftTap - 4);
  const Board_Drones* board = engine->world().FindObjectOfType<Board_Drones>(true);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->popupCraft->activeSelf()) << "the craft button opens the popup";
  Screenshot("drone_craft");

  RunTo(kSelect - 4);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneRank(20001), 3) << "rank A to S";
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001), 0);
  EXPECT_EQ(GameDatas::Gems(), 1500);
  EXPECT_FALSE(board->popupCraft->activeSelf());

  RunTo(kUnlock + 20);
  EXPECT_TRUE(Drone_Saved_Datas::IsDroneUnlocked(20003));
  EXPECT_EQ(GameDatas::Gems(), 0);
  const Popup_NewPlayer* announced = engine->world().FindObjectOfType<Popup_NewPlayer>(true);
  ASSERT_NE(announced, nullptr);
  EXPECT_TRUE(announced->gameObject().activeSelf()) << "the new-drone popup";
  Screenshot("new_drone");
}

}  // namespace
}  // namespace upgrades_e2e
