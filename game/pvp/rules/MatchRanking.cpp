/*
 * Builds the score list of a match at one time step, orders it, and finds or names a place in it.
 * Entries puts the local player first and the opponents in their given order, so PlaceOf gives a
 * real ranking place only after Order has run on the list.
 */
#include "game/pvp/rules/MatchRanking.h"

#include <algorithm>

#include "game/pvp/rules/MatchRecord.h"

namespace MatchRanking {

std::vector<PVP::PlayerScore> Entries(const Local& local, const std::vector<PVP::PVPPlayDatas>& opponents,
                                      const std::vector<PVP::Player>& profiles, int step) {
  std::vector<PVP::PlayerScore> entries;
  // This reference holds only until the next emplace_back, which may move the vector's storage, so
  // the local fields are filled before the loop.
  PVP::PlayerScore& mine = entries.emplace_back(local.playerId, local.playerName, local.score);
  mine.life = local.life;
  // Only the length is needed, so any step would do. The check matters because an empty record
  // would read as one entry.
  if (!local.record.empty()) mine.dataLength = MatchRecord::ReadAt(local.record, 0).dataLength;
  const std::size_t count = std::min(opponents.size(), profiles.size());
  for (std::size_t p = 0; p < count; ++p) {
    const MatchRecord::Entry read = MatchRecord::ReadAt(opponents[p].datas, step);
    PVP::PlayerScore& entry = entries.emplace_back(profiles[p].playerId, profiles[p].playerName, read.score);
    entry.life = read.life;
    entry.dataLength = read.dataLength;
    entry.disconected = read.disconected;
  }
  return entries;
}

void Order(std::vector<PVP::PlayerScore>& entries) {
  // Three passes: all by score, then the destroyed moved to the back, then those by record length.
  // The partition has to be stable, or the players still flying would lose their score order. A
  // destroyed player with 99999 points and 2 entries ends behind one with 800 points and 4.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PVP::PlayerScore& a, const PVP::PlayerScore& b) { return a.scores > b.scores; });
  const auto destroyed =
      std::stable_partition(entries.begin(), entries.end(), [](const PVP::PlayerScore& e) { return e.life != 0; });
  std::stable_sort(destroyed, entries.end(),
                   [](const PVP::PlayerScore& a, const PVP::PlayerScore& b) { return a.dataLength > b.dataLength; });
}

int PlaceOf(const std::vector<PVP::PlayerScore>& entries, const std::string& playerId) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const PVP::PlayerScore& e) { return e.playerId == playerId; });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

std::string PlaceText(int place) {
  static const char* const kFirstPlaces[] = {"1st", "2nd", "3rd"};
  return place >= 0 && place < 3 ? kFirstPlaces[place] : std::to_string(place + 1) + "th";
}

}  // namespace MatchRanking
