// The talent picker and the droid board, headless, from an input script on a fresh data folder.
// Nothing in play opens either (the picker shows only from a stage target the campaign never
// reaches, no board names the droid board), so each run makes its object in the home scene in
// place of the home board and the player's taps do the rest: a VIP 0 player finds talent 0 closed and chooses talent
// 2; the second droid is unlocked for gems once the stars reach its threshold.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/cells/Cell.h"
#include "game/foundation/store/GameDatas.h"
#include "game/home/board/Board_HomeView.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/upgrades/droids_board/Board_Droids.h"
#include "game/upgrades/scene/DroidLayout.h"
#include "game/upgrades/scene/TalentLayout.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/talents_board/Board_TalentsView.h"
#include "tests/e2e/upgrades/UpgradesRun_test.h"

namespace upgrades_e2e {
namespace {

using e2e::At;

constexpr int kMake = kHomeReady + 10, kFirstTap = kMake + 30, kTapGap = 30;

constexpr At Cell(int index) { return {TalentLayout::CellAt(index).x, TalentLayout::CellAt(index).y}; }

class BoardObjects : public UpgradesRun {
 protected:
  // The object of the template at `path`, in place of the home board (whose older buttons would
  // take the taps where they overlap).
  template <typename C>
  C& Make(const char* path) {
    if (Board_HomeView* home = engine->world().FindObjectOfType<Board_HomeView>()) home->gameObject().SetActive(false);
    engine::GameObject* root = engine::Instantiate(*engine::Resources::Load(path));
    return *root->GetComponent<C>();
  }
};

TEST_F(BoardObjects, AVipZeroPlayerFindsTalentZeroClosedAndChoosesTalentTwo) {
  // Sorted for VIP 0: none, talents 1, 2, 3, 0, 4, 5, 6, then the two coming-soon cells.
  Start({{kFirstTap, Cell(4)}, {kFirstTap + kTapGap, Cell(2)}});
  Board_Talents::SetTalentIndex(1);
  Launch();
  RunTo(kMake);
  Board_TalentsView& picker = Make<Board_TalentsView>(Board_TalentsView::kTemplate);
  picker.gameObject().SetActive(true);
  RunTo(kFirstTap - 4);
  Screenshot("talent_picker");

  RunTo(kFirstTap + 10);
  EXPECT_EQ(Board_Talents::GetTalentIndex(), 1) << "talent 0 needs VIP 3";

  RunTo(kFirstTap + kTapGap + 40);
  EXPECT_EQ(Board_Talents::GetTalentIndex(), 2);
  EXPECT_TRUE(picker.parentDemo->GetChild(2)->gameObject().activeSelf()) << "its demo";
  Screenshot("talent_chosen");
}

TEST_F(BoardObjects, TheSecondDroidUnlocksForGemsOnceTheStarsReachItsThreshold) {
  constexpr At kCell1{DroidLayout::CellAt(1).x, DroidLayout::CellAt(1).y};
  constexpr At kUnlock{DroidLayout::kUnlock.x, DroidLayout::kUnlock.y},
      kConfirm{DroidLayout::kPopupUnlock.x, DroidLayout::kPopupUnlock.y};
  Start({{kFirstTap, kCell1}, {kFirstTap + kTapGap, kUnlock}, {kFirstTap + 2 * kTapGap, kConfirm}});
  GameDatas::SetGems(500);
  GameDatas::SetStarCount(125);
  Launch();
  RunTo(kMake);
  Board_Droids& board = Make<Board_Droids>("Boards/Board_Droids");
  board.OpenBoard();
  RunTo(kFirstTap + 20);
  EXPECT_EQ(board.cellIndexCurrent(), 102);
  Screenshot("droids");

  RunTo(kFirstTap + kTapGap + 10);
  EXPECT_TRUE(board.popupUnlock->activeSelf());
  Screenshot("droid_unlock");

  RunTo(kFirstTap + 2 * kTapGap + 20);
  EXPECT_TRUE(Droid_Data_Balance::IsBought(102));
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_FALSE(board.popupUnlock->activeSelf());
  EXPECT_EQ(e2e::ReadsWithLabel(*board.textDispRank), "Rank C");
  EXPECT_GT(board.cells[1]->mainRenderer->sortingOrder(),
            board.cellSelected->GetComponent<engine::SpriteRenderer>()->sortingOrder())
      << "the chosen droid's picture shows over its selection frame";
  Screenshot("droid_owned");
}

}  // namespace
}  // namespace upgrades_e2e
