#pragma once
// The fortification bonus of each zone gate: coins and gems; a gate past the table pays the
// last entry.
#include <vector>

#include "game/campaign/maps/Bonus.h"

class Bonus_Get_Datas {
 public:
  static const std::vector<std::vector<Bonus>>& listAllFortificationBonus();
  static const std::vector<Bonus>& GetFortificationBonus(int index);
};
