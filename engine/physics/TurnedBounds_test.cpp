/*
 * Checks that a box bounded once per rotation and then shifted with At() equals, with no
 * tolerance, the box ShapeBounds computes from the primitives at the same pose. A table of
 * builders supplies the shapes and says which of them should be kept. Each turn calls
 * TurnedBoundsOf once and tries that one result at many positions; a shape that is not kept must
 * give an empty box instead.
 */
#include "engine/physics/TurnedBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/physics/ShapePrimitive.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

struct ShapeCase {
  const char* name;
  std::function<void(std::vector<ShapePrimitive>&)> build;
  bool kept;  // a single circle or polygon
};

const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> shapes = {
      {"bullet", [](auto& out) { AddCirclePrimitive(out, {}, 0.08f); }, true},
      {"offset circle",
       [](auto& out) {
         AddCirclePrimitive(out, {0.3f, -1.7f}, 0.55f);
       },
       true},
      {"hit box",
       [](auto& out) {
         AddBoxPrimitive(out, {}, {}, {0.4f, 0.4f});
       },
       true},
      {"offset skewed box",
       [](auto& out) {
         AddBoxPrimitive(out, {1.5f, 0.4f, 0.2f, 0.7f}, {0.25f, 3}, {1.3f, 0.6f});
       },
       true},
      {"pentagon",
       [](auto& out) {
         std::vector<Vector2> corners = {{0, 1}, {0.95f, 0.31f}, {0.59f, -0.81f}, {-0.59f, -0.81f}, {-0.95f, 0.31f}};
         AddConvexPrimitive(out, corners);
       },
       true},
      {"capsule",
       [](auto& out) {
         AddCapsulePrimitives(out, {0, -1}, {0, 1}, 0.3f);
       },
       false},
      {"segment",
       [](auto& out) {
         AddSegmentPrimitive(out, {-1, 0}, {2, 0.5f});
       },
       false},
      {"nothing", [](auto&) {}, false},
  };
  return shapes;
}

// Compares with == on purpose: a tolerance would hide the rounding differences this test exists to
// catch.
bool SameBox(const GridBox& a, const b2AABB& b) {
  return a.minX == b.lowerBound.x && a.minY == b.lowerBound.y && a.maxX == b.upperBound.x && a.maxY == b.upperBound.y;
}

// Placing a kept box must give exactly what bounding the primitives gives, or moving a shape
// could change which pairs the grid offers compared with placing it afresh.
TEST(TurnedBounds, MovedBoxIsBitForBitTheBoundsOfThePlacedShape) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> angle(0, 360), near(-10, 10), far(-5000, 5000);
  for (const ShapeCase& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    std::vector<ShapePrimitive> primitives;
    shape.build(primitives);
    for (int turn = 0; turn < 40; ++turn) {
      // The first four turns are 0, 90, 180 and 270 degrees, where box corners nearly tie for the
      // extremes; the rest are random.
      float degrees = turn < 4 ? 90.f * static_cast<float>(turn) : angle(rng);
      Pose2D rotation{0, 0, std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
      TurnedBounds kept = TurnedBoundsOf(primitives, rotation);
      // Without this check a shape wrongly reported as not kept would skip every comparison below
      // unnoticed.
      ASSERT_EQ(kept.kept(), shape.kept);
      if (!kept.kept()) {
        EXPECT_TRUE(kept.At({1, 2}).empty());
        continue;
      }
      for (int move = 0; move < 50; ++move) {
        // Odd moves stay near the origin, even ones go far out, where adding the position rounds
        // away low bits: near 5000 neighbouring floats are about 0.0005 apart.
        Vector2 p = move % 2 ? Vector2{near(rng), near(rng)} : Vector2{far(rng), far(rng)};
        if (move == 0) p = {};
        Pose2D pose{p.x, p.y, rotation.c, rotation.s};
        ASSERT_TRUE(SameBox(kept.At(p), ShapeBounds({primitives, ToB2(pose)})))
            << "at " << p.x << ", " << p.y << " turned " << degrees;
      }
    }
  }
}

}  // namespace
}  // namespace engine
