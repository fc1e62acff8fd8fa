#pragma once
// VIP points and levels, and the VIP board's tables as the stage entry board reads them: every
// grant that wants to know of a level rise adds its points here. The board itself comes with the
// daily rewards.
#include <array>

class Board_Vip {
 public:
  // The free start-item minutes of VIP levels 1 to 6.
  static constexpr std::array<float, 6> TimeFreeItems = {15, 15, 20, 25, 30, 35};

  // Adds addPoint to the VIP points (never below 0); the new VIP level when it rose, else -1.
  static int ReachVip(int addPoint);
};
