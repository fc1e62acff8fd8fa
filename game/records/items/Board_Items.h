#pragma once
// The drop-item board's rules: the stat points bought for the three pick-up items (tabs 1 to 3)
// and the three droids (tabs 101 to 103), their value tables, wing-coin prices, VIP gate and
// texts. The stage reads a stat's value only through `GetStatAmount` (or `GetStatValue` for a
// given count), the one reading rule of the tables. Stat 0 of a droid tab is the droid's
// unlock: a droid unlocked elsewhere reads as bought there.
#include <functional>
#include <map>
#include <string>
#include <vector>

class Board_Items {
 public:
  static constexpr int NumberItemNormal = 3;
  static constexpr int NumberDroid = 3;
  static constexpr int kFirstDroid = 101;
  static constexpr int kStats = 5;

  // Per tab, per stat, the stat's values (percent unless its reader says otherwise); a stat
  // without a list is a switch that is on from one point.
  using StatAmounts = std::map<int, std::map<int, std::vector<float>>>;
  static const StatAmounts& AllStatAmounts();
  // The value at `points`: 0 below one point or without a list; list[n - 1], clamped to the
  // list's fifth entry; a six-entry list goes on above five points by its last entry per point
  // (list[4] + list[5] x (n - 5)).
  static float GetStatValue(int _tabIndex, int _statIndex, int points);
  // The value at the stat's bought points.
  static float GetStatAmount(int _tabIndex, int _statIndex);

  // "DROPITEMS_POINTS" + tab + "_" + stat, default 0. Stat 0 of every unlocked droid reads 1
  // (written once when the store holds anything else).
  static int GetStatPoints(int _tabIndex, int _statIndex);
  static void SetStatPoints(int _tabIndex, int _statIndex, int points);
  // Writes 1 to stat 0 of every unlocked droid that does not hold it yet.
  static void MarkUnlockedDroids();

  // Wing coins of the next point at `points` (droid tabs count at most 19 points); 0 for an
  // unknown tab.
  static int GetCostUpgrade(int _tabIndex, int _statIndex, int points);
  // The VIP level the first point of a stat needs, by the tab's position on the board.
  static int GetVipUnlock(int tabPosition, int _statIndex);
  // Bought by order: stat 0, or the stat before has a point.
  static bool IsBuyableByOrder(int _tabIndex, int _statIndex);
  static std::string GetItemName(int index);
  // The info line of a stat at `points`: the value after the next point, or the last value
  // once the stat is complete.
  static std::string GetItemInfo(int _tabIndex, int _statIndex, int points);

  // Whether a droid is unlocked; its owner (the droids' saves) installs it.
  static std::function<bool(int droidId)>& isDroidBought();
};
