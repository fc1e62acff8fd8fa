#pragma once
// Buying the next point of a drop-item or droid stat with wing coins. The purchase checks the
// same locks the board shows (completion, the order of the stats, the VIP level) and buys
// nothing while one holds; buying stat 0 of a droid tab unlocks that droid once.
#include <string>

namespace DropItemPurchase {

enum class Refusal {
  None,           // bought
  Completed,      // a single stat with its point, or a five-point stat at five
  OutOfOrder,     // the stat before has no point yet
  VipTooLow,      // the first point needs a higher VIP level
  NotEnoughCoins  // too few wing coins
};

// A levelled stat takes more than one point: exactly those with a price after the first.
bool IsLevelled(int tab, int stat);
bool IsCompleted(int tab, int stat, int points);
// What stands in the way of the next point; `tabPosition` is the tab's place on the board.
Refusal Check(int tabPosition, int tab, int stat);
// Pays and stores the next point when nothing stands in the way.
Refusal Buy(int tabPosition, int tab, int stat);

// The level text and lit pips of a levelled stat at `points`: past four points a stat that
// goes on shows "Lvl " + points / 5 + 1 and points mod 5 pips.
struct Pips {
  std::string levelText;
  int lit = 0;
};
Pips PipsOf(int tab, int stat, int points);

}  // namespace DropItemPurchase
