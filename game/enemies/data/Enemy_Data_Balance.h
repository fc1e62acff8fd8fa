#pragma once
// Rewards of a kill, by the enemy's pool id.
class Enemy_Data_Balance {
 public:
  // Drone experience: 6 below 31000, 10 below 36000, otherwise 30.
  static int GetBonusExp(int id);
  // Survival points of a kill. Until the survival waves and their score table are in, every
  // kill scores the same base point.
  static int GetSurvivalScore(int id);
  // Arena and match points of a kill; `timeLife` is not used. Until the arena waves and their
  // score table are in, every kill scores the same base point.
  static int GetArenaScore(int idE, float timeLife);
};
