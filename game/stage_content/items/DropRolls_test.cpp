/*
 * Checks the coin split together with the burst spreads read from its count, then the weighted
 * pick. The spreads are looked up through split.count, so a count taken after a big coin is broken
 * up would fail the case of 10. The pick runs on a fixed seed and is judged by its share of draws,
 * not by an exact sequence.
 */
#include "game/stage_content/items/DropRolls.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(DropRollsTest, CoinsSplitIntoBigAndSmallWithTheSpreadOfTheirCount) {
  struct Case {
    int amount, big, small;
    float enemyFactor, goldRadius;
  };
  const Case cases[] = {
      {0, 0, 0, 0.5f, 0.75f},   // nothing to spill
      {1, 0, 1, 0.1f, 0.15f},   // a single coin
      {4, 0, 4, 1.2f, 1.8f},    // four small coins
      {7, 1, 2, 0.5f, 0.75f},   // count 3
      {10, 1, 5, 0.5f, 0.75f},  // two big coins: one goes back as five small, the spread stays that of 2
      {25, 4, 5, 1.5f, 2.4f},   // count 5
      {200, 39, 5, 1.5f, 2.4f},
  };
  for (const Case& c : cases) {
    const drops::CoinSplit split = drops::SplitCoins(c.amount);
    EXPECT_EQ(split.big, c.big) << c.amount;
    EXPECT_EQ(split.small, c.small) << c.amount;
    EXPECT_FLOAT_EQ(drops::EnemyBurstFactor(split.count), c.enemyFactor) << c.amount;
    EXPECT_FLOAT_EQ(drops::GoldBurstRadius(split.count), c.goldRadius) << c.amount;
  }
}

TEST(DropRollsTest, RandomIndexFollowsTheWeightsAndSkipsZeroWeights) {
  engine::Random random(3);
  const std::array<int, 4> weights = {0, 300, 0, 100};
  std::array<int, 4> picks{};
  // The weights add up to 400, so the pick is not -1 and the cast gives a valid slot.
  for (int i = 0; i < 4000; ++i) ++picks[static_cast<std::size_t>(drops::GetRandomIndex(weights, random))];
  EXPECT_EQ(picks[0], 0);
  EXPECT_EQ(picks[2], 0);
  // The expected share is 300 of 400, or 0.75.
  EXPECT_NEAR(picks[1] / 4000.0, 0.75, 0.03);

  const std::array<int, 3> none = {0, 0, 0};
  EXPECT_EQ(drops::GetRandomIndex(none, random), -1);
}

}  // namespace
