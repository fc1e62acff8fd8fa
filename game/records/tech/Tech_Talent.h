#pragma once
// The VIP gate of the seven talents (tech stats 5 to 11) and their order by that need.
#include <array>
#include <vector>

struct TalentSort {
  // A tech stat index (5 to 11), or in the talent picker a talent index plus 5.
  int indexTalent = 0;
  // The VIP need; -1 when created.
  float indexVip = -1;
};

class Tech_Talent {
 public:
  // The tech stat index of talent 0.
  static constexpr int startIndex = 5;
  // Entry stat - 5 + 1 is the VIP need of tech stat `stat` (entry 0 unused); the fractions only
  // order talents of one need, the gate compares the whole part.
  static constexpr std::array<float, 8> VipToUnlocks = {-1, 3, 0, 0.5f, 1, 5, 6, 6.1f};

  // 0 below the talents, -2 beyond them.
  static float GetVipUnlock(int statIndex);
  static bool IsUnlocked(int statIndex, int vipLevel);
  // With the player's VIP level.
  static bool IsUnlocked(int statIndex);
  // One record per talent, by ascending VIP need.
  static std::vector<TalentSort> allTalentSort();
  // In-place middle-pivot sort by ascending `indexVip` of the records l..r.
  static void QuickSort(std::vector<TalentSort>& list, int l, int r);
};
