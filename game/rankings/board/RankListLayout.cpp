/*
 * Grows the rank rows from a template and stacks the active ones downwards, with a class header
 * before the first row of each class. Rows have to be made and switched on before Align runs,
 * because it skips inactive children.
 */
#include "game/rankings/board/RankListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace RankListLayout {

Rankings::ItemRank* Row(engine::Transform* parentRanks, int index) {
  if (!parentRanks) return nullptr;
  while (parentRanks->childCount() <= index) {
    const engine::Template* model = engine::Resources::TryLoad(Rankings::ItemRank::kTemplate);
    if (!model) return nullptr;
    engine::Instantiate(*model, parentRanks);
  }
  return parentRanks->GetChild(index)->gameObject().GetComponent<Rankings::ItemRank>();
}

void Align(const Parts& parts, const std::array<int, 6>& classFirsts, float firstY, int indexMine) {
  for (const auto& header : parts.headers)
    if (header) header->gameObject().SetActive(false);
  if (!parts.parentRanks) return;
  float y = firstY;
  std::size_t k = 0;
  int rows = 0;
  float mineY = 0;
  for (int r = 0; r < parts.parentRanks->childCount(); ++r) {
    engine::Transform& child = *parts.parentRanks->GetChild(r);
    if (!child.gameObject().activeSelf()) continue;
    // A header and its row take a slot each: with firstY 0, sizeTab 1.5 and classFirsts[0] 1, the
    // header stands at 0, row 0 at -1.5 and the next slot is -3. k moves on a match alone, so
    // classFirsts must rise strictly.
    if (classFirsts[k] == r + 1) {
      // A missing header still uses up its slot.
      if (const auto& header = parts.headers[k]) {
        header->transform().SetLocalPosition({0, y, 0});
        header->gameObject().SetActive(true);
      }
      if (k < parts.headers.size() - 1) ++k;
      ++rows;
      y -= parts.sizeTab;
    }
    child.SetLocalPosition({0, y, 0});
    if (r == indexMine) mineY = y;
    ++rows;
    y -= parts.sizeTab;
  }
  if (parts.boxContent)
    parts.listArea.FitContent(*parts.boxContent, parts.parentView, 1 + parts.sizeTab * static_cast<float>(rows));
  if (parts.listArea.scrollView)
    parts.listArea.scrollView->MoveToPosition({0, parts.sizeTab * -2.5f - mineY, 0}, 12, 0);
}

}  // namespace RankListLayout
