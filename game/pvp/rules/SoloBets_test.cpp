/*
 * Checks the limits of the bet index and the wallet arithmetic, using a headless engine wherever
 * run state or balances are touched.
 */
#include "game/pvp/rules/SoloBets.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"

namespace {

TEST(SoloBets, TheChoiceStaysWithinTheTables) {
  // The tables have six entries, so 5 + 1 stays at 5 and 2 - 5 stops at 0.
  const struct { int index, amount, expected; } cases[] = {{0, -1, 0}, {0, 1, 1}, {5, 1, 5}, {4, 1, 5}, {2, -5, 0}};
  for (const auto& c : cases) EXPECT_EQ(SoloBets::Step(c.index, c.amount), c.expected);
  engine::testing::HeadlessEngine headless;
  EXPECT_EQ(SoloBets::Chosen().coins, 500);  // the coin bet is never below 500
}

TEST(SoloBets, StakesAreTakenOnlyWhenEveryBalanceCoversThemAndTheWinnerGetsTwice) {
  engine::testing::HeadlessEngine headless;
  GameDatas::SetCoins(3000);
  GameDatas::SetGems(20);
  GameDatas::SetPvPMedal(10);
  // The coins would suffice here, so the unchanged 3000 below shows that no partial payment took
  // place.
  EXPECT_FALSE(SoloBets::Take({2000, 25, 0}));  // the gems fall short: nothing is taken
  EXPECT_FALSE(SoloBets::Take({-500, 0, 0}));
  EXPECT_EQ(GameDatas::Coins(), 3000);
  EXPECT_EQ(GameDatas::Gems(), 20);
  ASSERT_TRUE(SoloBets::Take({2000, 10, 10}));
  EXPECT_EQ(GameDatas::Coins(), 1000);
  EXPECT_EQ(GameDatas::Gems(), 10);
  EXPECT_EQ(GameDatas::PvPMedal(), 0);
  SoloBets::PayWinner({2000, 10, 10});
  // Coins go 3000 - 2000 + 4000 = 5000, gems 20 - 10 + 20 = 30, and medals 10 - 10 + 20 = 20.
  EXPECT_EQ(GameDatas::Coins(), 5000);
  EXPECT_EQ(GameDatas::Gems(), 30);
  EXPECT_EQ(GameDatas::PvPMedal(), 20);
}

}  // namespace
