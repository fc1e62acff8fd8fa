/*
 * Moves a player's rank, level and stars by single stars, and settles a tournament place as a
 * series of such moves. SettleTournament applies the place's star, then its points, then a
 * possible bonus star, and stores a copy of the progress after each one, so the returned steps
 * replay the change in order.
 */
#include "game/pvp/rules/MatchProgress.h"

#include <algorithm>

namespace MatchProgress {
namespace {

constexpr int kLastRank = 9;

// Clamps the rank, as StarsOf does the level, so stored progress outside the table still reads a
// valid entry.
const std::vector<int>& Levels(int rank) {
  return MaxRankStars[static_cast<std::size_t>(std::clamp(rank, 0, kLastRank))];
}
int StarsOf(int rank, int level) {
  const std::vector<int>& levels = Levels(rank);
  return levels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
}

bool SameLevel(const PVP::PlayerPvPDatas& a, const PVP::PlayerPvPDatas& b) {
  return a.pvpRank == b.pvpRank && a.pvpLevel == b.pvpLevel;
}

}  // namespace

const std::array<std::vector<int>, 10> MaxRankStars = {{
    {3, 3, 3},
    {4, 4, 4},
    {4, 4, 4, 4},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
    {5, 5, 5, 5, 5},
}};

void AddStar(PVP::PlayerPvPDatas& datas) {
  // A level holds its full count before it overflows: at rank 0, level 0, a star takes 2 to 3, and
  // the next one opens level 1 with 0 stars.
  if (datas.pvpStars < StarsOf(datas.pvpRank, datas.pvpLevel)) {
    ++datas.pvpStars;
    return;
  }
  datas.pvpStars = 0;
  if (datas.pvpLevel < static_cast<int>(Levels(datas.pvpRank).size()) - 1) {
    ++datas.pvpLevel;
    return;
  }
  datas.pvpLevel = 0;
  // At rank 9 the rank stays, so a star on its full last level leads back to level 0 with 0 stars.
  if (datas.pvpRank < kLastRank) ++datas.pvpRank;
}

void RemoveStar(PVP::PlayerPvPDatas& datas) {
  if (datas.pvpStars >= 1) {
    --datas.pvpStars;
  } else if (datas.pvpLevel >= 1) {
    --datas.pvpLevel;
    datas.pvpStars = StarsOf(datas.pvpRank, datas.pvpLevel);
  } else if (datas.pvpRank >= 1) {
    // The rank must drop before the level and stars are read from the table: rank 3, level 0, 0
    // stars becomes rank 2, level 3, 4 stars.
    --datas.pvpRank;
    datas.pvpLevel = static_cast<int>(Levels(datas.pvpRank).size()) - 1;
    datas.pvpStars = StarsOf(datas.pvpRank, datas.pvpLevel);
  }
}

std::vector<Step> SettleTournament(PVP::PlayerPvPDatas& datas, int place) {
  const bool win = IsTournamentWin(place);
  std::vector<Step> steps;
  const auto star = [&](bool add) {
    const PVP::PlayerPvPDatas before = datas;
    add ? AddStar(datas) : RemoveStar(datas);
    steps.push_back({Step::Kind::Stars, datas, !SameLevel(before, datas)});
  };
  star(win);
  datas.pvpPoints += AddPoints[static_cast<std::size_t>(std::clamp(place, 0, static_cast<int>(AddPoints.size()) - 1))];
  // Exactly 100 stays in the bar, while 101 leaves 1 and a star. One conversion is enough for a
  // bar that starts at 100 or less, as a place adds 35 at most.
  const bool converts = datas.pvpPoints > 100;
  if (converts) datas.pvpPoints -= 100;
  steps.push_back({Step::Kind::Points, datas, false});
  if (converts) star(true);
  if (win) {
    ++datas.countWin;
    ++datas.chainWin;
    datas.chainLose = 0;
  } else {
    ++datas.countLose;
    ++datas.chainLose;
    datas.chainWin = 0;
  }
  return steps;
}

}  // namespace MatchProgress
