#pragma once
// Where the match data lives in the online database, under PVP_Manager::pathRoot(). Ids
// handed in are the signed-in account's own or ones already checked by the caller; a room
// number typed by the player becomes a path only once IsRoomNumber accepts it.
#include <string>

namespace PvpPaths {

std::string UserDatas(const std::string& playerId);  // "{0}/data-users/datas/{1}"
std::string UserCache(const std::string& playerId);  // "{0}/data-users/cache/{1}"
// "{0}/data-tournament/rank-{1}/map-{2}/data-of-users", and one player's record beneath it.
std::string TournamentUsers(int rank, int map);
std::string TournamentUser(int rank, int map, const std::string& playerId);
// "{0}/data-tournament/rank-{1}/map-{2}/data-of-machine", and one bot's record beneath it.
std::string TournamentMachines(int rank, int map);
std::string TournamentMachine(int rank, int map, const std::string& botId);

std::string Solos();                                                                // "{0}/data-solos"
std::string Solo(const std::string& roomNumber);                                    // "{0}/data-solos/{1}"
std::string SoloStart(const std::string& roomNumber);                               // room + "/start"
std::string SoloScore(const std::string& roomNumber, const std::string& playerId);  // room + "/playerScores/" + id
std::string SoloChats(const std::string& roomNumber);                               // room + "/playerChats"

// "PVP_Machine_{0}_{1}_{2}": rank, map index, bot number 0 to 4 on that map.
std::string BotId(int rank, int map, int number);
bool IsBotId(const std::string& id);
std::string BotSnapshot(const std::string& botId);  // "Data-Users/" + id
std::string BotPvpDatas(const std::string& botId);  // "Data-Users/" + id + "/profile/pvpDatas"

inline constexpr const char* kLiveRooms = "Rank/PVP/Rooms/";

// A room number: exactly 8 ASCII digits.
bool IsRoomNumber(const std::string& text);

}  // namespace PvpPaths
