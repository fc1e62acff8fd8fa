/*
 * Sorts boxes into grid cells, split by layer within each cell, and answers pair, box and segment
 * searches from them. A build first lists the entries of each layer, then lays the indexed layers
 * out in one flat array, with bucketStart_ marking where each bucket of each cell begins. The
 * searches turn a layer mask into a bucket mask, walk the cells in range and fall back on the
 * overflow list for what lies outside. They read the boxes and layers passed in again by index, so
 * these must be the ones last built from.
 */
#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Only `a` may be empty, as at the start of a running union. An empty `b` would stretch the result
// with its placeholder corners.
GridBox Union(const GridBox& a, const GridBox& b) {
  if (a.empty()) return b;
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

template <class F>
void ForEachBit(LayerMask mask, F&& f) {
  // mask & (mask - 1) clears the lowest set bit, so 0b1010 calls f with 1, then 3.
  for (; mask; mask &= mask - 1) f(std::countr_zero(mask));
}

}  // namespace

UniformGrid::UniformGrid() { Configure({-8, -16, 16, 32}, 1); }

// Drops all entries, so a build must follow before searches find anything. Sizes round up to whole
// cells, at least one each way: a width of 10.5 with cells of 1 gives 11 columns.
void UniformGrid::Configure(Rect area, float cellSize) {
  cellSize_ = cellSize > 0 ? cellSize : 1;
  inverse_ = 1 / cellSize_;
  originX_ = area.x;
  originY_ = area.y;
  columns_ = std::max(1, static_cast<int>(std::ceil(area.width * inverse_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(area.height * inverse_)));
  entries_.clear();
  overflow_.clear();
  counts_.fill(0);
  for (std::vector<std::uint32_t>& list : onLayer_) list.clear();
  present_ = indexed_ = 0;
  buckets_ = 1;
  cellBuckets_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
  bucketStart_.assign(cellBuckets_.size() + 1, 0);
}

// Turns a mask of layers into a mask of buckets. With layers 0 and 3 indexed as buckets 0 and 1, a
// mask of layer 3 alone gives 0b10. A layer that is not indexed drops out silently; Covers tells
// whether that loses entries.
LayerMask UniformGrid::InUse(LayerMask mask) const {
  LayerMask inUse = 0;
  for (std::size_t b = 0; b < buckets_; ++b)
    if ((mask >> layerOf_[b]) & 1u) inUse |= 1u << b;
  return inUse;
}

void UniformGrid::Build(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers) {
  SortByLayer(boxes, layers);
  Index(boxes, kAllLayers);
}

void UniformGrid::BuildForPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers,
                                const CollisionMatrix& matrix) {
  SortByLayer(boxes, layers);
  // The plan reads counts_, which SortByLayer has just filled, so the sort has to come first.
  Index(boxes, PlanPairs(counts_, matrix).indexed);
}

// One pass over every entry sorts them by layer, so that indexing and probing walk only the
// layers they take.
void UniformGrid::SortByLayer(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers) {
  for (std::vector<std::uint32_t>& list : onLayer_) list.clear();
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty()) onLayer_[layers[i] & 31u].push_back(static_cast<std::uint32_t>(i));
  present_ = 0;
  for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
    counts_[layer] = static_cast<std::uint32_t>(onLayer_[layer].size());
    if (counts_[layer]) present_ |= 1u << layer;
  }
}

// A counting sort: one pass counts the entries of each bucket, a running sum turns the counts into
// start positions, and a second pass writes the entries there. A box is stored once in each cell
// it touches.
void UniformGrid::Index(std::span<const GridBox> boxes, LayerMask only) {
  indexed_ = present_ & only;
  buckets_ = 0;
  ForEachBit(indexed_, [&](int layer) {
    bucketOf_[static_cast<std::size_t>(layer)] = static_cast<int>(buckets_);
    layerOf_[buckets_++] = layer;
  });
  // At least one bucket even when nothing is indexed, so that bucketStart_ still has a slot for
  // each cell.
  buckets_ = std::max<std::size_t>(buckets_, 1);

  std::size_t cells = cellBuckets_.size();
  bucketStart_.assign(cells * buckets_ + 1, 0);
  std::fill(cellBuckets_.begin(), cellBuckets_.end(), 0);
  overflow_.clear();
  bucketExtent_.fill({});
  ranges_.clear();
  // Count each bucket's entries, then fill them in over the same ranges.
  ForEachBit(indexed_, [&](int layer) {
    const auto bucket = static_cast<std::size_t>(bucketOf_[static_cast<std::size_t>(layer)]);
    for (const std::uint32_t i : onLayer_[static_cast<std::size_t>(layer)]) {
      const CellRange r = RangeOf(boxes[i]);
      ranges_.push_back(r);
      // The box also goes into whatever cells it reaches. Wholly outside, its clamped range is
      // reversed and the loops below do nothing.
      if (r.outside) overflow_.push_back(i);
      bucketExtent_[bucket] = Union(bucketExtent_[bucket], boxes[i]);
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
          auto cell = static_cast<std::size_t>(y * columns_ + x);
          // Counted one slot late so that the running sum yields starts: counts 2, 0, 3 are stored
          // as 0, 2, 0, 3 and become 0, 2, 2, 5. Bucket k then spans start[k] to start[k + 1].
          ++bucketStart_[cell * buckets_ + bucket + 1];
          cellBuckets_[cell] |= 1u << bucket;
        }
    }
  });
  for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
  entries_.resize(bucketStart_.back());
  // The fill advances a copy, because the searches need the starts intact.
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  // Ranges are read back by position alone, so this pass must visit layers and entries in the same
  // order as the counting pass.
  const CellRange* r = ranges_.data();
  ForEachBit(indexed_, [&](int layer) {
    const auto bucket = static_cast<std::size_t>(bucketOf_[static_cast<std::size_t>(layer)]);
    for (const std::uint32_t i : onLayer_[static_cast<std::size_t>(layer)]) {
      for (int y = r->y0; y <= r->y1; ++y)
        for (int x = r->x0; x <= r->x1; ++x)
          entries_[cursor_[static_cast<std::size_t>(y * columns_ + x) * buckets_ + bucket]++] = {boxes[i], i};
      ++r;
    }
  });
}

// Each entry with layers to look up probes the cells its box touches. A pair is reported in the
// one cell holding the lower-left corner of the two boxes' overlap (a probe within one cell
// needs no check); when that corner lies outside the grid, from the overflow list. Two entries
// of a layer that collides with itself are reported by the one in the lower slot.
void UniformGrid::CollectPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers,
                               const CollisionMatrix& matrix, LayerMask leftOut,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const {
  const PairPlan plan = PlanPairs(counts_, matrix, indexed_);
  // Candidates are written unconditionally and kept only when the boxes overlap, so the loop
  // that runs most has no branch to mispredict; `found` is how many are kept.
  std::size_t found = out.size();
  auto room = [&](std::size_t more) {
    if (out.size() < found + more) out.resize(std::max(out.size() * 2, found + more + 64));
  };
  auto cornerCell = [&](const GridBox& a, const GridBox& b) {
    return std::pair{CellX(std::max(a.minX, b.minX)), CellY(std::max(a.minY, b.minY))};
  };
  for (std::uint32_t layer = 0; layer < kLayerCount; ++layer) {
    // A left-out layer loses only the other left-out layers; its pairs with the remaining layers
    // are still reported.
    const LayerMask probes = (leftOut >> layer) & 1u ? plan.probes[layer] & ~leftOut : plan.probes[layer];
    const LayerMask lookedUp = InUse(probes);  // buckets
    if (!lookedUp) continue;
    GridBox reach;  // around every entry the layer looks up
    ForEachBit(lookedUp, [&](int bucket) { reach = Union(reach, bucketExtent_[static_cast<std::size_t>(bucket)]); });
    for (const std::uint32_t self : onLayer_[layer]) {
      const GridBox box = boxes[self];
      if (!box.Overlaps(reach)) continue;
      LayerMask buckets = 0;  // of those looked up, the ones whose extent the box reaches
      ForEachBit(lookedUp, [&](int bucket) {
        if (box.Overlaps(bucketExtent_[static_cast<std::size_t>(bucket)])) buckets |= 1u << bucket;
      });
      if (!buckets) continue;
      const CellRange r = RangeOf(box);
      // The corner of any overlap lies inside the probing box, so when that box fits in one cell
      // the corner is in that cell too.
      const bool oneCell = r.x0 == r.x1 && r.y0 == r.y1 && !r.outside;
      for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) {
          auto cell = static_cast<std::size_t>(cy * columns_ + cx);
          std::size_t base = cell * buckets_;
          ForEachBit(cellBuckets_[cell] & buckets, [&](int bucket) {
            const std::uint32_t begin = bucketStart_[base + static_cast<std::size_t>(bucket)];
            const std::uint32_t end = bucketStart_[base + static_cast<std::size_t>(bucket) + 1];
            // Within one layer only higher slots count: of entries 4 and 9, 4 reports the pair and
            // 9 skips it. This also keeps an entry from pairing with itself.
            const std::uint32_t after =
                static_cast<std::uint32_t>(layerOf_[static_cast<std::size_t>(bucket)]) == layer ? self + 1 : 0;
            // Must come before the write pointer is taken, since growing `out` can move its
            // storage.
            room(end - begin);
            const std::size_t start = found;
            auto* write = out.data() + found;
            for (const Entry *e = entries_.data() + begin, *stop = entries_.data() + end; e < stop; ++e) {
              *write = {self, e->index};
              // Moves on by 1 only if every test passes; otherwise the next candidate overwrites
              // this one.
              write += static_cast<int>(box.minX <= e->box.maxX) & static_cast<int>(e->box.minX <= box.maxX) &
                       static_cast<int>(box.minY <= e->box.maxY) & static_cast<int>(e->box.minY <= box.maxY) &
                       static_cast<int>(e->index >= after);
            }
            const auto overlapping = static_cast<std::size_t>(write - out.data());
            if (oneCell) {
              found = overlapping;
              return;
            }
            // Filters in place, which works because `found` never passes k. An overlap spanning
            // cells (2,3) and (3,3) has its corner in (2,3), so the copy met in (3,3) is dropped.
            found = start;
            for (std::size_t k = start; k < overlapping; ++k)
              if (cornerCell(box, boxes[out[k].second]) == std::pair{cx, cy}) out[found++] = out[k];
          });
        }
      // A corner outside the grid belongs to both boxes, so both reach outside and both are on the
      // overflow list if indexed.
      if (!r.outside) continue;
      for (std::uint32_t other : overflow_) {
        const std::uint32_t otherLayer = layers[other] & 31u;
        if (!((probes >> otherLayer) & 1u) || (otherLayer == layer && other <= self) ||
            !box.Overlaps(boxes[other]))
          continue;
        auto [cx, cy] = cornerCell(box, boxes[other]);
        if (cx < 0 || cy < 0 || cx >= columns_ || cy >= rows_) {
          room(1);
          out[found++] = {self, other};
        }
      }
    }
  }
  // Cuts off the spare room and rejected candidates beyond `found`.
  out.resize(found);
}

// Appends candidates without testing their boxes; the caller has to do that.
void UniformGrid::AppendCell(int cell, LayerMask inUse, std::vector<std::uint32_t>& out) const {
  std::size_t base = static_cast<std::size_t>(cell) * buckets_;
  ForEachBit(cellBuckets_[static_cast<std::size_t>(cell)] & inUse, [&](int bucket) {
    for (std::uint32_t k = bucketStart_[base + static_cast<std::size_t>(bucket)];
         k < bucketStart_[base + static_cast<std::size_t>(bucket) + 1]; ++k)
      out.push_back(entries_[k].index);
  });
}

void UniformGrid::AppendOverflow(LayerMask mask, std::span<const std::uint8_t> layers,
                                 std::vector<std::uint32_t>& out) const {
  for (std::uint32_t i : overflow_)
    if ((mask >> (layers[i] & 31)) & 1u) out.push_back(i);
}

void UniformGrid::CollectInBox(const GridBox& box, LayerMask mask, std::span<const std::uint8_t> layers,
                               std::vector<std::uint32_t>& out) const {
  if (box.empty()) return;
  CellRange r = RangeOf(box);
  // Needed even when the box also covers cells, as it may meet an entry only beyond the edge. An
  // entry found both ways is appended twice.
  if (r.outside) AppendOverflow(mask, layers, out);
  LayerMask inUse = InUse(mask);
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) AppendCell(y * columns_ + x, inUse, out);
}

void UniformGrid::CollectAlongSegment(Vector2 a, Vector2 b, LayerMask mask, std::span<const std::uint8_t> layers,
                                      std::vector<std::uint32_t>& out) const {
  GridBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  if (box.empty()) return;
  CellRange r = RangeOf(box);
  if (r.outside) AppendOverflow(mask, layers, out);
  // The clamping below would otherwise pull a segment wholly outside onto the edge cells.
  if (r.x0 > r.x1 || r.y0 > r.y1) return;
  LayerMask inUse = InUse(mask);
  // Row by row, the cells under the part of the segment inside the row, widened a little so
  // a segment along a cell border or through a corner never misses a neighbour.
  const float margin = cellSize_ * 1e-3f;
  float dx = b.x - a.x, dy = b.y - a.y;
  int y0 = ClampInt(CellY(box.minY - margin), 0, rows_ - 1), y1 = ClampInt(CellY(box.maxY + margin), 0, rows_ - 1);
  for (int cy = y0; cy <= y1; ++cy) {
    float t0 = 0, t1 = 1;
    // A nearly level segment keeps its full length for each row, which avoids dividing by almost
    // zero.
    if (std::fabs(dy) > 1e-12f) {
      float bottom = originY_ + static_cast<float>(cy) * cellSize_ - margin;
      t0 = (bottom - a.y) / dy;
      // For (0,0) to (4,4), cells of 1 and the origin at 0, row 2 spans y 1.999 to 3.001, so t
      // runs from 0.49975 to 0.75025 and the columns from 1 to 3.
      t1 = (bottom + cellSize_ + 2 * margin - a.y) / dy;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.f);
      t1 = std::min(t1, 1.f);
      if (t0 > t1) continue;
    }
    float xa = a.x + dx * t0, xb = a.x + dx * t1;
    if (xa > xb) std::swap(xa, xb);
    // Parts beyond the sides clamp to the edge column, which can only add candidates.
    int x0 = ClampInt(CellX(xa - margin), 0, columns_ - 1), x1 = ClampInt(CellX(xb + margin), 0, columns_ - 1);
    for (int cx = x0; cx <= x1; ++cx) AppendCell(cy * columns_ + cx, inUse, out);
  }
}

}  // namespace engine
