/*
 * Computes drawable areas as rectangles that do not overlap, by clipping masks to the view and
 * cutting tiles out of one another. Rectangles that merely touch count as not meeting, so no
 * zero-width tiles arise.
 */
#include "engine/render/MaskRegions.h"

#include <algorithm>

namespace engine {
namespace {

bool IsEmpty(Rect r) { return r.width <= 0 || r.height <= 0; }

// Removes `hole` from every region.
void Cut(std::vector<Rect>& regions, Rect hole) {
  // One region can yield from zero to four tiles, so the result is gathered in a second list.
  std::vector<Rect> next;
  for (Rect r : regions)
    for (Rect tile : Subtract(r, hole)) next.push_back(tile);
  regions = std::move(next);
}

}  // namespace

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
  float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rect> Subtract(Rect from, Rect hole) {
  Rect cut = Intersect(from, hole);
  if (IsEmpty(cut)) return {from};
  std::vector<Rect> out;
  auto keep = [&](Rect r) {
    if (!IsEmpty(r)) out.push_back(r);
  };
  // The strips below and above take the full width and the side pieces just the cut's height, so
  // corners are not covered twice. A 10 x 10 square with a 2 x 2 hole at (4, 4) gives 10 x 4 twice
  // and 4 x 2 twice: 96 = 100 - 4.
  keep({from.x, from.y, from.width, cut.yMin() - from.yMin()});      // below
  keep({from.x, cut.yMax(), from.width, from.yMax() - cut.yMax()});  // above
  keep({from.x, cut.y, cut.xMin() - from.xMin(), cut.height});       // left
  keep({cut.xMax(), cut.y, from.xMax() - cut.xMax(), cut.height});   // right
  return out;
}

std::vector<Rect> VisibleRegions(MaskInteraction interaction, const std::vector<Rect>& masks, Rect view) {
  std::vector<Rect> regions;
  switch (interaction) {
    case MaskInteraction::None: regions.push_back(view); break;
    case MaskInteraction::VisibleInsideMask:
      // Each mask adds what the earlier ones have not covered yet.
      for (std::size_t i = 0; i < masks.size(); ++i) {
        std::vector<Rect> fresh{Intersect(masks[i], view)};
        if (IsEmpty(fresh[0])) continue;
        for (std::size_t j = 0; j < i; ++j) Cut(fresh, masks[j]);
        regions.insert(regions.end(), fresh.begin(), fresh.end());
      }
      break;
    // With no masks the whole view stays, whereas the inside case then gives no region.
    case MaskInteraction::VisibleOutsideMask:
      regions.push_back(view);
      for (Rect m : masks) Cut(regions, m);
      break;
  }
  return regions;
}

}  // namespace engine
