#pragma once
// How a tournament match moves the player's match progress: a place in the first three wins a
// star, any other loses one; the place's points fill the bar, and 101 or more turn 100 of them
// into one more star. Stars fill a level, levels a rank (MaxRankStars), ranks run 0 to 9.
#include <array>
#include <vector>

#include "game/records/match/PvpRecords.h"

namespace MatchProgress {

// Per rank, the stars of each of its levels.
extern const std::array<std::vector<int>, 10> MaxRankStars;
// Points by place, 1st to 6th.
inline constexpr std::array<int, 6> AddPoints = {35, 20, 10, 5, 2, 0};

inline bool IsTournamentWin(int place) { return place < 3; }

void AddStar(PVP::PlayerPvPDatas& datas);
void RemoveStar(PVP::PlayerPvPDatas& datas);

// What the rank popup shows after each of its steps.
struct Step {
  enum class Kind { Stars, Points } kind;
  PVP::PlayerPvPDatas datas;
  bool rankOrLevelChanged = false;
};

// Settles a tournament place on the progress (counters included); the steps in showing order.
std::vector<Step> SettleTournament(PVP::PlayerPvPDatas& datas, int place);

}  // namespace MatchProgress
