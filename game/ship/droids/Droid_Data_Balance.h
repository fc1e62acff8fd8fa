#pragma once
// The called droids 101 to 103: their catalogue (damage, how long a called droid stays, the
// unlock prices the droid board shows) and their saved unlock state. A droid grows with the
// points bought in its item-board stats, not with a level.
#include <array>

class Droid_Data_Balance {
 public:
  static constexpr int kFirstDroid = 101;
  static constexpr int MaxLevelUpgrade = 50;
  static constexpr std::array<float, 5> BaseDamages{500, 120, 816, 400, 400};
  static constexpr std::array<float, 6> DroidTimeOut{10, 10, 10, 10, 10, 10};
  static constexpr std::array<int, 3> UnlockCosts{0, 500, 800};
  static constexpr std::array<int, 3> UnlockStarCosts{50, 125, 250};
  static constexpr std::array<int, 3> StartRanks{0, 0, 0};

  // One hit of the droid, raised by the points of its stat 1.
  static float GetBaseDamage(int _droidIndex);
  // Seconds a called droid stays; 15 for an id outside the table.
  static float GetDroidTimeOut(int _droidIndex);
  static int GetUnlockCost(int _droidIndex);
  static int GetUnlockStarCost(int _droidIndex);
  static int GetDroidRank(int _droidIndex);
  static int GetUpgadeCostCoins(int _droidIndex, int _droidLv);
  static int GetUpgradeCostGems(int _droidIndex, int _droidLv);
  // Droids have no level in play: always 0 ("DROID_LEVEL" + id is written, never read).
  static int GetDroidLevel(int /*_droidIndex*/) { return 0; }
  static void SetDroidLevel(int _droidIndex, int _lv);
  // "DROID_UNLOCKED" + id holds 1.
  static bool IsBought(int _droidIndex);
  static void SetBought(int _droidIndex);
};
