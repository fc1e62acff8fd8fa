#pragma once
// The reward-cell look every board fills its reward cells by: the frame, icon, cards badge and
// icon scale of a reward index, by where the cell sits.
//
//   RewardCells::Show(cell, Shop_Pack::Gems, 300, CellPlace::Cover);
#include <string_view>

class Box_Rewards;

// A preview of what a day or an offer gives, a reward cover that shows what was granted (the
// item's own picture, the granted device), or an offer cell of a pack (cards at a smaller scale).
enum class CellPlace { DayCell, Cover, Offer };

namespace RewardCells {

// Fills `cell` with reward `index` and `value`, the bonus label under it (hidden when empty).
void Show(Box_Rewards& cell, int index, int value, CellPlace place, std::string_view bonus = {});

}  // namespace RewardCells
