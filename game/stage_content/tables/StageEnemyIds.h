#pragma once
// Which enemies a stage's enemy count holds, by pool id. The count leaves out the turrets and
// towers pinned to the map, the supply crates and the other ids below; a kill counts toward the
// stage only for an enemy its count holds, so the kills never pass the stage's total.
//
//   if (!IsIgnoredEnemy(poolId)) ++census.enemies;
#include <algorithm>
#include <array>

inline constexpr int kSpecialEnemy = 30039;  // the one enemy the special-enemy branch stages count
inline constexpr int kSupplyCrate = 38002;   // the help branch stages count these brought in
inline constexpr std::array<int, 21> kIgnoredEnemies = {30009, 30015, 30016, 38001, 30029, 30030, 31011,
                                                        31012, 31014, 38002, 30031, 30032, 30033, 30034,
                                                        30035, 30036, 30037, 30038, 30039, 30040, 30041};

constexpr bool IsIgnoredEnemy(int poolId) {
  return std::find(kIgnoredEnemies.begin(), kIgnoredEnemies.end(), poolId) != kIgnoredEnemies.end();
}
