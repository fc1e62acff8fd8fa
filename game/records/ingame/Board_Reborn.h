#pragma once
// The revive board. Here what the stage shares with it: the ships that died, a ship still
// alive, the run's line-up, and whether revives are free.
#include <vector>

class Board_Reborn {
 public:
  static std::vector<int>& ListIdDie();  // ships that died, most recent last
  static int& IdIsAlive();               // a ship of the line-up other than the one that died
  static std::vector<int>& IdUsePlayers();
  // Revives are free (unlimited) before stage target 5 and in a try-out.
  static bool IsFreeReborn();
};
