// The droid board from its template: the unlock behind the stars (nothing spent while short),
// the free first droid when no video is ready, the gem unlock switching the buttons, and the
// level-up.
#include "game/upgrades/droids_board/Board_Droids.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/upgrades/scene/UpgradeTemplates.h"

namespace {

using D = Droid_Data_Balance;

// Every test starts on an opened board built from its template, so the presses go through the same
// handlers the scene uses.
class DroidBoardTest : public ::testing::Test {
 protected:
  DroidBoardTest() {
    RegisterUpgradeTemplates();
    RegisterHomeTemplates();
    board = engine::Instantiate(*engine::Resources::Load("Boards/Board_Droids"))->GetComponent<Board_Droids>();
    board->OpenBoard();
  }
  // Members are built before the constructor body runs, so the engine is already up when the
  // templates are registered and the board is instantiated.
  engine::testing::HeadlessEngine run;
  Board_Droids* board = nullptr;
};

// With 49 of 50 stars the unlock stops at the star check. At 50 it gets past that check and needs
// a video; none is ready here, so droid 101 stays locked and the shared notice opens.
TEST_F(DroidBoardTest, StarsGateTheUnlockAndTheFreeDroidWaitsForAVideo) {
  GameDatas::SetStarCount(49);
  board->OnPressedButtonOpenPopupUnlock();
  EXPECT_TRUE(board->popupUnlock->activeSelf());
  EXPECT_NE(board->textPopupUnlockCondition->text().find("49/50"), std::string::npos);
  board->OnPressedButtonUnlock();
  EXPECT_FALSE(D::IsBought(101));
  GameDatas::SetStarCount(50);
  board->OnPressedButtonUnlock();
  EXPECT_FALSE(D::IsBought(101)) << "no video is ready";
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf());
}

// The 800 gems are enough from the start, so the refusal at 249 stars can only come from the
// threshold. At 250 the same press spends all 800.
TEST_F(DroidBoardTest, GemsUnlockOnceTheStarsReachTheThresholdAndTheButtonsSwitch) {
  GameDatas::SetGems(800);
  GameDatas::SetStarCount(249);
  // Grid index 2 selects droid 103, since the ids count up from 101.
  board->OnPressedButtonCell(2);
  ASSERT_EQ(board->cellIndexCurrent(), 103);
  board->OnPressedButtonUnlock();
  EXPECT_EQ(GameDatas::Gems(), 800);
  EXPECT_FALSE(D::IsBought(103));
  GameDatas::SetStarCount(250);
  board->OnPressedButtonOpenPopupUnlock();
  board->OnPressedButtonUnlock();
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_TRUE(D::IsBought(103));
  EXPECT_FALSE(board->popupUnlock->activeSelf());
  EXPECT_TRUE(board->btnUpByCoins->activeSelf());
  EXPECT_FALSE(board->btnUnlock->activeSelf());
  // Ample coins keep the price from refusing the level-up.
  GameDatas::SetCoins(100000);
  board->OnPressedButtonUpByCoins();
  EXPECT_EQ(PlayerPreferences::GetInt("DROID_LEVEL103", 0), 1) << "the level reads 0, so it stores level 1";
  EXPECT_EQ(board->textDispLevel->text(), "Lvl. 0/50");
}

}  // namespace
