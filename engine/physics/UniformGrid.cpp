#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The cell holding `f` (in cells from the origin), or -1 or `count` beyond the grid; never wraps
// or overflows, NaN included. Without branches: the two comparisons become min and max.
int CellIndex(float f, float count) {
  f = f > -1 ? f : -1;
  f = f < count ? f : count;
  int i = static_cast<int>(f);
  return i - (f < static_cast<float>(i));
}

template <class F>
void ForEachBit(LayerMask mask, F&& f) {
  for (; mask; mask &= mask - 1) f(std::countr_zero(mask));
}

}  // namespace

UniformGrid::UniformGrid() { Configure({-8, -16, 16, 32}, 1); }

void UniformGrid::Configure(Rect area, float cellSize) {
  cellSize_ = cellSize > 0 ? cellSize : 1;
  inverse_ = 1 / cellSize_;
  originX_ = area.x;
  originY_ = area.y;
  columns_ = std::max(1, static_cast<int>(std::ceil(area.width * inverse_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(area.height * inverse_)));
  entries_.clear();
  overflow_.clear();
  buckets_ = 1;
  cellBuckets_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
  bucketStart_.assign(cellBuckets_.size() + 1, 0);
}

int UniformGrid::CellX(float x) const { return CellIndex((x - originX_) * inverse_, static_cast<float>(columns_)); }

int UniformGrid::CellY(float y) const { return CellIndex((y - originY_) * inverse_, static_cast<float>(rows_)); }

UniformGrid::CellRange UniformGrid::RangeOf(const GridBox& box) const {
  CellRange r{CellX(box.minX), CellY(box.minY), CellX(box.maxX), CellY(box.maxY), false};
  r.outside = r.x0 < 0 || r.y0 < 0 || r.x1 >= columns_ || r.y1 >= rows_;
  r.x0 = std::max(r.x0, 0);
  r.y0 = std::max(r.y0, 0);
  r.x1 = std::min(r.x1, columns_ - 1);
  r.y1 = std::min(r.y1, rows_ - 1);
  return r;
}

LayerMask UniformGrid::InUse(LayerMask mask) const {
  LayerMask inUse = 0;
  for (std::size_t b = 0; b < buckets_; ++b)
    if ((mask >> layerOf_[b]) & 1u) inUse |= 1u << b;
  return inUse;
}

void UniformGrid::Build(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers) {
  LayerMask present = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty()) present |= 1u << (layers[i] & 31);
  buckets_ = 0;
  ForEachBit(present, [&](int layer) {
    bucketOf_[static_cast<std::size_t>(layer)] = static_cast<int>(buckets_);
    layerOf_[buckets_++] = layer;
  });
  buckets_ = std::max<std::size_t>(buckets_, 1);

  std::size_t cells = cellBuckets_.size();
  bucketStart_.assign(cells * buckets_ + 1, 0);
  std::fill(cellBuckets_.begin(), cellBuckets_.end(), 0);
  overflow_.clear();
  ranges_.resize(boxes.size());
  // Count each bucket's entries, then fill them in over the same ranges.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    CellRange& r = ranges_[i];
    if (boxes[i].empty()) {
      r = {1, 1, 0, 0, false};
      continue;
    }
    r = RangeOf(boxes[i]);
    if (r.outside) overflow_.push_back(static_cast<std::uint32_t>(i));
    auto bucket = static_cast<std::size_t>(bucketOf_[layers[i] & 31u]);
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        auto cell = static_cast<std::size_t>(y * columns_ + x);
        ++bucketStart_[cell * buckets_ + bucket + 1];
        cellBuckets_[cell] |= 1u << bucket;
      }
  }
  for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
  entries_.resize(bucketStart_.back());
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const CellRange& r = ranges_[i];
    auto bucket = static_cast<std::size_t>(bucketOf_[layers[i] & 31u]);
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        entries_[cursor_[static_cast<std::size_t>(y * columns_ + x) * buckets_ + bucket]++] = {
            boxes[i], static_cast<std::uint32_t>(i)};
  }
}

void UniformGrid::CollectPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers,
                               const CollisionMatrix& matrix,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const {
  std::array<LayerMask, kLayerCount> partnersOf{};
  for (std::size_t a = 0; a < buckets_; ++a) partnersOf[a] = InUse(matrix.MaskOf(layerOf_[a]));
  // Candidates are written unconditionally and kept only when the boxes overlap, so the loop
  // that runs most has no branch to mispredict; `found` is how many are kept.
  std::size_t found = out.size();
  auto room = [&](std::size_t more) {
    if (out.size() < found + more) out.resize(std::max(out.size() * 2, found + more + 64));
  };
  // A pair is reported by the one cell holding the lower-left corner of its boxes' overlap;
  // when that corner lies outside the grid, by the overflow list.
  for (int cy = 0; cy < rows_; ++cy)
    for (int cx = 0; cx < columns_; ++cx) {
      auto cell = static_cast<std::size_t>(cy * columns_ + cx);
      LayerMask filled = cellBuckets_[cell];
      std::size_t base = cell * buckets_;
      ForEachBit(filled, [&](int a) {
        ForEachBit(partnersOf[static_cast<std::size_t>(a)] & filled & (~0u << a), [&](int b) {
          std::uint32_t aBegin = bucketStart_[base + static_cast<std::size_t>(a)];
          std::uint32_t aEnd = bucketStart_[base + static_cast<std::size_t>(a) + 1];
          std::uint32_t bBegin = bucketStart_[base + static_cast<std::size_t>(b)];
          std::uint32_t bEnd = bucketStart_[base + static_cast<std::size_t>(b) + 1];
          // The inner loop runs over the fuller bucket (a few hit boxes against many bullets).
          if (a != b && aEnd - aBegin > bEnd - bBegin) {
            std::swap(aBegin, bBegin);
            std::swap(aEnd, bEnd);
          }
          for (std::uint32_t p = aBegin; p < aEnd; ++p) {
            const Entry first = entries_[p];
            std::uint32_t q = a == b ? p + 1 : bBegin;
            if (q >= bEnd) continue;
            room(bEnd - q);
            std::size_t start = found;
            const float minX = first.box.minX, minY = first.box.minY, maxX = first.box.maxX, maxY = first.box.maxY;
            auto* write = out.data() + found;
            for (const Entry* e = entries_.data() + q, *stop = entries_.data() + bEnd; e < stop; ++e) {
              *write = {first.index, e->index};
              write += static_cast<int>(minX <= e->box.maxX) & static_cast<int>(e->box.minX <= maxX) &
                       static_cast<int>(minY <= e->box.maxY) & static_cast<int>(e->box.minY <= maxY);
            }
            std::size_t overlapping = static_cast<std::size_t>(write - out.data());
            found = start;
            for (std::size_t k = start; k < overlapping; ++k) {
              const GridBox& other = boxes[out[k].second];
              if (CellX(std::max(first.box.minX, other.minX)) == cx && CellY(std::max(first.box.minY, other.minY)) == cy)
                out[found++] = out[k];
            }
          }
        });
      });
    }
  out.resize(found);
  for (std::size_t p = 0; p < overflow_.size(); ++p)
    for (std::size_t q = p + 1; q < overflow_.size(); ++q) {
      std::uint32_t i = overflow_[p], j = overflow_[q];
      if (!matrix.Collides(layers[i], layers[j]) || !boxes[i].Overlaps(boxes[j])) continue;
      int cx = CellX(std::max(boxes[i].minX, boxes[j].minX)), cy = CellY(std::max(boxes[i].minY, boxes[j].minY));
      if (cx < 0 || cy < 0 || cx >= columns_ || cy >= rows_) out.emplace_back(i, j);
    }
}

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
  if (r.x0 > r.x1 || r.y0 > r.y1) return;
  LayerMask inUse = InUse(mask);
  // Row by row, the cells under the part of the segment inside the row, widened a little so
  // a segment along a cell border or through a corner never misses a neighbour.
  const float margin = cellSize_ * 1e-3f;
  float dx = b.x - a.x, dy = b.y - a.y;
  int y0 = ClampInt(CellY(box.minY - margin), 0, rows_ - 1), y1 = ClampInt(CellY(box.maxY + margin), 0, rows_ - 1);
  for (int cy = y0; cy <= y1; ++cy) {
    float t0 = 0, t1 = 1;
    if (std::fabs(dy) > 1e-12f) {
      float bottom = originY_ + static_cast<float>(cy) * cellSize_ - margin;
      t0 = (bottom - a.y) / dy;
      t1 = (bottom + cellSize_ + 2 * margin - a.y) / dy;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.f);
      t1 = std::min(t1, 1.f);
      if (t0 > t1) continue;
    }
    float xa = a.x + dx * t0, xb = a.x + dx * t1;
    if (xa > xb) std::swap(xa, xb);
    int x0 = ClampInt(CellX(xa - margin), 0, columns_ - 1), x1 = ClampInt(CellX(xb + margin), 0, columns_ - 1);
    for (int cx = x0; cx <= x1; ++cx) AppendCell(cy * columns_ + cx, inUse, out);
  }
}

}  // namespace engine
