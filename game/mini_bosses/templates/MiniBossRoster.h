#pragma once
// Which mini-boss each mini-boss wave brings: mini-boss k takes the k-th distinct wave of the
// 7000 series in campaign stage order, pool id 37100 + k. A mini-boss whose fight is not in
// the game yet leaves its wave to the first-generation mini-bosses, as do 7007 and 7012,
// which no stage list plays.
#include <array>

inline constexpr std::array kMiniBossWaves{7008, 7001, 7003, 7002, 7004, 7005, 7006, 7010,
                                           7009, 7011, 7013, 7014, 7015, 7016, 7017};
// The mini-bosses the game has fights for.
inline constexpr std::array kMiniBossesBuilt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

constexpr int MiniBossPoolId(int number) { return 37100 + number; }

// The number of the mini-boss wave `wave` brings, or 0 when none does.
constexpr int MiniBossOfWave(int wave) {
  for (std::size_t k = 0; k < kMiniBossWaves.size(); ++k) {
    if (kMiniBossWaves[k] != wave) continue;
    const int number = static_cast<int>(k) + 1;
    for (int built : kMiniBossesBuilt)
      if (built == number) return number;
  }
  return 0;
}
