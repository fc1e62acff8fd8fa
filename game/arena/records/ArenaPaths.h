#pragma once
// Where the arena keeps its data in the online database, below `ArenaManager::pathRoot()`:
// levels as plain digits in the setups ("rank-3") and as three in the rooms ("rank-003"),
// rooms as six ("room-000012").
//
//   reference = client.GetReference(ArenaPaths::Room(level, 12));
#include <string>

namespace ArenaManager {

// "arena---datas", or "arena-test-datas" in a test build.
std::string pathRoot();

}  // namespace ArenaManager

namespace ArenaPaths {

// The repair tool's and the entry hub's own root.
inline constexpr const char* kToolsRoot = "arena-datas-test";

std::string RoomName(int room);    // "room-000012"
std::string LevelName(int level);  // "rank-003"

// Each under `root` (the league's by default).
std::string IsOpen(const std::string& root = ArenaManager::pathRoot());
std::string RankConfigs(const std::string& root = ArenaManager::pathRoot());
std::string RankConfig(int level, const std::string& root = ArenaManager::pathRoot());
std::string Rooms(int level, const std::string& root = ArenaManager::pathRoot());
std::string Room(int level, int room, const std::string& root = ArenaManager::pathRoot());
std::string UserDatas(const std::string& root = ArenaManager::pathRoot());
std::string UserProfile(const std::string& uid, const std::string& root = ArenaManager::pathRoot());
std::string Summary(int season, int level, int room, const std::string& root = ArenaManager::pathRoot());

}  // namespace ArenaPaths
