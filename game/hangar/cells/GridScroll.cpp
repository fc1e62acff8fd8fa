/*
 * Lays out a scrolling list between two anchored screen points and limits touches to what is
 * visible there. SetBounds turns the points into the bound box and mask, and FitContent builds on
 * it to size and place the content. CellsInView then asks InView about each active cell after the
 * frame's scrolling.
 */
#include "game/hangar/cells/GridScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"

void GridScroll::SetBounds() const {
  if (!pointTopAnchors || !pointBotAnchors || !boxBound) return;
  const float top = screen_fit::AnchoredY(*pointTopAnchors);
  const float bottom = screen_fit::AnchoredY(*pointBotAnchors);
  const float height = std::fabs(top - bottom), middle = (top + bottom) / 2;
  boxBound->SetSize({kWidth, height});
  // The offset is relative to the box's own transform, so its position is taken off the middle.
  boxBound->SetOffset({0, middle - boxBound->transform().position().y});
  if (!coverBound) return;
  const engine::SpriteMask* mask = coverBound->gameObject().GetComponent<engine::SpriteMask>();
  const engine::Vector2 drawn = mask ? mask->sprite().size() : engine::Vector2{1, 1};
  // Scale multiplies the sprite's drawn size, so the span is divided by it: a sprite 2 high over a
  // span of 10 gets scale 5. A zero size counts as 1 to avoid dividing by zero.
  const engine::Vector2 unit{drawn.x > 0 ? drawn.x : 1, drawn.y > 0 ? drawn.y : 1};
  coverBound->SetLocalScale({kWidth / unit.x, height / unit.y, 1});
  const engine::Vector3 at = coverBound->position();
  coverBound->SetPosition({0, middle, at.z});
}

void GridScroll::Enable(bool enabled) const {
  if (scrollView) scrollView->SetEnableScrollView(enabled);
}

void GridScroll::ToOrigin(bool glide) const {
  if (!scrollView) return;
  if (glide) scrollView->MoveToPosition({0, 0, 0});
  else scrollView->SetPosition({0, 0, 0});
}

void GridScroll::ToRow(int row, const GridLayoutManager& grid) const {
  if (!scrollView) return;
  scrollView->SetEnableScrollView(true);
  // One row's step is the cell height plus `padding.x`: with 2 and 0.5, row 3 puts the list at
  // 7.5.
  scrollView->SetPosition({0, (grid.cellSize.y + grid.padding.x) * static_cast<float>(row), 0});
}

void GridScroll::FitContent(engine::BoxCollider2D& content, engine::Transform* view, float height) const {
  if (!boxBound) return;
  // The list goes to its start before anything is measured, so a leftover scroll offset does not
  // enter the parent's position below.
  ToOrigin(false);
  SetBounds();
  const engine::BoxCollider2D& bound = *boxBound;
  const float visible = bound.size().y;
  const float fitted = std::max(height, visible);
  content.SetSize({content.size().x, fitted});
  const float visibleTop = bound.transform().position().y + bound.offset().y + visible / 2;
  const engine::Transform* contentParent = content.transform().parent();
  const float parentY = contentParent ? contentParent->position().y : 0;
  const engine::Vector3 at = content.transform().localPosition();
  // The content is placed by its centre, half its height below the visible top: with the top at 4,
  // the parent at 0 and a height of 10, y becomes -1.
  content.transform().SetLocalPosition({at.x, visibleTop - parentY - fitted / 2, at.z});
  if (view) {
    const engine::Vector3 viewAt = view->localPosition();
    view->SetLocalPosition({viewAt.x, visibleTop - parentY, viewAt.z});
  }
  ToOrigin(false);
}

void CellsInView::LateUpdate() {
  if (!cells) return;
  for (int i = 0; i < cells->childCount(); ++i) {
    engine::Transform& cell = *cells->GetChild(i);
    // Hidden cells are skipped; their touch boxes are updated once they are shown again.
    if (!cell.gameObject().activeSelf()) continue;
    const bool inView = GridScroll::InView(cell);
    if (withParts) {
      for (auto* touch : cell.gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) touch->SetEnabled(inView);
    } else if (auto* touch = cell.gameObject().GetComponent<engine::BoxCollider2D>()) {
      touch->SetEnabled(inView);
    }
  }
}

bool GridScroll::InView(const engine::Transform& cell) {
  const auto* view = cell.gameObject().GetComponentInParent<Quorlan::ScrollView>(true);
  if (!view || !view->boxBound) return true;
  const engine::BoxCollider2D& bound = *view->boxBound;
  const engine::Vector3 centre = bound.transform().position() + engine::Vector3{bound.offset().x, bound.offset().y, 0};
  const engine::Vector3 at = cell.position();
  // The cell's position decides, not its edges, so a tile partly cut off by the mask keeps its
  // touch while that point is inside; the border itself counts as inside.
  return std::fabs(at.x - centre.x) <= bound.size().x / 2 && std::fabs(at.y - centre.y) <= bound.size().y / 2;
}
