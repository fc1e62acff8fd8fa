/*
 * Checks the star arithmetic and the settlement of a place with tables of cases. Each case builds
 * a progress with At, applies one operation and compares the outcome through ExpectAt, which adds
 * the case name to a failure. The last test looks at the returned steps, not just the final state.
 */
#include "game/pvp/rules/MatchProgress.h"

#include <gtest/gtest.h>

namespace {

struct Level {
  int rank, level, stars;
};

PVP::PlayerPvPDatas At(Level l, int points = 0) {
  PVP::PlayerPvPDatas d;
  d.pvpRank = l.rank;
  d.pvpLevel = l.level;
  d.pvpStars = l.stars;
  d.pvpPoints = points;
  return d;
}

void ExpectAt(const PVP::PlayerPvPDatas& d, Level l, const char* name) {
  EXPECT_EQ(d.pvpRank, l.rank) << name;
  EXPECT_EQ(d.pvpLevel, l.level) << name;
  EXPECT_EQ(d.pvpStars, l.stars) << name;
}

TEST(MatchProgress, StarsFillLevelsAndLevelsRanks) {
  // Covers a move within a level, over a level and over a rank, and both ends of the scale, where
  // a star has no further rank to go to.
  const struct {
    const char* name;
    Level from;
    bool add;
    Level to;
  } cases[] = {
      {"a star in a level", {0, 0, 2}, true, {0, 0, 3}},
      {"a full level opens the next", {0, 0, 3}, true, {0, 1, 0}},
      {"the last level opens the next rank", {1, 2, 4}, true, {2, 0, 0}},
      {"rank 2 has four levels", {2, 2, 4}, true, {2, 3, 0}},
      {"the top starts its first level again", {9, 4, 5}, true, {9, 0, 0}},
      {"a star lost in a level", {3, 2, 1}, false, {3, 2, 0}},
      {"back to the full level below", {0, 1, 0}, false, {0, 0, 3}},
      {"back to the rank below, its last level full", {3, 0, 0}, false, {2, 3, 4}},
      {"nothing below the bottom", {0, 0, 0}, false, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    PVP::PlayerPvPDatas d = At(c.from);
    c.add ? MatchProgress::AddStar(d) : MatchProgress::RemoveStar(d);
    ExpectAt(d, c.to, c.name);
  }
}

TEST(MatchProgress, ATournamentPlaceSettlesStarsPointsAndTallies) {
  // In the first case the win's star opens level 1 with 0 stars, then 90 + 35 = 125 points leave
  // 25 and add a second star. In the last, the loss takes 2 stars to 1, and 99 + 5 = 104 leaves 4
  // points and brings the star back, yet the match still counts as lost.
  const struct {
    const char* name;
    Level from;
    int points, place;
    Level to;
    int pointsAfter;
    bool win;
  } cases[] = {
      {"first with a full level and a conversion", {0, 0, 3}, 90, 0, {0, 1, 1}, 25, true},
      {"last at the bottom of rank 3", {3, 0, 0}, 0, 5, {2, 3, 4}, 0, false},
      {"fourth reaches exactly 100", {1, 1, 2}, 95, 3, {1, 1, 1}, 100, false},
      {"third still wins", {2, 0, 0}, 10, 2, {2, 0, 1}, 20, true},
      {"a loss at the bottom keeps the bottom", {0, 0, 0}, 40, 4, {0, 0, 0}, 42, false},
      {"a lost star comes back by points", {1, 0, 2}, 99, 3, {1, 0, 2}, 4, false},
  };
  for (const auto& c : cases) {
    PVP::PlayerPvPDatas d = At(c.from, c.points);
    // Both chains start above 0 so that the reset shows as well as the increment: a win must give
    // 3 and 0, a loss 0 and 3.
    d.chainWin = 2;
    d.chainLose = 2;
    MatchProgress::SettleTournament(d, c.place);
    ExpectAt(d, c.to, c.name);
    EXPECT_EQ(d.pvpPoints, c.pointsAfter) << c.name;
    EXPECT_EQ(d.countWin, c.win ? 1 : 0) << c.name;
    EXPECT_EQ(d.countLose, c.win ? 0 : 1) << c.name;
    EXPECT_EQ(d.chainWin, c.win ? 3 : 0) << c.name;
    EXPECT_EQ(d.chainLose, c.win ? 0 : 3) << c.name;
  }
}

TEST(MatchProgress, TheRankPopupStepsMarkLevelChanges) {
  PVP::PlayerPvPDatas d = At({0, 0, 3}, 90);
  const std::vector<MatchProgress::Step> steps = MatchProgress::SettleTournament(d, 0);
  using Kind = MatchProgress::Step::Kind;
  // An ASSERT, since the lines below index the steps and must not run on a shorter list.
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, Kind::Stars);
  // The first star moves level 0 to 1 and is marked. The bonus star only raises that level from 0
  // to 1 star, so the third step is not.
  EXPECT_TRUE(steps[0].rankOrLevelChanged);
  EXPECT_EQ(steps[1].kind, Kind::Points);
  EXPECT_EQ(steps[1].datas.pvpPoints, 25);
  EXPECT_EQ(steps[2].kind, Kind::Stars);
  EXPECT_FALSE(steps[2].rankOrLevelChanged);
  EXPECT_EQ(steps[2].datas.pvpStars, 1);
}

}  // namespace
