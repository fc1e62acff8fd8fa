/*
 * Pins the hunter ladder of Board_PVP through its static functions. The three tests that touch
 * stored season values start a HeadlessEngine first, then write progress or losses and read back
 * what the ladder derives from them. The clock test needs no engine, because the time is handed in
 * as an argument.
 */
#include "game/pvp/lobby_state/Board_PVP.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

using HunterPlay = Board_PVP::HunterPlay;

DateTime UtcAt(std::int64_t unixSeconds) {
  // Seconds since the Unix epoch are scaled to ticks and offset by the epoch's own tick count.
  return {DateTime::kUnixEpochTicks + unixSeconds * DateTime::kTicksPerSecond, DateTimeKind::Utc};
}

TEST(HunterLadder, RivalsComeFromARankSetByTheTrackPositionWithinTheTenRanks) {
  engine::testing::HeadlessEngine engine;
  // The same rank 4 meets rank 3 at progress 0, rank 4 at progress 1 and rank 5 at progress 3,
  // while ranks 0 and 9 show the results staying within 0 to 9.
  const struct {
    int progress, playerRank, rivals;
  } cases[] = {{0, 0, 0}, {0, 4, 3}, {1, 4, 4}, {2, 9, 9},  {3, 4, 5},
               {4, 9, 9}, {5, 8, 9}, {5, 3, 5}, {11, 0, 2}, {12, 7, 9}};
  for (const auto& c : cases) {
    Board_PVP::SetSeasonProgress(c.progress);
    EXPECT_EQ(Board_PVP::GetHunterRankOpponent(c.playerRank), c.rivals) << c.progress << " at rank " << c.playerRank;
  }
}

TEST(HunterLadder, PlayTestsTheChancesFirstThenTheTrackThenTheDay) {
  engine::testing::HeadlessEngine engine;
  // Rows that meet two conditions fix the order: 3 losses with progress 12 is NoChance, and
  // progress 12 on a closed day is still Completed.
  const struct {
    int dies, progress;
    bool open;
    HunterPlay play;
  } cases[] = {{0, 0, true, HunterPlay::Search},     {2, 11, true, HunterPlay::Search},
               {3, 0, true, HunterPlay::NoChance},   {3, 12, true, HunterPlay::NoChance},
               {2, 12, true, HunterPlay::Completed}, {0, 5, false, HunterPlay::Closed},
               {1, 12, false, HunterPlay::Completed}};
  for (const auto& c : cases) {
    Board_PVP::SetSeasonDies(c.dies);
    Board_PVP::SetSeasonProgress(c.progress);
    EXPECT_EQ(Board_PVP::CheckHunterPlay(c.open), c.play) << c.dies << " lost, " << c.progress << " won";
  }
}

TEST(HunterLadder, TheLadderClosesOnTuesdaysAndCountsDownToItsNextChange) {
  // Sunday 22:30 to Tuesday 00:00 is 1 day, 1 hour and 30 minutes; under a day the day field is
  // left out.
  const struct {
    std::int64_t at;
    bool open;
    const char* text;
  } cases[] = {{1798410600, true, "End in: 1:1:30:00"},     // Sunday 22:30
               {1798459200, true, "End in: 12:00:00"},      // Monday 12:00
               {1798502400, false, "Start in: 1:0:00:00"},  // Tuesday 00:00
               {1798567205, false, "Start in: 5:59:55"},    // Tuesday 18:00:05
               {1798588800, true, "End in: 6:0:00:00"},     // Wednesday 00:00
               {1798930800, true, "End in: 2:1:00:00"}};    // Saturday 23:00
  for (const auto& c : cases) {
    EXPECT_EQ(Board_PVP::IsInTimeHunter(UtcAt(c.at)), c.open) << c.text;
    EXPECT_EQ(Board_PVP::GetHunterSeasonText(UtcAt(c.at)), c.text);
  }
}

TEST(HunterLadder, ThePointsAndTheirCollectedMarksAreKeptOnTheDevice) {
  engine::testing::HeadlessEngine engine;
  EXPECT_FALSE(Board_PVP::IsCollected(3));
  Board_PVP::SetCollected(3);
  EXPECT_TRUE(Board_PVP::IsCollected(3));
  EXPECT_FALSE(Board_PVP::IsCollected(1));
  Board_PVP::SetSeasonProgress(4);
  Board_PVP::SetSeasonDies(1);
  // Reading the raw keys pins their names, since a renamed key would lose values already stored on
  // a device.
  EXPECT_EQ(PlayerPreferences::GetInt("HunterCollectProgress3", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("HunterSeasonProgress", 0), 4);
  EXPECT_EQ(PlayerPreferences::GetInt("HunterSeasonDies", 0), 1);
}

}  // namespace
