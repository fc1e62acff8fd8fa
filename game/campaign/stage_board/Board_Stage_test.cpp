// The stage entry board's play decision: its order, paying once, and the advice rule's
// stages without advice; the tech-lab button and the first-steps markers; what its showing
// points at and its background.
#include "game/campaign/stage_board/Board_Stage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class BoardStageTest : public foundation::testing::StoreTest {
 protected:
  BoardStageTest() {
    engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Game), "Game", [] {});
    // Step 6 keeps the item lesson, which belongs to step 2, from swallowing the presses on Play.
    // The test of the arrows sets its own steps.
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);
    engine::GameObject& root = engine::GameObject::Create("Board_Stage");
    board = &root.AddComponent<Board_Stage>();
    engine::GameObject& modes = engine::GameObject::Create("Modes");
    for (int mode = 0; mode < 3; ++mode) {
      engine::Transform& tab = engine::GameObject::Create("Mode" + std::to_string(mode)).transform();
      tab.SetParent(&modes.transform());
      // Tabs stand at x = 0, 3 and 6, so the marker's x alone tells which mode it points at.
      tab.SetLocalPosition({3.f * static_cast<float>(mode), 0, 0});
    }
    board->parentModes = modes;
    focus = &engine::GameObject::Create("Focus");
    // Starts hidden, so an active marker afterwards proves that Play switched it on.
    focus->SetActive(false);
    board->focusMode = *focus;
    board->OpenBoard();
  }
  bool Started() const { return ScenesManager::Current() == ScenesManager::Scene::Game; }

  Board_Stage* board = nullptr;
  engine::GameObject* focus = nullptr;
};

TEST_F(BoardStageTest, ALockedModeIsDecidedBeforeTheEnergy) {
  Stage_Datas::StageCurrent() = 3;
  Stage_Datas::ModeCurrent() = 2;
  Stage_Datas::SetStarStageMaster(3, 0, 1);  // mode 1 open, mode 2 not
  // Both refusals apply here, the locked mode and the missing energy; the marker appearing shows
  // which one was reached first.
  GameDatas::SetEnergy(0);
  board->OnPressedButtonPlay();
  EXPECT_TRUE(focus->activeSelf()) << "the marker points at the highest open mode";
  // Mode 2 needs a star in mode 1 and has none, mode 1 has its star from mode 0, so the walk down
  // stops at tab 1, x = 3.
  EXPECT_EQ(focus->transform().position().x, board->parentModes->transform().GetChild(1)->position().x);
  EXPECT_FALSE(Started());
  EXPECT_EQ(GameDatas::Energy(), 0);
}

TEST_F(BoardStageTest, EnergyEqualToTheCostPlaysAndTwoPressesPayOnce) {
  Stage_Datas::StageCurrent() = 3;
  Stage_Datas::ModeCurrent() = 0;
  const int cost = Stage_Datas::GetCostEnergyForPlay(3, 0);
  // One below the cost tests the edge from beneath; the exact cost is reached later, as what
  // remains after the first payment.
  GameDatas::SetEnergy(cost - 1);
  board->OnPressedButtonPlay();
  EXPECT_FALSE(Started()) << "one short";
  // Enough for two runs on purpose: a second payment would be affordable and would leave 0 instead
  // of one cost.
  GameDatas::SetEnergy(2 * cost);
  board->OnPressedButtonPlay();
  board->OnPressedButtonPlay();
  EXPECT_TRUE(Started());
  EXPECT_EQ(GameDatas::Energy(), cost);
  EXPECT_EQ(GameMode::playMode(), PlayMode::Normal);
}

TEST_F(BoardStageTest, ABranchIsChargedByItsRootStage) {
  // The root index 46 and the branch index 8 differ, so a charge looked up by the wrong one can
  // show. (46 + 1) % 5 is 2, no boss stage, so the advice rule says no and does not hold up the
  // start.
  Stage_Datas::StageCurrent() = 46;
  Stage_Datas::IsBranch() = true;
  Stage_Datas::StageBranchCurrent() = 8;
  GameDatas::SetEnergy(20);
  board->OnPressedButtonPlay();
  EXPECT_EQ(GameDatas::Energy(), 20 - Stage_Datas::GetCostEnergyForPlay(46, 0));
}

TEST_F(BoardStageTest, NoAdviceOnTheFirstStagesInTheFirstMode) {
  for (int stage = 0; stage <= 3; ++stage) {
    Stage_Datas::StageCurrent() = stage;
    Stage_Datas::ModeCurrent() = 0;
    EXPECT_FALSE(Board_Stage::IsNotStrongest()) << stage;
  }
}

// The advice on a boss stage (index 9, mode 0, the last result there) by its inputs; the coins
// are a multiple of the dearest open tech upgrade, one coin more when `above`.
TEST_F(BoardStageTest, TheAdviceRuleByStarsTechPointsLabLevelAndCoins) {
  // The rows fill these fields by position, so a row must spell out everything up to the last
  // field it changes; what follows keeps its default. The defaults describe a case that earns the
  // advice once the coins suffice: lab 0, boss stage 9 as target, no stars, no points, flag set,
  // nothing ignored.
  struct Case {
    const char* name;
    bool advice;
    float coins;
    bool above = true;
    int count = 0, lab = 0, stage = 9, target = 9, stars = 0, points = 0, lastStage = 9, lastMode = 0;
    bool flagged = true, ignored = false;
  };
  // Many rows come in pairs on either side of one limit. Rows that test something other than the
  // coins use 100 prices, far above any factor, so that a refusal can't come from too little
  // money.
  const Case cases[] = {
      {"a first advice with ten times the price", true, 10},
      {"not above ten times", false, 10, false},
      {"ten times up to the second showing", true, 10, true, 2},
      {"eight times from the third", true, 8, true, 3},
      {"not above eight times", false, 8, false, 3},
      {"eight times up to the fifth", false, 6, true, 5},
      {"six times from the sixth", true, 6, true, 6},
      {"not above six times", false, 6, false, 6},
      {"two and a half times on stage 4 while it is the target", true, 2.5f, true, 0, 0, 4, 4, 0, 0, 4},
      {"not above two and a half times", false, 2.5f, false, 0, 0, 4, 4, 0, 0, 4},
      {"the first showings set the flag themselves", true, 10, true, 1, 0, 9, 9, 0, 0, 9, 0, false},
      {"later ones need it", false, 10, true, 3, 0, 9, 9, 0, 0, 9, 0, false},
      {"playing on anyway stops it from the second showing", false, 100, true, 2, 0, 9, 9, 0, 0, 9, 0, true, true},
      {"but not before", true, 100, true, 1, 0, 9, 9, 0, 0, 9, 0, true, true},
      {"three stars in the mode", false, 100, true, 0, 0, 9, 9, 3},
      {"two stars", true, 100, true, 0, 0, 9, 9, 2},
      {"a tech stat at the lab's point cap", false, 100, true, 0, 0, 9, 9, 0, 10},
      {"one point below it", true, 100, true, 0, 0, 9, 9, 0, 9},
      {"not a boss stage", false, 100, true, 0, 0, 8, 9},
      {"a last result on a later stage", false, 100, true, 0, 0, 9, 9, 0, 0, 10},
      {"a last result in a harder mode", false, 100, true, 0, 0, 9, 9, 0, 0, 9, 1},
      {"lab 1: above five times on the target", true, 5, true, 0, 1},
      {"lab 1: not above five times", false, 5, false, 0, 1},
      {"lab 1: a boss stage below the target", false, 100, true, 0, 1, 9, 14},
      {"lab 1: its point cap is 20", false, 100, true, 0, 1, 9, 9, 0, 20},
      {"lab 1: 19 points are below it", true, 100, true, 0, 1, 9, 9, 0, 19},
  };
  // The store lives through the whole loop, so each pass sets all the inputs again and no row
  // depends on the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage_Datas::SetZoneUnlocked(0);  // keeps the target where it is set
    Stage_Datas::SetStageTarget(c.target);
    // Stops the test if the store did not keep the target, since the rule would then be tested on
    // another case than the row names.
    ASSERT_EQ(Stage_Datas::StageTarget(), c.target);
    Stage_Datas::StageCurrent() = c.stage;
    Stage_Datas::ModeCurrent() = 0;
    Stage_Datas::SetStarStageMaster(c.stage, 0, c.stars);
    Tech_Datas::SetTechLabLevel(c.lab);
    // Only stat 2 gets the points and the other four stay at 0, which shows that a single stat at
    // the cap decides.
    for (int stat = 0; stat < 5; ++stat) Tech_Datas::SetTechStatPoints(stat, stat == 2 ? c.points : 0);
    PlayerPreferences::SetInt("CountOpen", c.count);
    Stage_Datas::SetIsNotStrongest(c.flagged);
    Stage_Datas::SetIsIgroneStrongest(c.ignored);
    Stage_Datas::SetDefeatStageIndex(c.lastStage);
    Stage_Datas::SetDefeatStageMode(c.lastMode);
    // Read after the lab level and the points are set, so the coins are built on the same price
    // the rule will see.
    const int price = Tech_Datas::GetMaxValueStatUpgrade();
    ASSERT_GT(price, 0);
    // The product is cut to a whole number, so it never exceeds the limit, and one coin more
    // always does. At a price of 101 and a factor of 2.5 the limit is 252.5: 252 coins are not
    // above it, 253 are.
    GameDatas::SetCoins(static_cast<int>(c.coins * static_cast<float>(price)) + (c.above ? 1 : 0));
    EXPECT_EQ(Board_Stage::IsNotStrongest(), c.advice);
    // Rows with a count below 2 all use stage 4 or later, so they get past the early-stage return
    // and reach the write. The row that starts with the flag off depends on it.
    if (c.count < 2) {
      EXPECT_TRUE(Stage_Datas::IsNotStrongest()) << "stored by the first showings";
    }
  }
}

TEST_F(BoardStageTest, TheTechLabButtonOpensTheLabAndMarksTheFirstVisitWhileTheTargetIsBelowFive) {
  struct Case {
    int stage, target;
    bool branch, marked;
  };
  // The target decides, not the chosen stage: stage 4 with target 5 leaves no marker, while stage
  // 2 with target 4 does, under the key of stage 2. The last row repeats the first on a branch,
  // which leaves none.
  for (const Case c :
       {Case{3, 3, false, true}, Case{2, 4, false, true}, Case{4, 5, false, false}, Case{3, 3, true, false}}) {
    // Two rows use stage 3 and so share a key; without clearing, the first row's marker would
    // still be there for the last.
    PlayerPreferences::DeleteAll();
    Stage_Datas::SetStageTarget(c.target);
    Stage_Datas::StageCurrent() = c.stage;
    Stage_Datas::IsBranch() = c.branch;
    // Set to another board first, so the check sees the press change it.
    TechLabRequest::backBoard() = BoardID::BoardHome;
    board->OnPressedButtonUpgrade();
    board->OnPressedButtonUpgrade();
    EXPECT_EQ(TechLabRequest::backBoard(), BoardID::BoardStage) << "the lab's Back returns here";
    const std::string key = "First_ClickBtnUpdateFromBoardStage" + std::to_string(c.stage);
    EXPECT_EQ(PlayerPreferences::GetInt(key, 0), c.marked ? 1 : 0)
        << c.stage << " target " << c.target << " branch " << c.branch;
  }
}

TEST_F(BoardStageTest, OpeningAndPlayingMarkOnlyTheEarlyStagesInTheFirstMode) {
  struct Case {
    int stage, mode;
    bool branch, marked;
  };
  // Each unmarked row departs from the first in one thing: the mode, the stage, or being on a
  // branch.
  for (const Case c :
       {Case{3, 0, false, true}, Case{3, 1, false, false}, Case{5, 0, false, false}, Case{3, 0, true, false}}) {
    PlayerPreferences::DeleteAll();
    Stage_Datas::StageCurrent() = c.stage;
    Stage_Datas::ModeCurrent() = c.mode;
    Stage_Datas::IsBranch() = c.branch;
    // The star in mode 0 opens mode 1, which the second row needs to get through Play.
    Stage_Datas::SetStarStageMaster(c.stage, 0, 1);
    GameDatas::SetEnergy(100);
    // All rows share the fixture's board and each one starts a run. Left set, the flag would stop
    // the next start and also let the assertion below pass without one.
    board->isQuiting = false;
    board->OpenBoard();
    board->OnPressedButtonPlay();
    // Makes sure the run did start, so a missing play marker comes from the marker's own rule and
    // not from a refused press.
    ASSERT_TRUE(board->isQuiting) << c.stage;
    const std::string stage = std::to_string(c.stage);
    EXPECT_EQ(PlayerPreferences::GetInt("First_OpenBoardStage" + stage, 0), c.marked ? 1 : 0)
        << c.stage << " mode " << c.mode;
    EXPECT_EQ(PlayerPreferences::GetInt("First_ClickBtnPlayStage" + stage, 0), c.marked ? 1 : 0)
        << c.stage << " mode " << c.mode;
  }
}

// A board with its two buttons, background and the scene's pool of tutorial pointers.
struct GuidedBoard {
  GuidedBoard() {
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Pointer", [](engine::GameObject& root) {
      // Pooled objects are told apart by this id; Pointed looks for it among a button's children.
      root.AddComponent<ObjectPool>().id = BoardMarks::kPointerPool;
      root.AddComponent<Sub_Object>();
    });
    // The test builds one GuidedBoard per row, so an existing pool is kept and not created again.
    if (!PoolingManager::instance) engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    engine::GameObject& root = engine::GameObject::Create("Board_Stage");
    board = &root.AddComponent<Board_Stage>();
    board->btnBack = engine::GameObject::Create("Btn_Back");
    board->btnPlay = engine::GameObject::Create("Btn_Play");
    board->bgRend = root.AddComponent<engine::SpriteRenderer>();
    // OpenBoard picks index 0 on a boss stage and 1 otherwise, so the order matters.
    board->allBgSpr = {engine::Sprite::Named("Bg_Boss"), engine::Sprite::Named("Bg_Normal")};
  }
  // Passes over hidden children and those without an ObjectPool; the first one left decides, and
  // counts only with the pointer's id. A button with no such child is not pointed at.
  static bool Pointed(const engine::GameObject& button) {
    const engine::Transform& at = button.transform();
    for (int i = 0; i < at.childCount(); ++i)
      if (const ObjectPool* mark = at.GetChild(i)->gameObject().GetComponent<ObjectPool>();
          mark && at.GetChild(i)->gameObject().activeSelf())
        return mark->id == BoardMarks::kPointerPool;
    return false;
  }
  Board_Stage* board = nullptr;
};

TEST_F(BoardStageTest, ShowingPointsTheTutorialAtBackOrPlayAndShowsTheBossLookOnBossStages) {
  struct Case {
    int step, stage;
    bool branch, back, play;
    const char* background;
  };
  // Step 1 appears on stage 0 and on stage 1 to show the arrow moving from Back to Play, and step
  // 2 to show it gone. Stage 4 gives (4 + 1) % 5 = 0, the boss background, but the same index on a
  // branch keeps the normal one.
  for (const Case c : {Case{0, 0, false, true, false, "Bg_Normal"}, Case{1, 0, false, true, false, "Bg_Normal"},
                       Case{1, 1, false, false, true, "Bg_Normal"}, Case{2, 1, false, false, false, "Bg_Normal"},
                       Case{6, 4, false, false, false, "Bg_Boss"}, Case{6, 4, true, false, false, "Bg_Normal"}}) {
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(c.step);
    Stage_Datas::StageCurrent() = c.stage;
    Stage_Datas::IsBranch() = c.branch;
    // New buttons for each row, so an arrow from the row before can't be counted.
    GuidedBoard guided;
    guided.board->OpenBoard();
    EXPECT_EQ(GuidedBoard::Pointed(*guided.board->btnBack), c.back) << "step " << c.step << " stage " << c.stage;
    EXPECT_EQ(GuidedBoard::Pointed(*guided.board->btnPlay), c.play) << "step " << c.step << " stage " << c.stage;
    EXPECT_EQ(guided.board->bgRend->sprite().name, c.background) << "stage " << c.stage << " branch " << c.branch;
  }
}

}  // namespace
