#include "engine/physics/UniformGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace engine {
namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

struct Field {
  std::vector<GridBox> boxes;
  std::vector<std::uint8_t> layers;
};

// Small and large boxes on three layers, some on cell borders, some partly or wholly outside
// the grid, one of them empty.
Field RandomField(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> where(-9, 9), size(0, 1.2f);
  Field f;
  for (int i = 0; i < count; ++i) {
    float x = where(rng), y = where(rng) * 1.5f, w = size(rng), h = size(rng);
    if (i % 17 == 0) w *= 8;             // spans many cells
    if (i % 11 == 0) x = std::round(x);  // starts on a cell border
    f.boxes.push_back({x, y, x + w, y + h});
    f.layers.push_back(static_cast<std::uint8_t>(i % 3));
  }
  f.boxes.push_back({});  // left out
  f.layers.push_back(0);
  return f;
}

// What CollectPairs finds in `f` is each colliding, overlapping pair of boxes exactly once;
// returns how many of the pairs involve layer `counted`.
std::size_t ExpectAllPairsOnce(const UniformGrid& grid, const Field& f, const CollisionMatrix& matrix,
                               std::uint8_t counted = 0xff) {
  std::vector<Pair> found;
  grid.CollectPairs(f.boxes, f.layers, matrix, 0, found);
  std::set<Pair> unique;
  for (auto [i, j] : found) unique.insert({std::min(i, j), std::max(i, j)});
  EXPECT_EQ(unique.size(), found.size()) << "a pair came twice";
  std::set<Pair> expected;
  for (std::uint32_t i = 0; i < f.boxes.size(); ++i)
    for (std::uint32_t j = i + 1; j < f.boxes.size(); ++j)
      if (!f.boxes[i].empty() && !f.boxes[j].empty() && f.boxes[i].Overlaps(f.boxes[j]) &&
          matrix.Collides(f.layers[i], f.layers[j]))
        expected.insert({i, j});
  EXPECT_EQ(unique, expected);
  return static_cast<std::size_t>(std::count_if(expected.begin(), expected.end(), [&](const Pair& p) {
    return f.layers[p.first] == counted || f.layers[p.second] == counted;
  }));
}

TEST(UniformGrid, PairsMatchAllPairsExactlyOnceInsideAndOutsideTheGrid) {
  CollisionMatrix matrix;
  matrix.IgnoreLayerCollision(1, 2);
  for (unsigned seed : {1u, 2u, 3u}) {
    Field f = RandomField(seed, 400);
    UniformGrid grid;
    grid.Configure({-5, -6, 10, 12}, 1);
    grid.Build(f.boxes, f.layers);
    SCOPED_TRACE(seed);
    ExpectAllPairsOnce(grid, f, matrix);
  }
}

// The contact search's own build indexes only the smaller side of each colliding layer pair: a
// few ship-like boxes (inside the grid, across its edge, wholly outside) looked up by hundreds
// of boxes on another layer, most of them far from all of the few.
TEST(UniformGrid, PairsWithAFewIndexedBoxesMatchAllPairs) {
  constexpr std::uint8_t kShips = 3;
  CollisionMatrix matrix;
  matrix.IgnoreLayerCollision(kShips, 1);
  matrix.IgnoreLayerCollision(kShips, 2);
  const std::vector<std::vector<GridBox>> shipSets = {
      {{-1, -1, 0.5f, 0.5f}},
      {{-1, -1, 0.5f, 0.5f}, {4.5f, 5, 6, 7}},
      {{-9, -9, -6, -7}, {2, 2, 2.2f, 2.2f}, {-6, 0, -4, 1}},
  };
  std::size_t shipPairs = 0;
  for (unsigned seed : {4u, 5u})
    for (const std::vector<GridBox>& ships : shipSets) {
      Field f = RandomField(seed, 400);
      for (const GridBox& ship : ships) {
        f.boxes.push_back(ship);
        f.layers.push_back(kShips);
      }
      UniformGrid grid;
      grid.Configure({-5, -6, 10, 12}, 1);
      grid.BuildForPairs(f.boxes, f.layers, matrix);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << ships.size() << " ships");
      shipPairs += ExpectAllPairsOnce(grid, f, matrix, kShips);
    }
  EXPECT_GT(shipPairs, 0u) << "no box touched a ship: the cases show nothing";
}

// Whether the segment a..b touches the box (slab test).
bool SegmentTouches(Vector2 a, Vector2 b, const GridBox& box) {
  float t0 = 0, t1 = 1;
  const float from[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
  const float lo[2] = {box.minX, box.minY}, hi[2] = {box.maxX, box.maxY};
  for (int axis = 0; axis < 2; ++axis) {
    if (delta[axis] == 0) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float u = (lo[axis] - from[axis]) / delta[axis], v = (hi[axis] - from[axis]) / delta[axis];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  return true;
}

TEST(UniformGrid, SegmentAndBoxQueriesFindEveryBoxTheyTouchOnTheMaskedLayers) {
  Field f = RandomField(7, 300);
  UniformGrid grid;
  grid.Configure({-5, -6, 10, 12}, 1);
  grid.Build(f.boxes, f.layers);
  const LayerMask mask = (1u << 0) | (1u << 2);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> where(-12, 12);
  std::vector<std::pair<Vector2, Vector2>> segments = {
      {{-5, 0}, {5, 0}}, {{1, -6}, {1, 6}}, {{-5, -6}, {5, 6}}, {{-20, 3}, {20, 3.5f}}, {{2, 2}, {2, 2}}};
  for (int i = 0; i < 200; ++i) segments.push_back({{where(rng), where(rng)}, {where(rng), where(rng)}});
  for (auto [a, b] : segments) {
    std::vector<std::uint32_t> along, inBox;
    grid.CollectAlongSegment(a, b, mask, f.layers, along);
    GridBox area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    grid.CollectInBox(area, mask, f.layers, inBox);
    std::set<std::uint32_t> gotAlong(along.begin(), along.end()), gotBox(inBox.begin(), inBox.end());
    for (std::uint32_t i = 0; i < f.boxes.size(); ++i) {
      if (f.boxes[i].empty() || !((mask >> f.layers[i]) & 1u)) {
        EXPECT_FALSE(gotAlong.count(i) || gotBox.count(i)) << "box " << i << " is not on the mask";
        continue;
      }
      if (SegmentTouches(a, b, f.boxes[i])) {
        EXPECT_TRUE(gotAlong.count(i)) << "segment missed box " << i;
      }
      if (f.boxes[i].Overlaps(area)) {
        EXPECT_TRUE(gotBox.count(i)) << "area missed box " << i;
      }
    }
  }
}

}  // namespace
}  // namespace engine
