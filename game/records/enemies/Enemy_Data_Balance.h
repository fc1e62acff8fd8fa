#pragma once
// What killing an enemy is worth, by its pool id: the coins it spills, the drone experience,
// and its score in the survival, arena and match modes; and the fixed enemies that automatic
// target searches skip.
#include <vector>

class Enemy_Data_Balance {
 public:
  // Pool ids of the fixed enemies that automatic target searches never choose.
  static inline const std::vector<int> listStaticEmemies{30015, 30016, 30029, 38002, 30031, 30032, 30033,
                                                         30034, 30035, 30036, 30037, 30038, 30040, 30041};
  // Bosses and mini-bosses: 0, 36001..37999 and 39001..39999. The player's weapons never
  // execute them.
  static bool IsBosses(int id) { return id == 0 || (id >= 36001 && id <= 37999) || (id >= 39001 && id <= 39999); }
  // Coins a kill spills: fixed amounts for the bosses, the mini-bosses and the supply crate,
  // none from 90000 on, and for the common enemies a one-in-five chance of a handful that
  // grows with the difficulty mode.
  static int GetBonusCoin(int id);
  // Drone experience: 6 below 31000, 10 below 36000, otherwise 30.
  static int GetBonusExp(int id);
  // Survival points of a kill, falling with the survival wave reached.
  static int GetSurvivalScore(int id);
  // Arena and match points of a kill, falling with the arena wave reached; `timeLife` is
  // not read.
  static int GetArenaScore(int idE, float timeLife);
};
