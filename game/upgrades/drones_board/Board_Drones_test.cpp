// The drone hangar from its template: the grid order, the first showing on slot 0's drone, a
// second tap on a locked drone changing nothing, and the slot popup's swap redrawing both
// badges.
#include "game/upgrades/drones_board/Board_Drones.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/hangar/cells/Cell.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/upgrades/drones/DroneCatalogue.h"
#include "game/upgrades/scene/UpgradeTemplates.h"

namespace {

using S = Drone_Saved_Datas;

class BoardDronesTest : public foundation::testing::StoreTest {
 protected:
  BoardDronesTest() {
    RegisterUpgradeTemplates();
    board = engine::Instantiate(*engine::Resources::Load("Boards/Board_Drones"))->GetComponent<Board_Drones>();
  }
  std::string Badge(int id) {
    Cell& cell = *board->cells[static_cast<std::size_t>(board->GetIndexCell(id))];
    return cell.parentStatus->activeSelf() ? cell.textStatus->text() : "";
  }
  Board_Drones* board = nullptr;
};

TEST_F(BoardDronesTest, TheGridListsTheOfferedDronesByRatingThenTheRest) {
  const std::vector<DroneCatalogue::Player_Info> grid = DroneCatalogue::GridOrder();
  ASSERT_EQ(grid.size(), 12u);
  const int ids[] = {20001, 20002, 20003, 20004, 20005};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(grid[static_cast<std::size_t>(i)].id, ids[i]);
  EXPECT_FLOAT_EQ(grid[1].Star, 1.5f);
  EXPECT_FALSE(grid[4].Actived);
  EXPECT_EQ(board->GetIndexCell(99999), 0) << "a missing drone reads as grid index 0";
}

TEST_F(BoardDronesTest, TheFirstShowingSelectsSlotZerosDroneAndALockedDroneIgnoresASecondTap) {
  S::SetDroneUnlocked(20003, 0);
  S::SetDroneUsed(0, 20003);
  S::SetDroneUsed(1, 0);
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20003);
  board->OnPressedButtonCell(board->GetIndexCell(20002));
  board->OnPressedButtonCell(board->GetIndexCell(20002));
  EXPECT_EQ(S::GetDroneUsed(0), 20003);
  EXPECT_EQ(S::GetDroneUsed(1), 0);
  EXPECT_FALSE(board->popupPlayer->activeSelf());
}

TEST_F(BoardDronesTest, ChoosingTheOtherSlotSwapsAndRedrawsBothBadges) {
  S::SetDroneUnlocked(20003, 0);
  S::SetDroneUnlocked(20004, 0);
  S::SetDroneUsed(0, 20003);
  S::SetDroneUsed(1, 20004);
  board->OpenBoard();
  EXPECT_EQ(Badge(20003), "L");
  EXPECT_EQ(Badge(20004), "R");
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  EXPECT_TRUE(board->popupPlayer->activeSelf()) << "an equipped drone opens the popup";
  board->OnPressedButtonSlotSelect(1);
  EXPECT_FALSE(board->popupPlayer->activeSelf());
  EXPECT_EQ(S::GetDroneUsed(0), 20004);
  EXPECT_EQ(S::GetDroneUsed(1), 20003);
  EXPECT_EQ(Badge(20003), "R");
  EXPECT_EQ(Badge(20004), "L");
}

TEST_F(BoardDronesTest, AskedForTheTrialTheBoardSelectsTheDroneOnTrialOnce) {
  board->OpenBoard();
  board->OnPressedButtonCell(board->GetIndexCell(20002));
  PlayerPreferences::SetInt("TRIAL_ID_20004", 1);
  Board_Drones::goTrial() = true;
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20004);
  EXPECT_FALSE(Board_Drones::goTrial());
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20003) << "the selection survives a hide and show";
}

}  // namespace
