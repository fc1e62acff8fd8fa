#pragma once
// The ship catalogue's formulas, as far as the stage core reads them.
#include <array>

class Player_Get_Datas {
 public:
  using Shares = std::array<float, 3>;

  // Revives per run: 4 below VIP 1, 5 below VIP 5, 6 below VIP 8, otherwise -1 (no limit).
  static int GetMaxRebornCount(int vipLevel);
  // Seconds the overdrive skill lasts: 5 scaled by the level of tech stat 4.
  static float GetSecretWeaponDuration();
  // The kill shares of a stage's three star thresholds, by difficulty mode.
  static Shares GetKillPercentMissionComplete(int _modeIndex);
  // The shares of the special-enemy (1) and supply (3) branch stages, by difficulty mode.
  static Shares GetBranchPercent1(int _modeIndex);
  static Shares GetBranchPercent3(int _modeIndex);
};
