#pragma once
// The items board; here only the points bought in its stats. The stage display reads (2, 2)
// super power-up drop for a boss-class enemy, (3, 1) healing drop after such an enemy once the
// ship is hurt, (3, 4) enemy bullets become coins when a healing item is collected.
class Board_Items {
 public:
  // "DROPITEMS_POINTS" + tab + "_" + stat, default 0.
  static int GetStatPoints(int _tabIndex, int _statIndex);
};
