/*
 * Checks the damage scaling against worked values for a nominal 100, then samples the three
 * tables. The scaling takes no progress arguments, so each case first writes the play mode, stage
 * or wave state that its formula reads. The fixture gives each scaling test a headless engine;
 * fight level, challenge level and match rank are not set and are expected to start at 0.
 */
#include "game/records/enemies/Enemy_Get_Datas.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/progress/WaveCounters.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class EnemyDamageScalingTest : public ::testing::Test {
 protected:
  // Clears the branch flag each time, so a branch test must raise it after calling this.
  void Stage(int stage, int mode, int level) {
    GameMode::playMode() = PlayMode::Normal;
    Stage_Datas::IsBranch() = false;
    Stage_Datas::StageCurrent() = stage;
    Stage_Datas::ModeCurrent() = mode;
    Stage_Datas::LevelCurrent() = level;
  }
  engine::testing::HeadlessEngine headless;
};

TEST_F(EnemyDamageScalingTest, CampaignStagesScaleANominalHundred) {
  struct Case {
    int stage, mode, level;
    float expected;
  };
  // Stages 15 and 16 sit on either side of a piece and band change: damage dips from 83.40 to
  // 81.95 because the divisor's drop from 2.68 to 2.2 does not make up for the lower stage term.
  // The last row covers the doubled mode 2 term together with the full level 2 bonus.
  const Case cases[] = {
      {0, 0, 0, 8.3333f},    {10, 0, 0, 59.3284f}, {15, 0, 0, 83.3955f},  {16, 0, 0, 81.9545f},
      {20, 1, 0, 167.0455f}, {49, 0, 0, 260.922f}, {30, 2, 2, 593.6364f},
  };
  for (const Case& c : cases) {
    Stage(c.stage, c.mode, c.level);
    EXPECT_NEAR(Enemy_Get_Datas::GetDamagePowered(100), c.expected, 1e-3f)
        << "stage " << c.stage << " mode " << c.mode << " level " << c.level;
  }
}

TEST_F(EnemyDamageScalingTest, ABranchStageScalesAsItsRootWithoutTheMissionLevel) {
  Stage(10, 0, 2);
  Stage_Datas::IsBranch() = true;
  Stage_Datas::StageBranchCurrent() = 1;  // leaves from stage 11
  // The expected value uses stage 11, not the current stage 10, and comes to 64.14. Level 2 was
  // set on purpose: outside a branch it would add 2.35 to the stage term.
  EXPECT_NEAR(Enemy_Get_Datas::GetDamagePowered(100), (0.129f * 11 + 0.3f) * 100 / 2.68f, 1e-3f);
}

TEST_F(EnemyDamageScalingTest, OtherModesUseTheirOwnFormula) {
  struct Case {
    PlayMode mode;
    int wave;
    float expected;
  };
  // Waves of 10 pass the threshold at 8 but not the one at 20, so just the first extra term
  // counts, with a factor of 2. The last row casts 9, a value with no case in the switch, and
  // expects the nominal damage back.
  const Case cases[] = {
      {PlayMode::TryPlayer, 0, 5},
      {PlayMode::Challange, 0, 36},                                                       // level 0
      {PlayMode::Survival, 10, (0.2f + 6.89f + 3) * 100 / 1.5f},                          // points run, wave 10
      {PlayMode::PVP, 2, (0.3f + 0.69f * 2 + 1) * 100},                                   // rank 0
      {PlayMode::FightBoss, 3, (2.7f + 0.3f + (2.7f / 15 + 0.5f) * 3 + 1) * 100 / 1.5f},  // boss 2, level 0
      {PlayMode::Arena, 10, (1.89f + 0.3f + (1.89f / 12 + 0.3f + 0.56f * 2) * 10 + 0.2f) * 100 / 1.5f},  // rank 1
      {static_cast<PlayMode>(9), 0, 100},
  };
  // Set once before the loop, as only the boss and arena rows read them.
  GameMode::indexBoss() = 2;
  GameMode::arenaRank() = 1;
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    // The modes take their wave from different counters, so all of them get the case's value and
    // the row need not say which one applies.
    GameMode::waveIndex() = c.wave;
    WaveCounters::Current().indexWaveSurvival = c.wave;
    WaveCounters::Current().IndexWaveArena = c.wave;
    WaveCounters::Current().IndexWavePvP = c.wave;
    EXPECT_NEAR(Enemy_Get_Datas::GetDamagePowered(100), c.expected, 1e-3f) << static_cast<int>(c.mode);
  }
}

TEST(EnemyTablesTest, LookUpsByPoolId) {
  engine::testing::HeadlessEngine headless;
  EXPECT_EQ(Enemy_Get_Datas::GetStartHealthPoint(30011), 4800);
  // Differs from the id above by one extra zero and has an entry of its own.
  EXPECT_EQ(Enemy_Get_Datas::GetStartHealthPoint(300011), 5600);
  EXPECT_EQ(Enemy_Get_Datas::GetStartHealthPoint(30033), 1e8f);
  // Absent ids give 0, whether unknown to all the tables, like 12345, or listed for health alone,
  // like 30000 below.
  EXPECT_EQ(Enemy_Get_Datas::GetStartHealthPoint(12345), 0);
  EXPECT_EQ(Enemy_Get_Datas::GetStartDamage(39004), 900);
  EXPECT_EQ(Enemy_Get_Datas::GetStartDamage(30000), 0);
  EXPECT_EQ(Enemy_Get_Datas::GetEnemyReactDamage(30031), 100000);
  EXPECT_EQ(Enemy_Get_Datas::GetEnemyReactDamage(30001), -1);
}

}  // namespace
