// The challenge board on a small fixture of its pages, switches and reward cells: the first
// page a fresh player sees and its locks, the rewards a win would bring as the switches move,
// the play button's caption, and Play: asks first, pays 6 once, writes the run's settings; the
// stronger-ship advice's play anyway asks with the start notice too, and Escape closes the advice first.
#include "game/records/challange/Board_Challange.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/challange_board/Board_ChallangeView.h"
#include "game/campaign/stage_board/AdviceNotice.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

// Hangs a child object carrying just a label under `parent`, so the Ref it returns can go straight
// into a scene field of the board or its widgets.
engine::Ref<engine::TextLabel> Label(GameObject& parent, const char* name) {
  return GameObject::Create(name, &parent.transform()).AddComponent<engine::TextLabel>();
}

// Builds the board by hand instead of from its template and wires only the fields these tests
// need. The pager, the timer, the play button's renderer and the interest watch stay empty Refs,
// so the board's methods must cope with those fields being unset.
class ChallangeBoardTest : public foundation::testing::StoreTest {
 protected:
  ChallangeBoardTest() {
    // The Game scene gets an empty builder, so a start can switch to it without building a stage,
    // and Started() needs only the current scene.
    engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Game), "Game", [] {});
    // Sets the starting state the tests rest on: challenge 1, which indexModes puts on page 0, and
    // no mission switched on.
    GameMode::indexChallange() = 1;
    GameMode::listChallangeMissionActived() = {};
    GameObject& root = GameObject::Create("Board_Challange");
    board = &root.AddComponent<Board_ChallangeView>();
    GameObject& pages = GameObject::Create("Pages", &root.transform());
    // Child order is page order here, not challenge order: the first child is challenge 1, the
    // second challenge 0, then 3 and 2.
    for (int page = 0; page < Board_Challange::NumberChallanges; ++page) {
      GameObject& object = GameObject::Create("Challange", &pages.transform());
      auto& widget = object.AddComponent<Challange>();
      widget.textlevel = Label(object, "Level");
      widget.lockObject = GameObject::Create("Lock", &object.transform());
    }
    board->parentChallanges = pages;
    GameObject& missions = GameObject::Create("Missions", &root.transform());
    // Rows are added in mission order, because a row's child index is its mission index.
    for (int m = 0; m < Board_Challange::NumberMissions; ++m) {
      GameObject& row = GameObject::Create("Mission", &missions.transform());
      auto& mission = row.AddComponent<Challange_Mission>();
      mission.textStatus = Label(row, "Status");
      GameObject& track = GameObject::Create("Switch", &row.transform());
      auto& toggle = track.AddComponent<Slider>();
      toggle.backgroundBox = track.AddComponent<engine::BoxCollider2D>();
      toggle.handleBox = GameObject::Create("Handle", &track.transform()).AddComponent<engine::BoxCollider2D>();
      // A step of 1 keeps the switch to whole values, 0 for off and 1 for on.
      toggle.step = 1;
      mission.toggleSwitch = toggle;
    }
    board->parentMissions = missions;
    GameObject& rowObject = GameObject::Create("Row", &root.transform());
    // The cells sit at x 0, 2 and 4, which gives the centring check below an exact answer.
    for (int cell = 0; cell < 3; ++cell) {
      board->allBoxRewards[static_cast<std::size_t>(cell)] =
          BoardParts::RewardCell(rowObject, "Cell", {2.f * static_cast<float>(cell), 0, 0}, 0);
    }
    board->rewardRow = rowObject;
    board->plusSign = GameObject::Create("Plus", &rowObject.transform());
    board->textPlay = Label(root, "Play");
  }
  // Works only after OpenBoard, since the fixture itself never fills allMissions. It moves the
  // slider and does not call ActiveMissions, so the rewards a test then reads also prove that the
  // switch reaches the board.
  void Switch(int mission, float value) {
    board->allMissions[static_cast<std::size_t>(mission)]->toggleSwitch->SetValue(value);
  }
  // Gives -1 for a hidden cell, so a single comparison checks both that the cell shows and what it
  // holds, and a number left in a hidden cell is not mistaken for a reward.
  int Cell(int cell) const {
    const Box_Rewards& box = *board->allBoxRewards[static_cast<std::size_t>(cell)];
    return box.gameObject().activeSelf() ? box.number : -1;
  }
  // Takes a page, not a challenge: Page(0) is challenge 1.
  Challange& Page(int page) const {
    return *board->parentChallanges->transform().GetChild(page)->gameObject().GetComponent<Challange>();
  }
  static bool Started() { return ScenesManager::Current() == ScenesManager::Scene::Game; }

  Board_ChallangeView* board = nullptr;
};

TEST_F(ChallangeBoardTest, AFreshPlayerSeesChallangeOneFirstAndTheLaterPagesLocked) {
  board->OpenBoard();
  EXPECT_EQ(board->currentChallange, 1);
  // Challenge 1 has no level stored yet, which is why page 1 is still closed below, but its label
  // already reads level 1.
  EXPECT_EQ(Page(0).textlevel->text(), "[LV 1]");
  EXPECT_FALSE(Page(0).lockObject->activeSelf());
  for (int page = 1; page < 4; ++page) EXPECT_TRUE(Page(page).lockObject->activeSelf()) << page;
  EXPECT_FALSE(Board_ChallangeView::IsPageOpen(1));
  // Page 1 holds challenge 0 and waits for challenge 1, the one on page 0. Page 2 holds challenge
  // 3 and waits for challenge 0, which still has no level, so it stays closed.
  Board_Challange::SetChallangeLevel(1, 1);
  EXPECT_TRUE(Board_ChallangeView::IsPageOpen(1)) << "challenge 0 opens once challenge 1 has a level";
  EXPECT_FALSE(Board_ChallangeView::IsPageOpen(2));
}

TEST_F(ChallangeBoardTest, TheRewardsFollowTheSwitchesAndAllFiveAddTodaysExtraBonus) {
  board->OpenBoard();
  EXPECT_EQ(Cell(0), 1000);
  // With no mission on, the mission cell is hidden rather than showing 0.
  EXPECT_EQ(Cell(1), -1);
  Switch(0, 1);
  Switch(3, 1);
  EXPECT_EQ(Cell(0), 1000);
  // Two switched-on missions at 1000 coins each; the base reward in cell 0 does not change with
  // them.
  EXPECT_EQ(Cell(1), 2000);
  EXPECT_EQ(Cell(2), -1) << "no extra bonus below five";
  EXPECT_TRUE(board->plusSign->activeSelf());
  for (int m : {1, 2, 4}) Switch(m, 1);
  EXPECT_EQ(Cell(1), 5000);
  EXPECT_EQ(Cell(2), 33) << "a fresh player's first draw is gems";
  // All three cells show now, at x 0 to 4, so their middle is 2 and the row moves to -2 to put
  // that middle on the parent's origin.
  EXPECT_EQ(board->rewardRow->transform().localPosition().x, -2.f) << "centred between the first and last cells";
  // Writing the record moves no switch, so mission 0 is turned off and on again to make the board
  // count anew: four unpaid missions at 1000 give 4000.
  Board_Challange::SetMissionCompleted(1, 0, 1);
  Switch(0, 0);
  Switch(0, 1);
  EXPECT_EQ(Cell(1), 4000) << "a completed mission no longer pays";
}

TEST_F(ChallangeBoardTest, TheCaptionShowsTheCostUnlessPremiumOrCompleted) {
  EXPECT_EQ(Board_ChallangeView::PlayText(1), "Fight <sprite=2> 6");
  GameDatas::SetProExpiryDateTime(0);  // endless premium
  EXPECT_EQ(Board_ChallangeView::PlayText(1), "Fight");
  // Premium is still on at this point, so the check also shows that completion takes precedence
  // over the premium caption.
  for (int m = 0; m < Board_Challange::NumberMissions; ++m) Board_Challange::SetMissionCompleted(1, m, 1);
  EXPECT_EQ(Board_ChallangeView::PlayText(1), "Completed");
}

TEST_F(ChallangeBoardTest, AStartPaysSixOnceAndWritesTheRunsSettings) {
  // A stage other than 0 is chosen so that the reset to 0 checked at the end can be seen.
  Stage_Datas::StageCurrent() = 7;
  // 13 would cover two payments, so a second charge would leave 1; the expected 7 proves that the
  // repeated call paid nothing.
  GameDatas::SetEnergy(13);
  board->OpenBoard();
  Switch(2, 1);
  board->ThrowGetStrongest();
  board->ThrowGetStrongest();
  EXPECT_TRUE(Started());
  EXPECT_EQ(GameDatas::Energy(), 7);
  EXPECT_EQ(GameMode::playMode(), PlayMode::Challange);
  EXPECT_EQ(GameMode::indexChallange(), 1);
  // The flags are in mission order, so Switch(2, 1) sets the third one.
  EXPECT_EQ(GameMode::listChallangeMissionActived(), (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_EQ(Stage_Datas::StageCurrent(), 0);
}

TEST_F(ChallangeBoardTest, ACompletedChallangeOrTooLittleEnergyStartsNothing) {
  // One short of the 6 a run costs. Both the button and the direct start must refuse, since
  // ThrowGetStrongest can be reached without going through Play.
  GameDatas::SetEnergy(5);
  board->OpenBoard();
  board->OnPressedButtonPlay();
  board->ThrowGetStrongest();
  EXPECT_FALSE(Started());
  // With 50 energy the price is no longer an obstacle, so only the five completed missions can
  // stop this start, and the unchanged 50 shows that nothing was charged.
  GameDatas::SetEnergy(50);
  for (int m = 0; m < Board_Challange::NumberMissions; ++m) Board_Challange::SetMissionCompleted(1, m, 1);
  board->OnPressedButtonPlay();
  EXPECT_FALSE(Started());
  EXPECT_EQ(GameDatas::Energy(), 50);
}

TEST_F(ChallangeBoardTest, PlayAnywayHidesTheAdviceAndStartsOnlyAfterTheStartNotice) {
  // Both notices are made from registered templates, so the registrations have to come before Play
  // is pressed.
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                      [](GameObject& root) { NoticeTemplate::Build(root, "", ""); });
  AdviceNotice::Register();
  Stage_Datas::StageCurrent() = 4;  // a boss stage the ship is too weak for, with coins to upgrade
  Stage_Datas::SetStageTarget(4);
  GameDatas::SetCoins(1000000);
  GameDatas::SetEnergy(13);
  PlayerPreferences::SetInt("FirstGetPower", 1);
  board->OpenBoard();
  board->OnPressedButtonPlay();
  AdviceNotice& advice = *AdviceNotice::Shared();
  ASSERT_TRUE(advice.gameObject().activeSelf());
  // Fires the button's own event instead of calling the board, so the link from the advice to
  // OnPressedButtonPlayThrowGetStrongest is tested too.
  advice.btnThrowPower->GetComponent<ButtonEvents>()->eventClick.Invoke();
  EXPECT_TRUE(Stage_Datas::IsIgroneStrongest());
  EXPECT_FALSE(advice.gameObject().activeSelf());
  Popup_Notices& start = *Popup_Notices::Shared();
  ASSERT_TRUE(start.gameObject().activeSelf());
  EXPECT_EQ(start.textHeader->text(), language::LanguageManager::GetText("txt_challange_getpower"));
  // Playing anyway only replaces the advice with the start notice; the run and its payment wait
  // for the confirm, after which 13 - 6 leaves 7.
  EXPECT_FALSE(Started());
  start.OnPressedButtonConfirm();
  EXPECT_TRUE(Started());
  EXPECT_EQ(GameDatas::Energy(), 7);
}

// Uses backBoard() as a probe for whether Escape acted as Back. Back sets it to BoardMaps, so
// BoardQuest surviving the first Escape means that press only closed the advice, and the second
// press is the one that leaves.
TEST_F(ChallangeBoardTest, EscapeClosesTheAdviceBeforeActingAsBack) {
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                      [](GameObject& root) { NoticeTemplate::Build(root, "", ""); });
  AdviceNotice::Register();
  Stage_Datas::StageCurrent() = 4;
  Stage_Datas::SetStageTarget(4);
  GameDatas::SetCoins(1000000);
  GameDatas::SetEnergy(13);
  Board_Challange::backBoard() = BoardID::BoardQuest;
  board->OpenBoard();
  board->OnPressedButtonPlay();
  AdviceNotice& advice = *AdviceNotice::Shared();
  ASSERT_TRUE(advice.gameObject().activeSelf());
  board->Escape();
  EXPECT_FALSE(advice.gameObject().activeSelf());
  EXPECT_EQ(Board_Challange::backBoard(), BoardID::BoardQuest);
  board->Escape();
  EXPECT_EQ(Board_Challange::backBoard(), BoardID::BoardMaps);
}

// With no notice up, a single Escape is enough. The opener is forgotten at once, so a later visit
// does not go back to the quest board by mistake.
TEST_F(ChallangeBoardTest, BackReturnsToItsOpenerOnceThenToTheMap) {
  Board_Challange::backBoard() = BoardID::BoardQuest;
  board->OpenBoard();
  board->Escape();
  EXPECT_EQ(Board_Challange::backBoard(), BoardID::BoardMaps);
}

}  // namespace
