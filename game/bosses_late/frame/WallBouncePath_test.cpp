/*
 * Checks the bounce path against hand-worked points for slanted, flat and vertical shots, then its
 * length for a larger budget.
 */
#include "game/bosses_late/frame/WallBouncePath.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"

namespace {

using engine::Vector3;

TEST(WallBouncePathTest, BouncesOffTheSideWallsAndTheTopAndBottomUpToItsBudget) {
  struct Case {
    const char* name;
    Vector3 start;
    float angle;
    int budget;
    // The expected points repeat the start's z, since the path is flat and carries it along.
    std::vector<Vector3> points;
  } const cases[] = {
      {"up and right: side, top, side", {0, 0, 7}, 45, 3, {{0, 0, 7}, {5.4f, 5.4f, 7}, {1.2f, 9.6f, 7}, {-5.4f, 3, 7}}},
      {"straight down: the bottom, then back up to the top",
       {1, 2, 0},
       -90,
       2,
       {{1, 2, 0}, {1, -9.6f, 0}, {1, 9.6f, 0}}},
      {"no budget: the start alone", {0, 0, 0}, 30, 0, {{0, 0, 0}}},
      {"flat: from side wall to side wall", {0, 0, 2}, 0, 3, {{0, 0, 2}, {5.4f, 0, 2}, {-5.4f, 0, 2}, {5.4f, 0, 2}}},
      {"straight up: between the end walls", {0, 0, 0}, 90, 2, {{0, 0, 0}, {0, 9.6f, 0}, {0, -9.6f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(engine::testing::Near(WallBouncePath(c.start, c.angle, c.budget), c.points, 1e-3f));
  }
  // The start plus ten bounces makes 11 points; fewer would mean that the loop broke off without
  // finding a wall.
  EXPECT_EQ(WallBouncePath({0, 0, 0}, 45, 10).size(), 11u);  // every bounce finds a wall
}

}  // namespace
