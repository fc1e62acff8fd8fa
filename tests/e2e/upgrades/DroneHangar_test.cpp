// The drone hangar, headless, from an input script on a fresh data folder: the home board's
// first drone-slot button opens it on drone 20001 (slot 0 is empty), two level-ups for coins
// cost nothing, and a second tap on the selected drone puts it into slot 0 ("L").
#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/drones/DroneActions.h"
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

}  // namespace
}  // namespace upgrades_e2e
