#include "engine/core/MathTesting_test.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::Near;

// Every test that compares positions leans on this: a helper that passed everything would
// hide every fault those tests exist to catch.
TEST(NearVectors, EachComponentMustLieWithinTheTolerance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Vector3 actual, expected;
    bool near;
  };
  for (const Case& c :
       {Case{"equal", {1, 2, 3}, {1, 2, 3}, true}, Case{"on the tolerance", {1.5f, 2, 3}, {1, 2, 3}, true},
        Case{"x past it", {1.51f, 2, 3}, {1, 2, 3}, false}, Case{"y past it", {1, 1.49f, 3}, {1, 2, 3}, false},
        Case{"only z past it", {1, 2, 2.4f}, {1, 2, 3}, false}, Case{"a NaN", {nan, 2, 3}, {1, 2, 3}, false}}) {
    EXPECT_EQ(static_cast<bool>(Near(c.actual, c.expected, 0.5)), c.near) << c.what;
  }
  // As a Vector2 only x and y count.
  EXPECT_TRUE(Near<Vector2>(Vector3{1, 2, 9}, {1, 2}, 0.5));
}

TEST(NearVectors, AFailureShowsBothSidesAndTheFirstPointOff) {
  EXPECT_EQ(std::string(Near(Vector2{1, 2}, {1, 2.5f}, 0.25).message()), "(1, 2) is not within 0.25 of (1, 2.5)");
  const std::vector<Vector2> path{{0, 0}, {1, 0}, {2, 0}};
  EXPECT_TRUE(Near(path, {{0, 0}, {1, 0}, {2, 0.001f}}, 0.01));
  EXPECT_EQ(std::string(Near(path, {{0, 0}, {1, 1}, {2, 2}}, 0.01).message()),
            "point 1: (1, 0) is not within 0.01 of (1, 1)");
  EXPECT_EQ(std::string(Near(path, {{0, 0}}, 0.01).message()), "3 points where 1 were expected");
}

}  // namespace
}  // namespace engine
