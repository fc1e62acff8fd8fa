#pragma once
// The items board; here only the points bought in its stats. The stage display reads (2, 2)
// super power-up drop for a boss-class enemy, (3, 1) healing drop after such an enemy once the
// ship is hurt, (3, 4) enemy bullets become coins when a healing item is collected.
#include <map>
#include <vector>

class Board_Items {
 public:
  // Per tab, per stat, the stat's value (percent) at 1, 2, ... points.
  using StatAmounts = std::map<int, std::map<int, std::vector<float>>>;
  static const StatAmounts& AllStatAmounts();
  // The value of the stat at its points, the points clamped to the table; 0 without points
  // or without a table.
  static float GetStatAmount(int _tabIndex, int _statIndex);

  // "DROPITEMS_POINTS" + tab + "_" + stat, default 0.
  static int GetStatPoints(int _tabIndex, int _statIndex);
};
