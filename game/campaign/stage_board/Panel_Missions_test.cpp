// The mission panel: the default tab from the stars (first or last candidate, then the fuller
// modes), the first jump to a new mode a moment after the mode below it even at time scale 0,
// the pages a stage's stars open, the reward texts and the Play caption, and an English text
// for every mission and branch name the stage tables can give the panel.
#include "game/campaign/stage_board/Panel_Missions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::GameObject;

class MissionsTest : public ::testing::Test {
 protected:
  MissionsTest() {
    Stage_Datas::StageCurrent() = 12;
    Stage_Datas::IsBranch() = false;
    root = &GameObject::Create("Panel_Missions");
    root->SetActive(false);
    panel = &root->AddComponent<Panel_Missions>();
    GameObject& modes = GameObject::Create("Modes", &root->transform());
    for (int m = 0; m < Panel_Missions::kModes; ++m) GameObject::Create("Tab", &modes.transform());
    panel->parentModes = modes;
    panel->textCostForPlay = GameObject::Create("Play", &root->transform()).AddComponent<engine::TextLabel>();
  }
  static void SetStars(int s0, int s1, int s2) {
    Stage_Datas::SetStarStageMaster(12, 0, s0);
    Stage_Datas::SetStarStageMaster(12, 1, s1);
    Stage_Datas::SetStarStageMaster(12, 2, s2);
  }

  engine::testing::HeadlessEngine run;
  GameObject* root = nullptr;
  Panel_Missions* panel = nullptr;
};

TEST_F(MissionsTest, TheDefaultTabFollowsTheStarsOfTheOpenModes) {
  struct Case {
    int s0, s1, s2;
    bool fromContinue;
    int tab;
  };
  const Case cases[] = {
      {0, 0, 0, false, 0},                       // only mode 0 open
      {3, 1, 0, false, 2},                       // the last candidate from the map
      {3, 1, 0, true, 1},                        // the first one after Continue
      {1, 2, 0, true, 0},  {3, 3, 3, false, 0},  // all full: the first open mode with three
      {4, 4, 4, false, 0}, {5, 4, 5, false, 1},  // the first with four
      {5, 5, 5, false, 0},
  };
  for (const Case& c : cases) {
    SetStars(c.s0, c.s1, c.s2);
    EXPECT_EQ(Panel_Missions::DefaultTarget(c.fromContinue), c.tab) << c.s0 << c.s1 << c.s2 << c.fromContinue;
  }
}

// Replaying keeps the mode just played (once: the flag is spent); a branch stage opens on
// tab 0 otherwise, whatever its stars.
TEST_F(MissionsTest, AReplayKeepsTheModePlayedAndABranchStageOpensOnTheFirstTab) {
  struct Case {
    bool branch, replay;
    int played, tab;
  };
  const Case cases[] = {
      {false, true, 1, 1},
      {false, false, 1, 2},
      {true, true, 1, 1},
      {true, false, 2, 0},
  };
  for (const Case& c : cases) {
    SetStars(3, 1, 0);  // the campaign stage's default tab is 2, its jump already made
    PlayerPreferences::SetInt("JUMP_MODE_12_2", 1);
    Stage_Datas::IsBranch() = c.branch;
    Stage_Datas::StageBranchCurrent() = 0;
    Stage_Datas::IsReplay() = c.replay;
    Stage_Datas::ModeCurrent() = c.played;
    Stage_Datas::IsContinue() = false;
    root->SetActive(true);
    EXPECT_EQ(Stage_Datas::ModeCurrent(), c.tab) << c.branch << c.replay;
    EXPECT_FALSE(Stage_Datas::IsReplay());
    root->SetActive(false);
  }
}

TEST_F(MissionsTest, TheFirstJumpToANewModeComesAMomentAfterTheModeBelowEvenWhilePaused) {
  SetStars(3, 0, 0);
  run.world.time().SetTimeScale(0);
  root->SetActive(true);
  EXPECT_EQ(Stage_Datas::ModeCurrent(), 0) << "the mode below first";
  EXPECT_EQ(PlayerPreferences::GetInt("JUMP_MODE_12_1", 0), 1);
  run.Frames(20);
  EXPECT_EQ(Stage_Datas::ModeCurrent(), 1) << "then the new mode, on real time";
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(Stage_Datas::ModeCurrent(), 1) << "at once on a later visit";
}

TEST_F(MissionsTest, TheStarsOpenTheSAndXPagesAndThePanelOpensOnTheNewest) {
  SetStars(0, 0, 0);
  root->SetActive(true);
  EXPECT_EQ(panel->maxLvl, 0);
  EXPECT_EQ(Stage_Datas::LevelCurrent(), 0);
  root->SetActive(false);
  SetStars(5, 5, 5);
  root->SetActive(true);
  EXPECT_EQ(panel->maxLvl, 2);
  EXPECT_EQ(Stage_Datas::LevelCurrent(), 2);
  panel->OnPressedButtonNextLevel();
  EXPECT_EQ(Stage_Datas::LevelCurrent(), 2) << "never past the newest page";
  panel->OnPressedButtonPrevLevel();
  EXPECT_EQ(Stage_Datas::LevelCurrent(), 1);
}

TEST_F(MissionsTest, EveryMissionsRewardEndsWithItsCoinOrGemIcon) {
  EXPECT_EQ(Panel_Missions::BonusText(0, 350), "350 <sprite=0>");
  EXPECT_EQ(Panel_Missions::BonusText(1, 600), "600 <sprite=0>");
  EXPECT_EQ(Panel_Missions::BonusText(2, 5), "5 <sprite=1>");
  EXPECT_EQ(Panel_Missions::BonusText(4, 10), "10 <sprite=1>");
}

// The title names the stage and the mode of the tab chosen, which may not be the one just played.
TEST_F(MissionsTest, TheTitleNamesTheStageAndTheChosenTabsMode) {
  panel->textHeader = GameObject::Create("Title", &root->transform()).AddComponent<engine::TextLabel>();
  const struct {
    bool branch;
    int tab;
    std::string title;
  } cases[] = {
      {false, 0, "Stage 13 - Normal"},
      {false, 2, "Stage 13 - Hell"},
      {true, 1, "[E-2] " + Stage_Get_Datas::GetStringNameBranch(1) + " - Hard"},
  };
  Stage_Datas::StageBranchCurrent() = 1;
  for (const auto& c : cases) {
    Stage_Datas::IsBranch() = c.branch;
    panel->OnPressedButtonMode(c.tab);
    EXPECT_EQ(panel->textHeader->text(), c.title);
  }
}

// While the item lesson waits for a start item, Play stays grey whatever tab is chosen (the
// jump to a new mode chooses one a moment after the board opens); an item taken frees it.
TEST_F(MissionsTest, PlayStaysGreyWhileTheItemLessonWaitsForAStartItem) {
  auto& play = GameObject::Create("Btn_Play", &root->transform()).AddComponent<engine::SpriteRenderer>();
  panel->iconBtnPlayRenderer = play;
  GameDatas::SetEnergy(100);
  Stage_Datas::StageCurrent() = 2;
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(2);
  for (int item = 0; item < 4; ++item) Stage_Datas::SetItemSelected(item, false);
  panel->OnPressedButtonMode(0);
  EXPECT_EQ(play.material().GetFloat("_EffectAmount"), 1.f) << "waiting for an item";
  Stage_Datas::SetItemSelected(2, true);
  panel->OnPressedButtonMode(0);
  EXPECT_EQ(play.material().GetFloat("_EffectAmount"), 0.f) << "an item taken";
}

TEST_F(MissionsTest, PremiumPlayHasNoCostInItsCaption) {
  root->SetActive(true);
  const std::string cost = std::to_string(Stage_Datas::GetCostEnergyForPlay(12, 0));
  EXPECT_TRUE(panel->textCostForPlay->text().ends_with(" <sprite=2> " + cost)) << panel->textCostForPlay->text();
  GameDatas::SetProExpiryDateTime(0);
  panel->CheckStateButtonPlay();
  EXPECT_EQ(panel->textCostForPlay->text().find("<sprite=2>"), std::string::npos);
}

// The English table, as the game loads it: a missing key would show as itself.
TEST_F(MissionsTest, EveryMissionAndBranchNameTheTablesGiveHasAnEnglishText) {
  const auto english = [](const std::string& text) { return text.find("txt_") == std::string::npos; };
  for (int mission = 0; mission < 5; ++mission)  // the three star missions, then the S and X missions
    EXPECT_TRUE(english(Stage_Get_Datas::GetStringInfo(0, 0, mission)))
        << Stage_Get_Datas::GetStringInfo(0, 0, mission);
  Stage_Datas::IsBranch() = true;
  for (int branch = 0; branch < 9; ++branch) {  // the four kinds of branch stage among them
    Stage_Datas::StageBranchCurrent() = branch;
    EXPECT_TRUE(english(Stage_Get_Datas::GetStringNameBranch(branch))) << Stage_Get_Datas::GetStringNameBranch(branch);
    for (int mission = 0; mission < 3; ++mission)
      EXPECT_TRUE(english(Stage_Get_Datas::GetStringInfo(branch, 0, mission)))
          << Stage_Get_Datas::GetStringInfo(branch, 0, mission);
  }
}

}  // namespace
