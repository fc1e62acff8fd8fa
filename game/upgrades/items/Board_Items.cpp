/*
 * Turns the points saved for a drop-item stat into that stat's percentage: the points come from
 * the player's preferences, the percentages from a fixed table looked up by tab, then by stat.
 */
#include "game/upgrades/items/Board_Items.h"

#include <algorithm>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"

int Board_Items::GetStatPoints(int _tabIndex, int _statIndex) {
  return PlayerPreferences::GetInt("DROPITEMS_POINTS" + std::to_string(_tabIndex) + "_" + std::to_string(_statIndex), 0);
}

// The drop items' tables come with the items board; until then only the droids' are known.
const Board_Items::StatAmounts& Board_Items::AllStatAmounts() {
  static const StatAmounts amounts = {
      {101, {{1, {30, 60, 90, 120, 150, 15}}, {2, {2.5f, 5, 7.5f, 10, 12.5f}}, {3, {10, 20, 30, 40, 50}},
             {4, {20, 40, 60, 80, 100}}}},
      {102, {{1, {15, 30, 45, 60, 75, 15}}, {2, {15, 30, 45, 60, 75}}}},
      {103, {{1, {15, 30, 45, 60, 75, 15}}, {2, {15, 30, 45, 60, 75}}}},
  };
  return amounts;
}

float Board_Items::GetStatAmount(int _tabIndex, int _statIndex) {
  const int points = GetStatPoints(_tabIndex, _statIndex);
  if (points < 1) return 0;
  const auto tab = AllStatAmounts().find(_tabIndex);
  if (tab == AllStatAmounts().end()) return 0;
  const auto stat = tab->second.find(_statIndex);
  if (stat == tab->second.end() || stat->second.empty()) return 0;
  const std::vector<float>& values = stat->second;
  // One point is element 0, hence the minus one; the return for points below 1 keeps the index
  // from going negative. Tab 101, stat 2 has five values, so 7 points are cut to 5 and give
  // element 4, 12.5.
  return values[static_cast<std::size_t>(std::min<int>(points, static_cast<int>(values.size())) - 1)];
}
