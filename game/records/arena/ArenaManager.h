#pragma once
// The arena's settings as the league uses them, per run, and the player's level on the device.
// This room needs only the foundation: the stage reads `RankMapsIndex` from here. The league
// routines that read the online database add to this namespace in the rooms above.
//
//   ArenaManager::ApplyConfig();  // each time the arena board finds the arena open
//   const int last = ArenaManager::RankUpIndexs()[level];
#include <array>
#include <string>
#include <vector>

namespace ArenaManager {

inline constexpr int kLevelCount = 10;  // levels 0 to 9
inline constexpr const char* kMyRankKey = "Local_Arena_Rank";

int& MaxRoomCount();          // 50
int& MinUserCount();          // 25 until the configuration is applied, then 10
double& SeasonSummaryTime();  // minutes after a season's end before it is reset
// Per level; empty until the configuration is applied.
std::vector<int>& SeasonTimes();     // season minutes
std::vector<int>& RankUpIndexs();    // last promoted place
std::vector<int>& RankDropIndexs();  // last place that is not relegated
// The season record's "indexMap": which start list of the level the arena plays.
int& RankMapsIndex();
// The prize string of each level.
std::array<std::string, kLevelCount>& rewards();

// Copies ArenaConfig into the settings above.
void ApplyConfig();

// The level the arena board last showed (device key "Local_Arena_Rank", default 0).
int MyRank();
void SetMyRank(int level);

// The sprite of a level's icon: "Icon_ArenaLevel_" + level.
std::string LevelIcon(int level);

}  // namespace ArenaManager
