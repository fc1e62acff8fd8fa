#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {
constexpr int kBucketsPerCell = kLayerCount;

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// floor of a value already held within [-1, n]; cheaper than std::floor's library call.
int FloorSmall(float v) {
  int i = static_cast<int>(v);
  return i - (v < static_cast<float>(i));
}

template <class F>
void ForEachLayer(LayerMask mask, F&& f) {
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
  cellLayers_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
  bucketStart_.assign(cellLayers_.size() * kBucketsPerCell + 1, 0);
}

// Cell coordinates beyond the grid come out as -1 or the count, never wrap or overflow.
int UniformGrid::CellX(float x) const {
  float f = (x - originX_) * inverse_;
  if (!(f >= -1)) return -1;
  return f >= static_cast<float>(columns_) ? columns_ : FloorSmall(f);
}

int UniformGrid::CellY(float y) const {
  float f = (y - originY_) * inverse_;
  if (!(f >= -1)) return -1;
  return f >= static_cast<float>(rows_) ? rows_ : FloorSmall(f);
}

UniformGrid::CellRange UniformGrid::RangeOf(const GridBox& box) const {
  CellRange r{CellX(box.minX), CellY(box.minY), CellX(box.maxX), CellY(box.maxY), false};
  r.outside = r.x0 < 0 || r.y0 < 0 || r.x1 >= columns_ || r.y1 >= rows_;
  r.x0 = std::max(r.x0, 0);
  r.y0 = std::max(r.y0, 0);
  r.x1 = std::min(r.x1, columns_ - 1);
  r.y1 = std::min(r.y1, rows_ - 1);
  return r;
}

void UniformGrid::Build(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers) {
  std::fill(bucketStart_.begin(), bucketStart_.end(), 0);
  std::fill(cellLayers_.begin(), cellLayers_.end(), 0);
  overflow_.clear();
  ranges_.resize(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    CellRange& r = ranges_[i];
    if (boxes[i].empty()) {
      r = {1, 1, 0, 0, false};
      continue;
    }
    r = RangeOf(boxes[i]);
    if (r.outside) overflow_.push_back(static_cast<std::uint32_t>(i));
    int layer = layers[i] & 31;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        std::size_t cell = static_cast<std::size_t>(y * columns_ + x);
        ++bucketStart_[cell * kBucketsPerCell + static_cast<std::size_t>(layer) + 1];
        cellLayers_[cell] |= 1u << layer;
      }
  }
  for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
  entries_.resize(bucketStart_.back());
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const CellRange& r = ranges_[i];
    std::size_t layer = layers[i] & 31u;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        entries_[cursor_[static_cast<std::size_t>(y * columns_ + x) * kBucketsPerCell + layer]++] = {
            boxes[i], static_cast<std::uint32_t>(i)};
  }
}

void UniformGrid::CollectPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers,
                               const CollisionMatrix& matrix,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const {
  // A pair is reported by the one cell holding the lower-left corner of its boxes' overlap;
  // when that corner lies outside the grid, by the overflow list.
  for (int cy = 0; cy < rows_; ++cy)
    for (int cx = 0; cx < columns_; ++cx) {
      std::size_t cell = static_cast<std::size_t>(cy * columns_ + cx);
      LayerMask present = cellLayers_[cell];
      std::size_t base = cell * kBucketsPerCell;
      ForEachLayer(present, [&](int a) {
        LayerMask partners = matrix.MaskOf(a) & present & (~0u << a);
        ForEachLayer(partners, [&](int b) {
          std::uint32_t aBegin = bucketStart_[base + a], aEnd = bucketStart_[base + a + 1];
          std::uint32_t bEnd = bucketStart_[base + b + 1];
          for (std::uint32_t p = aBegin; p < aEnd; ++p) {
            const Entry first = entries_[p];
            for (std::uint32_t q = a == b ? p + 1 : bucketStart_[base + b]; q < bEnd; ++q) {
              const Entry& second = entries_[q];
              if (!first.box.Overlaps(second.box)) continue;
              if (CellX(std::max(first.box.minX, second.box.minX)) != cx ||
                  CellY(std::max(first.box.minY, second.box.minY)) != cy)
                continue;
              out.emplace_back(first.index, second.index);
            }
          }
        });
      });
    }
  for (std::size_t p = 0; p < overflow_.size(); ++p)
    for (std::size_t q = p + 1; q < overflow_.size(); ++q) {
      std::uint32_t i = overflow_[p], j = overflow_[q];
      if (!matrix.Collides(layers[i], layers[j]) || !boxes[i].Overlaps(boxes[j])) continue;
      int cx = CellX(std::max(boxes[i].minX, boxes[j].minX)), cy = CellY(std::max(boxes[i].minY, boxes[j].minY));
      if (cx < 0 || cy < 0 || cx >= columns_ || cy >= rows_) out.emplace_back(i, j);
    }
}

void UniformGrid::AppendCell(int cell, LayerMask mask, std::vector<std::uint32_t>& out) const {
  std::size_t base = static_cast<std::size_t>(cell) * kBucketsPerCell;
  ForEachLayer(cellLayers_[static_cast<std::size_t>(cell)] & mask, [&](int layer) {
    for (std::uint32_t k = bucketStart_[base + layer]; k < bucketStart_[base + layer + 1]; ++k)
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
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) AppendCell(y * columns_ + x, mask, out);
}

void UniformGrid::CollectAlongSegment(Vector2 a, Vector2 b, LayerMask mask, std::span<const std::uint8_t> layers,
                                      std::vector<std::uint32_t>& out) const {
  GridBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  if (box.empty()) return;
  CellRange r = RangeOf(box);
  if (r.outside) AppendOverflow(mask, layers, out);
  if (r.x0 > r.x1 || r.y0 > r.y1) return;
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
    for (int cx = x0; cx <= x1; ++cx) AppendCell(cy * columns_ + cx, mask, out);
  }
}

}  // namespace engine
