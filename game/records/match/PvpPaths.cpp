/*
 * Builds database paths by nesting: each function extends the path of its parent, so a changed
 * segment reaches everything below it. Match data hangs off the root chosen by PVP_Manager, while
 * bot snapshots have a fixed root of their own. Only the room number has a format check, and the
 * builders do not call it themselves.
 */
#include "game/records/match/PvpPaths.h"

#include <algorithm>

#include "game/records/match/PVP_Manager.h"

namespace PvpPaths {
namespace {

// Rank 2, map 1 in a normal build gives "pvp-datas/data-tournament/rank-2/map-1"; players and bots
// are sibling nodes below it.
std::string Tournament(int rank, int map) {
  return PVP_Manager::pathRoot() + "/data-tournament/rank-" + std::to_string(rank) + "/map-" + std::to_string(map);
}

}  // namespace

std::string UserDatas(const std::string& playerId) { return PVP_Manager::pathRoot() + "/data-users/datas/" + playerId; }
std::string UserCache(const std::string& playerId) { return PVP_Manager::pathRoot() + "/data-users/cache/" + playerId; }

std::string TournamentUsers(int rank, int map) { return Tournament(rank, map) + "/data-of-users"; }
std::string TournamentUser(int rank, int map, const std::string& playerId) {
  return TournamentUsers(rank, map) + "/" + playerId;
}
std::string TournamentMachines(int rank, int map) { return Tournament(rank, map) + "/data-of-machine"; }
std::string TournamentMachine(int rank, int map, const std::string& botId) {
  return TournamentMachines(rank, map) + "/" + botId;
}

std::string Solos() { return PVP_Manager::pathRoot() + "/data-solos"; }
std::string Solo(const std::string& roomNumber) { return Solos() + "/" + roomNumber; }
std::string SoloStart(const std::string& roomNumber) { return Solo(roomNumber) + "/start"; }
std::string SoloScore(const std::string& roomNumber, const std::string& playerId) {
  return Solo(roomNumber) + "/playerScores/" + playerId;
}
std::string SoloChats(const std::string& roomNumber) { return Solo(roomNumber) + "/playerChats"; }

// Rank 2, map 1, number 4 gives "PVP_Machine_2_1_4".
std::string BotId(int rank, int map, int number) {
  return "PVP_Machine_" + std::to_string(rank) + "_" + std::to_string(map) + "_" + std::to_string(number);
}
// Tests the prefix alone, so it must stay the same as the one BotId writes.
bool IsBotId(const std::string& id) { return id.starts_with("PVP_Machine_"); }
// Does not use pathRoot, so test and normal builds read the same bot snapshots.
std::string BotSnapshot(const std::string& botId) { return "Data-Users/" + botId; }
std::string BotPvpDatas(const std::string& botId) { return BotSnapshot(botId) + "/profile/pvpDatas"; }

// The exact length rejects empty text, and the digit range keeps a slash from adding a path level.
// Leading zeros count: "00000012" is accepted, "12" is not.
bool IsRoomNumber(const std::string& text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace PvpPaths
