/*
 * Checks two rules of a stage's end against tables of cases: which counter decides the mission in
 * each play mode, and when a finished campaign stage moves the stage target. The fixture puts the
 * set-up, the run data and the end check on one object, and the tests call the rules directly
 * instead of playing a stage. Mode, stage and counters are largely static values that outlive a
 * case, so the loops set their inputs anew before each call.
 */
#include "game/stage/director/GP_Endgame.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/records/home/Board_Home.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class GP_EndgameTest : public ::testing::Test {
 protected:
  GP_EndgameTest() {
    engine::GameObject& director = engine::GameObject::Create("GP_Manager");
    director.AddComponent<GP_Setup>();
    datas = &director.AddComponent<GP_Datas>();
    endgame = &director.AddComponent<GP_Endgame>();
  }

  // Built before the constructor body runs, which already needs an engine to create its object.
  // The two pointers below only refer to components of that object.
  engine::testing::HeadlessEngine headless;
  GP_Datas* datas = nullptr;
  GP_Endgame* endgame = nullptr;
};

// Losing cases also fill counters that their rule must ignore: 10 kills and 3 stars do not save a
// supply stage with 3 of 10 supplies. Neighbouring cases sit on both sides of a threshold, such as
// 1 and 2 kills of 10 around the share of 0.2.
TEST_F(GP_EndgameTest, EachPlayModeAndStageKindIsWonByItsOwnCounter) {
  struct Case {
    const char* name;
    PlayMode mode;
    bool branch;
    int stage;
    int challenge;
    int kills, stars, supplies;  // of 10 enemies, 3 stars and 10 supplies
    bool won;
  } cases[] = {
      {"main stage, below the first star", PlayMode::Normal, false, 3, 1, 1, 0, 0, false},
      {"main stage, first star (0.2)", PlayMode::Normal, false, 3, 1, 2, 0, 0, true},
      {"star stage, no star", PlayMode::Normal, true, 4, 1, 10, 0, 10, false},
      {"star stage, one star", PlayMode::Normal, true, 4, 1, 0, 1, 0, true},
      {"special-enemy stage, 3 of 10", PlayMode::Normal, true, 7, 1, 3, 0, 0, false},
      {"special-enemy stage, 4 of 10 (0.4)", PlayMode::Normal, true, 7, 1, 4, 0, 0, true},
      {"escort stage, kills at the main share", PlayMode::Normal, true, 9, 1, 2, 0, 0, true},
      {"supply stage, every kill but 3 supplies", PlayMode::Normal, true, 5, 1, 10, 3, 3, false},
      {"supply stage, 4 supplies (0.4)", PlayMode::Normal, true, 5, 1, 0, 0, 4, true},
      {"challenge 1, 9 of 10 supplies", PlayMode::Challange, false, 3, 1, 10, 3, 9, false},
      {"challenge 1, every supply", PlayMode::Challange, false, 3, 1, 0, 0, 10, true},
      {"challenge 2, nothing collected", PlayMode::Challange, false, 3, 2, 0, 0, 0, true},
      {"boss fight", PlayMode::FightBoss, false, 3, 1, 0, 0, 0, true},
      {"survival", PlayMode::Survival, false, 3, 1, 0, 0, 0, true},
      {"try-out", PlayMode::TryPlayer, false, 3, 1, 0, 0, 0, true},
      {"arena", PlayMode::Arena, false, 3, 1, 0, 0, 0, true},
      {"match", PlayMode::PVP, false, 3, 1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    GameMode::indexChallange() = c.challenge;
    Stage_Datas::IsBranch() = c.branch;
    // Main and branch stage get the same number, so the case holds whichever of the two the set-up
    // reads.
    Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
    Stage_Datas::ModeCurrent() = 0;
    datas->countEnemies = 10;
    datas->starCount = 3;
    datas->supplyCount = 10;
    GP_Datas::killCount() = c.kills;
    datas->starGetCount = c.stars;
    datas->supplyGetCount = c.supplies;
    EXPECT_EQ(GP_Endgame::IsMissionDone(), c.won) << c.name;
  }
}

// With zone 1 unlocked the last stage is 1 * 10 + 9 = 19, so a target of 18 moves on to 19 while a
// target of 19 stays.
TEST_F(GP_EndgameTest, SurvivingTheNewestCampaignStageOpensTheNextUpToTheZonesLastStage) {
  struct Case {
    const char* name;
    PlayMode mode;
    int stage, target;
    bool victory;
    int targetAfter;
  } cases[] = {
      {"newest stage won", PlayMode::Normal, 18, 18, true, 19},
      {"newest stage survived, mission missed", PlayMode::Normal, 18, 18, false, 19},
      {"the zone's last stage", PlayMode::Normal, 19, 19, true, 19},
      {"an earlier stage replayed", PlayMode::Normal, 12, 18, true, 18},
      {"a challenge", PlayMode::Challange, 18, 18, true, 18},
  };
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    Stage_Datas::SetZoneUnlocked(1);
    Stage_Datas::SetStageTarget(c.target);
    Stage_Datas::StageCurrent() = c.stage;
    // Starting from 2 tells the outcomes apart: a win gives 3, a loss falls back to 0.
    Board_Home::SetVictoryCount(2);
    // No case is a boss fight, so the call ends in a delayed Invoke and not in a scene reload, and
    // its results can be read at once.
    endgame->OpenBoardVictory(c.victory);
    Stage_Datas::RefreshDatas();  // read back what was stored
    EXPECT_EQ(Stage_Datas::StageTarget(), c.targetAfter) << c.name;
    EXPECT_EQ(Board_Endgame::victory(), c.victory) << c.name;
    EXPECT_EQ(Board_Home::VictoryCount(), c.victory ? 3 : 0) << c.name;
    EXPECT_EQ(Board_Endgame::stageIndex(), c.stage) << c.name;
  }
}

}  // namespace
