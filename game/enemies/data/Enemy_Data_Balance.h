#pragma once
// Rewards of a kill, by the enemy's pool id.
#include <vector>

class Enemy_Data_Balance {
 public:
  // Pool ids of the fixed enemies that automatic target searches never choose.
  static inline const std::vector<int> listStaticEmemies{30015, 30016, 30029, 38002, 30031, 30032, 30033,
                                                         30034, 30035, 30036, 30037, 30038, 30040, 30041};
  // Drone experience: 6 below 31000, 10 below 36000, otherwise 30.
  static int GetBonusExp(int id);
  // Coins a kill spills: 200 for 30010 and 39001, 10 for the supply crate 38001, 450 for the
  // other boss-class ids up to 39999, none from 90000 on. Until the enemy balance table is in,
  // every other enemy spills the same base amount.
  static int GetBonusCoin(int id);
  // Survival points of a kill. Until the survival waves and their score table are in, every
  // kill scores the same base point.
  static int GetSurvivalScore(int id);
  // Arena and match points of a kill; `timeLife` is not used. Until the arena waves and their
  // score table are in, every kill scores the same base point.
  static int GetArenaScore(int idE, float timeLife);
};
