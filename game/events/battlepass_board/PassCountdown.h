#pragma once
// The season countdown both pass boards show: it runs the pass's season machine (closing an
// expired season, starting the next after the pause) and words the time left.
#include <string>

struct PassSeason;

namespace PassCountdown {

// prefix + ": {0}d {1}h {2}m {3}s", each figure with at least two digits.
std::string Text(const std::string& prefix, double seconds);

// The countdown of the season ("txt_season_end"), or of the pause before the next one
// ("txt_season_start"); "" when neither has time left.
std::string OfSeason(const PassSeason& season);

}  // namespace PassCountdown
