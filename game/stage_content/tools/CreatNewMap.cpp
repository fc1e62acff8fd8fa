/*
 * Builds an evade row by picking, for each wave, a pool by percentage and then a place in a slice
 * of it that depends on the level; a wave may repeat within a row.
 */
#include "game/stage_content/tools/CreatNewMap.h"

#include <algorithm>

namespace {

struct LevelSettings {
  int pLis1, pLis2;
  float rateMin, rateMax;
};

LevelSettings SettingsOf(int level) {
  if (level <= 5) return {60, 30, 0.0f, 0.5f};
  if (level <= 12) return {50, 30, 0.08f, 0.75f};
  return {40, 35, 0.2f, 1.0f};
}

}  // namespace

WaveList CreatNewMap::CreatLevel(int level, engine::Random& random) const {
  const LevelSettings settings = SettingsOf(level);
  WaveList row;
  for (int section = 0; section < 3; ++section) {
    row.push_back(section == 0 ? 0 : 2);
    // A section goes past 4 waves only while each new draw still exceeds i, so 7 waves are rarer
    // than one draw per section would make them.
    for (int i = 0; i < random.Range(4, 8); ++i) {  // the count is drawn again before each wave
      const int roll = random.Range(0, 100);
      const WaveList& pool = roll < settings.pLis1                    ? lisDefault[0]
                             : roll < settings.pLis1 + settings.pLis2 ? lisDefault[1]
                                                                      : lisDefault[2];
      const float size = static_cast<float>(pool.size());
      // From level 13 on, the pool of 9 gives 1.8 to 9.0, cut down to a whole index; the clamp
      // below holds a 9 to the last index, 8.
      const int at = static_cast<int>(random.Range(size * settings.rateMin, size * settings.rateMax));
      row.push_back(pool[std::clamp(at, 0, static_cast<int>(pool.size()) - 1)]);
    }
  }
  row.push_back(2);
  row.push_back(1);
  return row;
}
