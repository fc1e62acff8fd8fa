/*
 * Turns the cells' talent indices into needs, permissions and a display order, adding
 * Tech_Talent::startIndex whenever the talent records are asked.
 */
#include "game/upgrades/talents/TalentPicker.h"

#include <algorithm>
#include <cmath>

#include "game/records/tech/Tech_Talent.h"

namespace TalentPicker {

namespace {

constexpr int kTalents = 7;

bool IsTalent(int indexTalent) { return indexTalent >= 0 && indexTalent < kTalents; }

}  // namespace

float NeedOf(int indexTalent) {
  if (indexTalent == kNoTalent) return -1;
  if (!IsTalent(indexTalent)) return kComingSoonNeed;
  return Tech_Talent::GetVipUnlock(indexTalent + Tech_Talent::startIndex);
}

bool CanChoose(int indexTalent, int vipLevel) {
  if (indexTalent == kNoTalent) return true;
  return IsTalent(indexTalent) && Tech_Talent::IsUnlocked(indexTalent + Tech_Talent::startIndex, vipLevel);
}

std::vector<int> Order(const std::vector<int>& cells) {
  std::vector<TalentSort> needs;
  for (int cell : cells) needs.push_back({cell + Tech_Talent::startIndex, NeedOf(cell)});
  // Both bounds are inclusive, so an empty list is left out.
  if (!needs.empty()) Tech_Talent::QuickSort(needs, 0, static_cast<int>(needs.size()) - 1);
  std::vector<int> order = cells;
  // Walking from the highest need down and moving each cell to the front leaves the lowest first.
  // With needs 3 and 1 for talents 0 and 1, {-1, 0, -2, 1} becomes {-1, 1, 0, -2}.
  for (auto it = needs.rbegin(); it != needs.rend(); ++it) {
    const int cell = it->indexTalent - Tech_Talent::startIndex;
    if (cell != kNoTalent && !IsTalent(cell)) continue;  // a coming-soon cell keeps its place
    order.erase(std::find(order.begin(), order.end(), cell));
    order.insert(order.begin(), cell);
  }
  return order;
}

}  // namespace TalentPicker
