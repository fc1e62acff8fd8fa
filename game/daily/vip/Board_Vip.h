#pragma once
// The VIP board as the stage entry board reads it: the free start-item minutes of VIP levels 1
// to 6. The board itself comes with the daily rewards.
#include <array>

class Board_Vip {
 public:
  static constexpr std::array<float, 6> TimeFreeItems = {15, 15, 20, 25, 30, 35};
};
