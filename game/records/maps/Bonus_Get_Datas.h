#pragma once
// The fortification bonus of each zone gate: coins and gems; a gate past the table pays the
// last entry. A stage itself pays no bonus of this table, at any level.
#include <vector>

#include "game/records/maps/Bonus.h"

class Bonus_Get_Datas {
 public:
  static const std::vector<std::vector<Bonus>>& listAllFortificationBonus();
  static const std::vector<Bonus>& GetFortificationBonus(int index);
  static std::vector<Bonus> GetStageBonus();
  static std::vector<Bonus> GetStageBonus(int stage, int level);
};
