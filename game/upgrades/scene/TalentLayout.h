#pragma once
// Where the talent picker's cells sit once sorted (world units from the picker's centre), shared
// by its template and the tests that touch them: five to a row under the title.
#include "engine/core/Math.h"

namespace TalentLayout {
inline constexpr int kColumns = 5;
inline constexpr engine::Vector2 kCellSize{1.7f, 1.9f}, kSpacing{0.1f, 0.1f};
inline constexpr float kGridTop = 3.2f;
inline constexpr engine::Vector2 kBack{0, -5.5f};
// The cell at place `index` of the sorted grid.
constexpr engine::Vector2 CellAt(int index) {
  const float step = kCellSize.x + kSpacing.x;
  return {-(kColumns - 1) * step / 2 + step * static_cast<float>(index % kColumns),
          kGridTop - kCellSize.y / 2 - (kCellSize.y + kSpacing.y) * static_cast<float>(index / kColumns)};
}
}  // namespace TalentLayout
