#pragma once
// The ranking of a match, as the in-stage display and the results show it: the local player
// and each opponent's record read at the same time step, ordered by score, highest first,
// with the destroyed players (0 lives) behind the others, the longer record first.
#include <string>
#include <vector>

#include "game/records/match/PvpRecords.h"

namespace MatchRanking {

struct Local {
  std::string playerId;
  std::string playerName;
  int score = 0;
  int life = 0;
  std::string record;  // the local record so far: its length places a destroyed player
};

// opponents[p] was flown by profiles[p]; both lists hold the same players at the same places.
// Without opponents the list holds the local player alone.
std::vector<PVP::PlayerScore> Entries(const Local& local, const std::vector<PVP::PVPPlayDatas>& opponents,
                                      const std::vector<PVP::Player>& profiles, int step);

// Equal scores (or equal lengths among the destroyed) keep no particular order.
void Order(std::vector<PVP::PlayerScore>& entries);

// The 0-based place of the entry with this id; -1 when absent.
int PlaceOf(const std::vector<PVP::PlayerScore>& entries, const std::string& playerId);

// "1st", "2nd", "3rd", then "4th", "5th", ...
std::string PlaceText(int place);

}  // namespace MatchRanking
