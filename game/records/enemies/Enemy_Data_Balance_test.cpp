/*
 * Pins the reward tables at the edges of their id ranges and wave bands. The fixture builds a
 * headless engine for each test, and the tests then set the difficulty mode or wave counter that
 * the rewards read before calling them. Coin spills are random, so they are checked by frequency
 * and maximum over a seeded run.
 */
#include "game/records/enemies/Enemy_Data_Balance.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/stage_content/progress/WaveCounters.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class EnemyRewardsTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine headless;
};

TEST_F(EnemyRewardsTest, FixedCoinsByIdRange) {
  struct Case {
    int id, coins;
  };
  // None of these ids reaches the chance roll, so the test needs no seed.
  const Case cases[] = {{30010, 200}, {38001, 10},  {39001, 200}, {39002, 450},
                        {39999, 450}, {36001, 120}, {37001, 250}, {90001, 0}};
  for (const Case& c : cases) EXPECT_EQ(Enemy_Data_Balance::GetBonusCoin(c.id), c.coins) << c.id;
}

TEST_F(EnemyRewardsTest, CommonEnemiesSpillAHandfulOneTimeInFive) {
  // A fixed seed makes the frequency and the maximum repeatable from run to run.
  engine::Random::Global().Seed(7);
  for (int mode : {0, 2}) {
    Stage_Datas::ModeCurrent() = mode;
    int spilled = 0, most = 0;
    for (int i = 0; i < 2000; ++i) {
      // 37000 lies between the fixed ranges ending at 36999 and starting at 37001, so it takes the
      // common-enemy path.
      const int coins = Enemy_Data_Balance::GetBonusCoin(37000);
      if (coins > 0) ++spilled;
      most = std::max(most, coins);
      EXPECT_GE(coins, 0);
    }
    // With 2000 draws at 0.2 the standard deviation is about 0.009, so 0.04 leaves more than four
    // of them on either side.
    EXPECT_NEAR(spilled / 2000.0, 0.2, 0.04) << mode;
    EXPECT_EQ(most, mode == 0 ? 10 : 12) << mode;
  }
}

TEST_F(EnemyRewardsTest, ExperienceByIdRange) {
  struct Case {
    int id, exp;
  };
  const Case cases[] = {{30999, 6}, {31000, 10}, {35999, 10}, {36000, 30}, {39001, 30}};
  for (const Case& c : cases) EXPECT_EQ(Enemy_Data_Balance::GetBonusExp(c.id), c.exp) << c.id;
}

TEST_F(EnemyRewardsTest, SurvivalScoreFallsWithTheWave) {
  struct Case {
    int id, wave, score;
  };
  // Waves 5 and 6 straddle a band edge: 15 × 6 = 90, then 15 × 3 = 45. 30018 comes from the
  // special list, 40 × 1.1 = 44, and 38001 stays at 1 even where the factor is 6.
  const Case cases[] = {
      {30001, 5, 90},  {30001, 6, 45},    {30018, 20, 44}, {31002, 23, 12}, {36001, 0, 510},
      {37001, 29, 46}, {39001, 14, 1500}, {38001, 0, 1},   {40000, 3, 1},
  };
  for (const Case& c : cases) {
    WaveCounters::Current().indexWaveSurvival = c.wave;
    EXPECT_EQ(Enemy_Data_Balance::GetSurvivalScore(c.id), c.score) << c.id << " at wave " << c.wave;
  }
}

TEST_F(EnemyRewardsTest, ArenaScoreFallsWithTheWave) {
  struct Case {
    int id, wave, score;
  };
  // 36001 at wave 23 gives 65 × 0.5 = 32.5 and pins rounding to even. 39000 and 39001 sit on
  // either side of the flat score.
  const Case cases[] = {
      {38001, 3, 30},  {38001, 29, 1},  {30001, 6, 18},   {31002, 15, 25},
      {36001, 23, 32}, {37001, 0, 900}, {39001, 0, 1500}, {39000, 0, 1},
  };
  for (const Case& c : cases) {
    WaveCounters::Current().IndexWaveArena = c.wave;
    EXPECT_EQ(Enemy_Data_Balance::GetArenaScore(c.id, 0), c.score) << c.id << " at wave " << c.wave;
  }
}

}  // namespace
