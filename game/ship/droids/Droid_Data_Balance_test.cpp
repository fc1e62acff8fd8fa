/*
 * Checks droid damage, unlocks, levels and time-outs through the saved preferences, each test
 * inside its own headless engine.
 */
#include "game/ship/droids/Droid_Data_Balance.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/items/Board_Items.h"

namespace {

class DroidDataTest : public ::testing::Test {
 protected:
  // Writes the saved key directly, the one the damage formula ends up reading through Board_Items.
  static void SetStatOne(int droid, int points) {
    PlayerPreferences::SetInt("DROPITEMS_POINTS" + std::to_string(droid) + "_1", points);
  }
  engine::testing::HeadlessEngine headless;
};

TEST_F(DroidDataTest, DamageGrowsWithTheStatOnePointsPastTheTable) {
  // Each damage is base times factor: 500 * 1.6 = 800, 500 * 2.8 = 1400, 816 * 1.75 = 1428 and 816
  // * 1.9 = 1550.4.
  const struct {
    int droid, points;
    float damage;
  } cases[] = {{102, 0, 120}, {101, 2, 800}, {101, 7, 1400}, {103, 5, 1428}, {103, 6, 1550.4f}};
  for (const auto& c : cases) {
    SetStatOne(c.droid, c.points);
    EXPECT_FLOAT_EQ(Droid_Data_Balance::GetBaseDamage(c.droid), c.damage) << c.droid << " with " << c.points;
  }
}

TEST_F(DroidDataTest, UnlocksAndLevelsGoToTheirKeysAndTheTimeOutFallsBack) {
  EXPECT_FALSE(Droid_Data_Balance::IsBought(102));
  Droid_Data_Balance::SetBought(102);
  EXPECT_EQ(PlayerPreferences::GetInt("DROID_UNLOCKED102", 0), 1);
  EXPECT_TRUE(Droid_Data_Balance::IsBought(102));
  Droid_Data_Balance::SetDroidLevel(101, 7);
  EXPECT_EQ(PlayerPreferences::GetInt("DROID_LEVEL101", 0), 7);
  // The saved 7 is not read back, since a droid's level in play is fixed at 0.
  EXPECT_EQ(Droid_Data_Balance::GetDroidLevel(101), 0);
  EXPECT_FLOAT_EQ(Droid_Data_Balance::GetDroidTimeOut(104), 10);
  EXPECT_FLOAT_EQ(Droid_Data_Balance::GetDroidTimeOut(100), 15);
}

// The board sees the unlock through the accessor installed at start-up. It counts as one point in
// stat 0 alone, and only for the droid bought.
TEST_F(DroidDataTest, ADroidUnlockedHereReadsItsItemsStatZeroAsBought) {
  EXPECT_EQ(Board_Items::GetStatPoints(103, 0), 0);
  Droid_Data_Balance::SetBought(103);
  EXPECT_EQ(Board_Items::GetStatPoints(103, 2), 0);
  EXPECT_EQ(Board_Items::GetStatPoints(103, 0), 1);
  EXPECT_EQ(Board_Items::GetStatPoints(101, 0), 0);
}

}  // namespace
