#pragma once
// The talent picker's rules (the begin-play board hosts its cells): a cell's VIP need, whether
// the player may choose it, and the order the cells take: by ascending need (the no-talent
// cell first), the coming-soon cells after the talents in the order they had.
#include <vector>

namespace TalentPicker {

inline constexpr int kNoTalent = -1;
inline constexpr float kComingSoonNeed = 999;

// -1 for the no-talent cell, 999 for a coming-soon cell (any other negative index), else the
// talent's VIP need.
float NeedOf(int indexTalent);
// The no-talent cell always; a talent while the VIP level reaches its whole need; never a
// coming-soon cell.
bool CanChoose(int indexTalent, int vipLevel);
// The cells' talent indices in the order the picker shows them.
std::vector<int> Order(const std::vector<int>& cells);

}  // namespace TalentPicker
