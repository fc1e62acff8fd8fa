#pragma once
// The coin shop's packs: gems paid and coins received per pack.
#include <array>

class Board_ShopCoins {
 public:
  static constexpr std::array<int, 6> allCosts = {30, 200, 2000, 0, 0, 0};
  static constexpr std::array<int, 6> allValues = {2250, 18600, 326000, 0, 0, 0};
};
