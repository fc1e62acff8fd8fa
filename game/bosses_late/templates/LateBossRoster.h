#pragma once
// Which late boss each boss wave brings. The late bosses, in number order, take the boss
// waves 9002 to 9019 in id order, leaving out 9010 (the first stage's), and start over when
// they run out: 9002 -> 10, 9003 -> 11, ..., 9011 -> 22, 9012 -> 10, ... A boss whose fight
// is not in the game yet leaves its waves to the first-generation bosses.
#include <array>

inline constexpr std::array kLateBossNumbers{10, 11, 12, 13, 15, 16, 17, 18, 22};
// The late bosses the game has fights for.
inline constexpr std::array kLateBossesBuilt{10, 11, 12, 13, 15, 16, 17, 18, 22};

inline constexpr int kFirstBossWave = 9002, kLastBossWave = 9019, kFirstStageBossWave = 9010;

constexpr int LateBossPoolId(int number) { return 39000 + number; }

// The number of the late boss wave `wave` brings, or 0 when none does.
constexpr int LateBossOfWave(int wave) {
  if (wave < kFirstBossWave || wave > kLastBossWave || wave == kFirstStageBossWave) return 0;
  const int slot = wave - kFirstBossWave - (wave > kFirstStageBossWave ? 1 : 0);
  const int number = kLateBossNumbers[static_cast<std::size_t>(slot) % kLateBossNumbers.size()];
  for (int built : kLateBossesBuilt)
    if (built == number) return number;
  return 0;
}
