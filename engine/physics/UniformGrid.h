#pragma once
// The broad phase: square cells over a rectangle of the world (the play field and a margin),
// rebuilt from the colliders' boxes. Inside a cell entries are bucketed by layer (only the
// layers indexed get buckets), so layer pairs that the collision matrix or a query mask leaves
// out cost nothing. A box that reaches outside the rectangle is also kept on an overflow list,
// which is what finds contacts and hits out there. Pairs are found the sparse way: the indexed
// side of each colliding layer pair (PairPlan) is looked up with the other side's boxes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PairPlan.h"

namespace engine {

struct GridBox {
  float minX = 1, minY = 1, maxX = 0, maxY = 0;  // empty until set

  bool empty() const { return !(minX <= maxX && minY <= maxY); }
  bool Overlaps(const GridBox& o) const {
    // One branch for the four tests: most pairs a grid cell offers do not overlap.
    return (minX <= o.maxX) & (o.minX <= maxX) & (minY <= o.maxY) & (o.minY <= maxY);
  }
};

class UniformGrid {
 public:
  UniformGrid();
  void Configure(Rect area, float cellSize);

  // Entry i has box boxes[i] and layer layers[i]; empty boxes are left out. The same spans go
  // to the collect calls until the next build. Build indexes every entry.
  void Build(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers);
  // Indexes only what CollectPairs looks up: of each layer pair that collides, the smaller side.
  void BuildForPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers,
                     const CollisionMatrix& matrix);
  // Whether every entry on the layers of `mask` is indexed, so the queries below see them all.
  bool Covers(LayerMask mask) const { return (mask & present_ & ~indexed_) == 0; }

  // Each pair of entries whose boxes overlap and whose layers collide, once, the first of a pair
  // being the entry that looked up the second; but none of two layers both in `leftOut`.
  // `matrix` is the one the grid was built for.
  void CollectPairs(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers, const CollisionMatrix& matrix,
                    LayerMask leftOut, std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const;

  // Entries on layers of `mask` in the cells the box touches; may repeat an entry.
  void CollectInBox(const GridBox& box, LayerMask mask, std::span<const std::uint8_t> layers,
                    std::vector<std::uint32_t>& out) const;
  // Entries on layers of `mask` in the cells the segment crosses; may repeat an entry.
  void CollectAlongSegment(Vector2 a, Vector2 b, LayerMask mask, std::span<const std::uint8_t> layers,
                           std::vector<std::uint32_t>& out) const;

 private:
  struct CellRange {
    int x0, y0, x1, y1;
    bool outside;  // the box reaches beyond the grid
  };
  // A cell's entry keeps a copy of its box, so scanning a cell reads memory in order.
  struct Entry {
    GridBox box;
    std::uint32_t index;
  };
  void SortByLayer(std::span<const GridBox> boxes, std::span<const std::uint8_t> layers);
  void Index(std::span<const GridBox> boxes, LayerMask only);
  // Always inline: the pair search asks for a range per collider and a cell per candidate.
  // The cell holding `f` (in cells from the origin), or -1 or `count` beyond the grid; never
  // wraps or overflows, NaN included. Without branches: the two comparisons become min and max.
  static int CellIndex(float f, float count) {
    f = f > -1 ? f : -1;
    f = f < count ? f : count;
    int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i));
  }
  [[gnu::always_inline]] int CellX(float x) const {
    return CellIndex((x - originX_) * inverse_, static_cast<float>(columns_));
  }
  [[gnu::always_inline]] int CellY(float y) const {
    return CellIndex((y - originY_) * inverse_, static_cast<float>(rows_));
  }
  [[gnu::always_inline]] CellRange RangeOf(const GridBox& box) const {
    CellRange r{CellX(box.minX), CellY(box.minY), CellX(box.maxX), CellY(box.maxY), false};
    r.outside = (r.x0 < 0) | (r.y0 < 0) | (r.x1 >= columns_) | (r.y1 >= rows_);
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, columns_ - 1);
    r.y1 = std::min(r.y1, rows_ - 1);
    return r;
  }
  // The query mask over the layers in use.
  LayerMask InUse(LayerMask mask) const;
  void AppendCell(int cell, LayerMask inUse, std::vector<std::uint32_t>& out) const;
  void AppendOverflow(LayerMask mask, std::span<const std::uint8_t> layers, std::vector<std::uint32_t>& out) const;

  float originX_ = 0, originY_ = 0, cellSize_ = 1, inverse_ = 1;
  int columns_ = 1, rows_ = 1;
  // The layers in use, numbered densely: bucket b of a cell holds layer layerOf_[b].
  std::array<int, kLayerCount> layerOf_{};
  std::array<int, kLayerCount> bucketOf_{};
  std::size_t buckets_ = 1;
  std::vector<std::uint32_t> bucketStart_;  // per cell and bucket: cell * buckets_ + bucket
  std::vector<LayerMask> cellBuckets_;      // the buckets filled in each cell
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> overflow_;
  // Per bucket, the box around all of its entries: a probe that misses it looks at no cell, so
  // the thousands of bullets far from the few boxes they look up cost one test each.
  std::array<GridBox, kLayerCount> bucketExtent_{};
  LayerCounts counts_{};           // entries with a box, per layer
  LayerMask present_ = 0;          // the layers with any
  LayerMask indexed_ = 0;          // of those, the layers in the cells
  std::vector<CellRange> ranges_;  // scratch of Index, one per indexed entry
  std::vector<std::uint32_t> cursor_;
  // The entries with a box on each layer, in order, as the last build found them.
  std::array<std::vector<std::uint32_t>, kLayerCount> onLayer_;
};

}  // namespace engine
