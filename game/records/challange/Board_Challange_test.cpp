// The challenge rewards by level, today's extra bonus and the daily renewal.
#include "game/records/challange/Board_Challange.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

class ChallangeTest : public foundation::testing::StoreTest {};

// Levels 1 and 2 both give 7 ship cards, from 7.2 and 7.8, which pins down that fractions are cut.
TEST_F(ChallangeTest, ExtraBonusAndCoinsByLevel) {
  // Drone cards, ship cards, wing coins, gems at levels 0..9; level 10 stays at double.
  const int table[11][4] = {{13, 6, 11, 33},  {14, 7, 12, 36},  {15, 7, 13, 39},  {16, 8, 14, 42},
                            {18, 9, 15, 45},  {19, 9, 16, 48},  {20, 10, 17, 51}, {21, 10, 18, 54},
                            {22, 11, 19, 57}, {24, 12, 20, 60}, {24, 12, 20, 60}};
  for (int level = 0; level <= 10; ++level) {
    Board_Challange::SetChallangeLevel(2, level);
    for (int kind = 0; kind < 4; ++kind)
      EXPECT_EQ(Board_Challange::GetExtraBonus(2, kind), table[level][kind]) << level << "/" << kind;
  }
  Board_Challange::SetChallangeLevel(0, 3);
  EXPECT_EQ(Board_Challange::allRewards()[0], 1600);
  // Challenge 2 is still at level 10 from the loop above, so the formula gives 3000 before the
  // cap.
  EXPECT_EQ(Board_Challange::allRewards()[2], 2000) << "capped";
}

TEST_F(ChallangeTest, TheFirstDrawsGiveGemsThenTheSeededSourceDecides) {
  engine::Random source(7);
  Board_Challange::drawSource() = &source;
  // No bonus is stored yet, so this read draws: the count is 0, below the limit of 2, and gems
  // come out without touching the source.
  EXPECT_EQ(Board_Challange::IndexExtraBonus(), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("FirstRandomExtraBonus", 0), 1);
  EXPECT_EQ(Board_Challange::IndexExtraBonus(), 1) << "read again, nothing is drawn";
  EXPECT_EQ(PlayerPreferences::GetInt("FirstRandomExtraBonus", 0), 1);
  Board_Challange::Renew();  // the renewal forces gems up to the third draw
  // The two renewals take the count from 1 to 3, which uses up the forced gems; from here on the
  // source decides.
  Board_Challange::Renew();
  EXPECT_EQ(PlayerPreferences::GetInt("FirstRandomExtraBonus", 0), 3);
  EXPECT_EQ(Board_Challange::IndexExtraBonus(), 1);
  std::set<int> kinds;
  // With a chance of one in ten per draw, 200 draws are ample for each rarer index to turn up, and
  // the fixed seed makes the run repeatable.
  for (int day = 0; day < 200; ++day) {
    Board_Challange::Renew();
    kinds.insert(Board_Challange::IndexExtraBonus());
  }
  EXPECT_EQ(kinds, (std::set<int>{1, 14, 15, 19}));
}

TEST_F(ChallangeTest, RenewalClearsEveryMissionMarkAndKeepsTheLevels) {
  Board_Challange::SetChallangeLevel(3, 4);
  Board_Challange::SetMissionCompleted(0, 0, 1);
  // Together with mark 0/0 this covers both ends of the renewal's loops: the first mission of the
  // first challenge and the last of the last.
  Board_Challange::SetMissionCompleted(3, 4, 1);
  Board_Challange::Renew();
  EXPECT_FALSE(Board_Challange::IsMissionCompleted(0, 0));
  EXPECT_FALSE(Board_Challange::IsMissionCompleted(3, 4));
  // The default of -1 tells a mark written as 0 from a key that is absent, so this checks that
  // renewal stores zeros.
  EXPECT_EQ(PlayerPreferences::GetInt("ChallangeMissionCompleted_3_4", -1), 0);
  EXPECT_EQ(Board_Challange::GetChallangeLevel(3), 4);
}

}  // namespace
