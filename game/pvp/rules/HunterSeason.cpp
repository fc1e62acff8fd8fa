/*
 * Keeps two counters in PlayerPreferences, where an absent key reads as 0 and each finished match
 * raises exactly one of them.
 */
#include "game/pvp/rules/HunterSeason.h"

#include "game/foundation/store/PlayerPreferences.h"

namespace HunterSeason {

int SeasonProgress() { return PlayerPreferences::GetInt(kProgressKey, 0); }
int SeasonDies() { return PlayerPreferences::GetInt(kDiesKey, 0); }

void CountMatch(int place) {
  const char* key = place > 0 ? kDiesKey : kProgressKey;
  PlayerPreferences::SetInt(key, PlayerPreferences::GetInt(key, 0) + 1);
}

}  // namespace HunterSeason
