// The drone hangar from its template: the grid order, the first showing on slot 0's drone, a
// second tap on a locked drone changing nothing, the slot popup's swap redrawing both badges,
// the craft popup with the new-drone popup, the star unlock's notice, the skill panel, the
// display's fade, and the tutorial steps the board moves on.
#include "game/upgrades/drones_board/Board_Drones.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/drones/DroneCatalogue.h"
#include "game/upgrades/scene/UpgradeTemplates.h"

namespace {

using S = Drone_Saved_Datas;
using Tutorial = Astrapod::Gameplay::GP_Tutorials;
using language::LanguageManager;

// A popup that exists but is inactive comes back as null, so the tests read null as "no drone was
// announced".
Popup_NewPlayer* NewDronePopup(Board_Drones& board) {
  Popup_NewPlayer* popup = board.gameObject().GetComponentInChildren<Popup_NewPlayer>(true);
  return popup && popup->gameObject().activeSelf() ? popup : nullptr;
}

// The drone whose model the new-drone popup shows.
int ShownModel(Popup_NewPlayer& popup) {
  // Child k of the popup's model holder stands for drone 20001 + k, so the children must stay in
  // id order: k = 4 reads as 20005. The first active child wins, and 0 means that no model shows.
  for (int k = 0; k < popup.parentObjects->childCount(); ++k)
    if (popup.parentObjects->GetChild(k)->gameObject().activeSelf()) return 20001 + k;
  return 0;
}

// Members are initialised before the constructor body runs, so the headless engine already exists
// when the templates are registered and the board is instantiated. The board is held by a plain
// pointer that the fixture does not delete.
class BoardDronesTest : public ::testing::Test {
 protected:
  BoardDronesTest() {
    // Index 6 is where the tutorial test below ends, so the other tests start past the steps it
    // walks through. That test sets the index back to 4 itself.
    Tutorial::SetIndexTutorial(6);
    RegisterUpgradeTemplates();
    board = engine::Instantiate(*engine::Resources::Load("Boards/Board_Drones"))->GetComponent<Board_Drones>();
  }
  // The cell is reached through its grid index, and an id outside the grid would read the badge of
  // cell 0. A hidden badge gives an empty text, so a leftover label on it cannot pass for a shown
  // one.
  std::string Badge(int id) {
    Cell& cell = *board->cells[static_cast<std::size_t>(board->GetIndexCell(id))];
    return cell.parentStatus->activeSelf() ? cell.textStatus->text() : "";
  }
  engine::testing::HeadlessEngine run;
  Board_Drones* board = nullptr;
};

TEST_F(BoardDronesTest, TheGridListsTheOfferedDronesByRatingThenTheRest) {
  const std::vector<DroneCatalogue::Player_Info> grid = DroneCatalogue::GridOrder();
  ASSERT_EQ(grid.size(), 12u);
  const int ids[] = {20001, 20002, 20003, 20004, 20005};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(grid[static_cast<std::size_t>(i)].id, ids[i]);
  EXPECT_FLOAT_EQ(grid[1].Star, 1.5f);
  EXPECT_FALSE(grid[4].Actived);
  // Index 0 is also the place of a real drone, so a caller cannot tell a missing id from the first
  // cell by this result alone.
  EXPECT_EQ(board->GetIndexCell(99999), 0) << "a missing drone reads as grid index 0";
}

TEST_F(BoardDronesTest, TheFirstShowingSelectsSlotZerosDroneAndALockedDroneIgnoresASecondTap) {
  S::SetDroneUnlocked(20003, 0);
  S::SetDroneUsed(0, 20003);
  // Drone id 0 stands for an empty slot. Leaving slot 1 empty makes the later check sharper,
  // because a locked drone equipped by mistake would have a free place to land in.
  S::SetDroneUsed(1, 0);
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20003);
  // Drone 20002 is not unlocked in this test. The first tap moves the selection to it, and the
  // second must neither equip it nor open the slot popup.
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
  EXPECT_EQ(Badge(20003), "Left");
  EXPECT_EQ(Badge(20004), "Right");
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  EXPECT_TRUE(board->popupPlayer->activeSelf()) << "an equipped drone opens the popup";
  // Drone 20003 sits in slot 0 and is sent to slot 1, which 20004 holds. The two must trade
  // places, so neither drone ends up in both slots or in none.
  board->OnPressedButtonSlotSelect(1);
  EXPECT_FALSE(board->popupPlayer->activeSelf());
  EXPECT_EQ(S::GetDroneUsed(0), 20004);
  EXPECT_EQ(S::GetDroneUsed(1), 20003);
  // Both badges are read again because the swap also changes the cell that was not tapped: a board
  // that redrew only the selected cell would still show "Right" on 20004.
  EXPECT_EQ(Badge(20003), "Right");
  EXPECT_EQ(Badge(20004), "Left");
}

TEST_F(BoardDronesTest, AskedForTheTrialTheBoardSelectsTheDroneOnTrialOnce) {
  board->OpenBoard();
  // Moving the selection to 20002 first makes sure that a later reading of 20004 comes from the
  // trial request and not from an earlier choice.
  board->OnPressedButtonCell(board->GetIndexCell(20002));
  PlayerPreferences::SetInt("TRIAL_ID_20004", 1);
  // The accessor returns a reference to shared state, so the request is made by assigning to it.
  // The board takes it up at its next showing, hence the close and open that follow.
  Board_Drones::goTrial() = true;
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20004);
  EXPECT_FALSE(Board_Drones::goTrial());
  // With the request used up, a new choice must hold through another close and open. If the flag
  // stayed set, the board would jump back to 20004 here.
  board->OnPressedButtonCell(board->GetIndexCell(20003));
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_EQ(board->cellIndexCurrent(), 20003) << "the selection survives a hide and show";
}

TEST_F(BoardDronesTest, CardsCraftALockedDroneAndAnnounceIt) {
  // The craft takes 80 cards, so 79 tests the refusal one card below the limit.
  S::SetDroneCards(20005, 79);
  board->OpenBoard();
  board->OnPressedButtonCell(board->GetIndexCell(20005));
  board->OnPressedButtonOpenCraftPopup();
  EXPECT_FALSE(board->popupCraft->activeSelf()) << "a drone not owned pulses its unlock buttons instead";
  // The craft is called directly although its popup did not open, which shows that the craft
  // itself checks the cards and does not lean on the popup being closed.
  board->OnPressedButtonCraft();
  EXPECT_FALSE(S::IsDroneUnlocked(20005));
  EXPECT_EQ(NewDronePopup(*board), nullptr);
  S::SetDroneCards(20005, 80);
  // The gems are there to prove that they are not touched: crafting a locked drone takes the 80
  // cards and leaves all 300 gems, while the evolution in the next test does cost gems.
  GameDatas::SetGems(300);
  board->OnPressedButtonCraft();
  EXPECT_TRUE(S::IsDroneUnlocked(20005));
  EXPECT_EQ(S::GetDroneRank(20005), 2);
  EXPECT_EQ(S::GetDroneCards(20005), 0);
  EXPECT_EQ(GameDatas::Gems(), 300);
  Popup_NewPlayer* popup = NewDronePopup(*board);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownModel(*popup), 20005);
  EXPECT_EQ(popup->textName->text(), Board_Drones::GetDroneStringName(20005));
  EXPECT_EQ(popup->textHeader->text(), LanguageManager::GetText("txt_newdrone_header"));
}

TEST_F(BoardDronesTest, TheCraftPopupEvolvesAnOwnedDroneAndComesBackFromTheShopOpen) {
  // Cards and gems are set to the exact price of this evolution, so both must end at 0 while the
  // rank reaches 3.
  S::SetDroneCards(20001, 80);
  GameDatas::SetGems(500);
  board->OpenBoard();
  board->OnPressedButtonOpenCraftPopup();
  ASSERT_TRUE(board->popupCraft->activeSelf());
  board->OnPressedButtonCraft();
  EXPECT_EQ(S::GetDroneRank(20001), 3);
  EXPECT_EQ(S::GetDroneCards(20001), 0);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(DroneActions::GetMaxLevel(20001), 60);
  EXPECT_FALSE(board->popupCraft->activeSelf()) << "the craft closes the popup";
  EXPECT_EQ(NewDronePopup(*board), nullptr) << "an evolution announces nothing";
  // The popup is opened again before leaving for the shop, since the craft closed it. The close
  // and open below stand for the trip, after which the popup and the selected drone must both be
  // back.
  board->OnPressedButtonOpenCraftPopup();
  board->OnPressedButtonBuyCards();
  EXPECT_EQ(Board_Shop::tab(), ShopTab::Sale) << "cards are sold on the sale tab";
  EXPECT_EQ(Board_Shop::backBoard(), BoardID::BoardDrones) << "the shop's Back comes here";
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_TRUE(board->popupCraft->activeSelf());
  EXPECT_EQ(board->cellIndexCurrent(), 20001);
}

TEST_F(BoardDronesTest, ShortOfStarsTheUnlockLeadsToTheMapAndBackThenStarsOwnTheDrone) {
  RegisterHomeTemplates();
  // One star below the threshold of 50, which the notice reports as "49/50". Confirming it only
  // points the map's Back at this board and unlocks nothing.
  GameDatas::SetStarCount(49);
  board->OpenBoard();
  board->OnPressedButtonCell(board->GetIndexCell(20002));
  board->OnPressedButtonUnlock();
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->textInfo->text().find("49/50"), std::string::npos) << notice->textInfo->text();
  notice->OnPressedButtonConfirm();
  EXPECT_EQ(Board_Maps::backBoard(), BoardID::BoardDrones);
  EXPECT_FALSE(S::IsDroneUnlocked(20002));
  // Reaching exactly 50 is enough, and the count is still 50 after the unlock because stars are
  // compared and not spent.
  GameDatas::SetStarCount(50);
  board->OnPressedButtonUnlock();
  EXPECT_TRUE(S::IsDroneUnlocked(20002));
  EXPECT_EQ(GameDatas::StarCount(), 50) << "stars are a threshold";
  ASSERT_NE(NewDronePopup(*board), nullptr);
  EXPECT_FALSE(board->btnUnlock->activeSelf()) << "owning the drone ends the countdown";
}

TEST_F(BoardDronesTest, TheSkillPanelFoldsOutAndShowsTheTappedSkillLevel) {
  S::SetDroneRank(20001, 3);
  board->OpenBoard();
  board->OnPressedButtonTip();
  EXPECT_TRUE(board->expanded());
  EXPECT_TRUE(board->tipCover->activeSelf());
  EXPECT_TRUE(board->parentAbilities->gameObject().activeSelf());
  // Buttons count from 0 and the text keys from 1, so button 3 shows the text ending in _4.
  board->OnPressedButtonAbility(3);
  EXPECT_EQ(board->textAbiInfo->text(), LanguageManager::GetText("txt_droneability_desc_20001_4"));
  // Folding the panel drops the tapped skill. At rank 3 the description returns to the text ending
  // in _2, which belongs to button index 1, the last one drawn at full alpha below.
  board->OnPressedButtonTip();
  EXPECT_FALSE(board->tipCover->activeSelf());
  EXPECT_EQ(board->textAbiInfo->text(), LanguageManager::GetText("txt_droneability_desc_20001_2"))
      << "back to the rank's skill";
  const auto alpha = [this](int level) {
    return board->allAbilityButtons[static_cast<std::size_t>(level)]->GetComponent<engine::SpriteRenderer>()->color().a;
  };
  EXPECT_FLOAT_EQ(alpha(1), 1);
  EXPECT_FLOAT_EQ(alpha(2), 0.4f) << "skill levels above the rank's are dimmed";
}

// The back key folds the skill panel away first and leaves the board only on a second press.
TEST_F(BoardDronesTest, EscapeFoldsTheSkillPanelBeforeLeavingTheBoard) {
  // The test opens the board directly and not through an event, so it names the current board by
  // hand before pressing the back key.
  BoardManager::currentBoard() = BoardID::BoardDrones;
  board->OpenBoard();
  board->OnPressedButtonTip();
  board->Escape();
  EXPECT_FALSE(board->expanded());
  EXPECT_FALSE(board->tipCover->activeSelf());
  EXPECT_TRUE(board->gameObject().activeSelf()) << "the board stays under the folded panel";
}

TEST_F(BoardDronesTest, TheDisplayTypesTheNameShowsHalfStarsAndFadesItsCoversAway) {
  board->OpenBoard();
  board->OnPressedButtonCell(board->GetIndexCell(20002));  // rated 1.5
  // The name is typed and the covers fade over several frames, so the test lets 60 pass and checks
  // only the finished state.
  run.Frames(60);
  EXPECT_EQ(board->textDispName->text(), Board_Drones::GetDroneStringName(20002));
  EXPECT_FLOAT_EQ(board->lightCoverRenderer->color().a, 0);
  EXPECT_EQ(board->text_Description->text(), LanguageManager::GetText("txt_drone_desc_20002"))
      << "the content changed under the covers";
  // A rating of 1.5 gives one star at full width, a second at half the width and a third that is
  // hidden.
  const engine::SpriteRenderer& full = *board->allStars[0];
  const engine::SpriteRenderer& half = *board->allStars[1];
  EXPECT_TRUE(full.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(full.size().x, Board_Drones::kStarSize);
  EXPECT_TRUE(half.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(half.size().x, Board_Drones::kStarSize / 2);
  EXPECT_FALSE(board->allStars[2]->gameObject().activeSelf());
}

TEST_F(BoardDronesTest, TheTutorialStepsOfTheFirstLevelsAndTheSecondDroneMoveOn) {
  Tutorial::SetIndexTutorial(4);
  board->OpenBoard();
  board->OnPressedButtonUpByCoins();
  // Two presses bring the drone to level 2, which completes step 4. The index is read after some
  // frames have run, not straight after the press.
  board->OnPressedButtonUpByCoins();
  EXPECT_EQ(S::GetDroneLevel(20001), 2) << "the first two levels are free";
  run.Frames(10);
  EXPECT_EQ(Tutorial::IndexTutorial(), 5);
  S::SetDroneUnlocked(20002, 0);
  // Drones 20001 and 20003 fill both slots, leaving no room for the newly owned 20002. The step
  // must still end and store its key, or the player would be stuck in it.
  S::SetDroneUsed(0, 20001);
  S::SetDroneUsed(1, 20003);
  board->CloseBoard();
  board->OpenBoard();
  run.Frames(10);
  EXPECT_EQ(Tutorial::IndexTutorial(), 6) << "both slots full: the step ends without equipping drone 20002";
  EXPECT_EQ(PlayerPreferences::GetInt(Board_Drones::kTutDrone2Key, 0), 1);
}

TEST_F(BoardDronesTest, TheNoCardsNoticeLeadsToTheSaleTabAndBack) {
  RegisterHomeTemplates();
  BoardManager::currentBoard() = BoardID::BoardDrones;
  board->OpenBoard();
  // The notice must lead to the same tab and the same Back target as the buy button of the craft
  // popup, although it gets there through its confirm button.
  board->NoCards();
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  notice->OnPressedButtonConfirm();
  EXPECT_EQ(Board_Shop::tab(), ShopTab::Sale);
  EXPECT_EQ(Board_Shop::backBoard(), BoardID::BoardDrones);
}

}  // namespace
