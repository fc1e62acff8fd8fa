/*
 * Looks up each talent's VIP need in one table, and derives both the gate and the sorted list from
 * it.
 */
#include "game/records/tech/Tech_Talent.h"

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MiddlePivotSort.h"

namespace {
constexpr int kTableLength = static_cast<int>(Tech_Talent::VipToUnlocks.size());
}

float Tech_Talent::GetVipUnlock(int statIndex) {
  if (statIndex < startIndex) return 0;
  // Stat 5 reads entry 1 and stat 11 entry 7; stat 12 would be entry 8, past the end, and gets -2.
  const int entry = statIndex - startIndex + 1;
  return entry < kTableLength ? VipToUnlocks[static_cast<std::size_t>(entry)] : -2;
}

bool Tech_Talent::IsUnlocked(int statIndex, int vipLevel) {
  if (statIndex < startIndex) return true;
  // Without this test the -2 for a stat beyond the table would open it at every VIP level.
  if (statIndex - startIndex + 1 >= kTableLength) return false;
  return vipLevel >= static_cast<int>(GetVipUnlock(statIndex));
}

bool Tech_Talent::IsUnlocked(int statIndex) { return IsUnlocked(statIndex, GameDatas::PlayerVipLevel()); }

std::vector<TalentSort> Tech_Talent::allTalentSort() {
  std::vector<TalentSort> list;
  // One less than the table's length, since entry 0 belongs to no talent.
  for (int i = 0; i < kTableLength - 1; ++i) list.push_back({startIndex + i, GetVipUnlock(startIndex + i)});
  QuickSort(list, 0, static_cast<int>(list.size()) - 1);
  return list;
}

void Tech_Talent::QuickSort(std::vector<TalentSort>& list, int l, int r) {
  SortByMiddlePivot(list, l, r, [](const TalentSort& talent) { return talent.indexVip; });
}
