#pragma once
// The arena's built-in configuration: per level, the places that move up and the last place
// that stays ("up-drop"), the season length in minutes, the room sizes and the summary period.
// `IsOpen` is the database's open switch as last read.
#include <string_view>
#include <vector>

namespace ArenaConfig {

inline constexpr std::string_view RankSplit = "20-45;15-45;15-45;10-45;10-45;10-45;10-45;10-45;10-45;10-45";
inline constexpr std::string_view SeasonTime = "1440;2880;4320;7200;10080;11520;12960;14400;15840;17280";
inline constexpr int MaxRoomCount = 50;
inline constexpr int MinRoomCount = 10;
inline constexpr float SummaryTime = 60;

// False until a read of the switch finds it above 0.
bool& IsOpen();

// The lists above split per level (double quotes dropped).
std::vector<int> SeasonMinutes();
std::vector<int> UpPlaces();    // the last promoted place
std::vector<int> DropPlaces();  // the last place that is not relegated

}  // namespace ArenaConfig
