#pragma once
// The hunter season's counters in the device store: matches won ("HunterSeasonProgress") and
// lost ("HunterSeasonDies").
namespace HunterSeason {

inline constexpr const char* kProgressKey = "HunterSeasonProgress";
inline constexpr const char* kDiesKey = "HunterSeasonDies";

int SeasonProgress();
int SeasonDies();
// Counts a finished hunter match: place 0 is a win, any other a loss.
void CountMatch(int place);

}  // namespace HunterSeason
