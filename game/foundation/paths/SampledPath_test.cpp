/*
 * Checks lookups by distance on an L-shaped path whose positions are easy to work out by hand,
 * then on a path sampled from a drawn curve. The table of cases covers distances inside, before
 * and beyond the path for the three end rules. The other tests cover when the end callback fires
 * and what an empty path answers.
 */
#include "game/foundation/paths/SampledPath.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "game/foundation/paths/QelPath.h"

namespace {

using engine::Vector2;
using engine::testing::Near;

// An L of length 4: 3 to the right, then 1 up.
SampledPath LPath() { return SampledPath({{0, 0}, {3, 0}, {3, 1}}); }

TEST(SampledPath, ReadsThePointAtADistanceByTheEndRule) {
  struct Case {
    float distance;
    EndOfPathInstruction end;
    Vector2 expected;
  };
  // With a length of 4, Loop takes 5 to 1 and -1 to 3, which is the corner. Reverse walks back
  // from the end: 5 becomes 4 - 1 = 3, and 7.5 becomes 8 - 7.5 = 0.5. Stop clamps on both sides.
  const Case cases[] = {
      {1.5f, EndOfPathInstruction::Stop, {1.5f, 0}}, {3.5f, EndOfPathInstruction::Stop, {3, 0.5f}},
      {9, EndOfPathInstruction::Stop, {3, 1}},       {-2, EndOfPathInstruction::Stop, {0, 0}},
      {5, EndOfPathInstruction::Loop, {1, 0}},       {-1, EndOfPathInstruction::Loop, {3, 0}},
      {5, EndOfPathInstruction::Reverse, {3, 0}},    {7.5f, EndOfPathInstruction::Reverse, {0.5f, 0}},
  };
  const SampledPath path = LPath();
  EXPECT_FLOAT_EQ(path.length(), 4);
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(path.GetPointAtDistance(c.distance, c.end), c.expected, 1e-4))
        << "distance " << c.distance << " rule " << static_cast<int>(c.end);
  }
}

TEST(SampledPath, CallsTheEndCallbackOnlyWhenStoppedAtItsEnd) {
  SampledPath path = LPath();
  int ends = 0;
  path.SetEndCallback([&ends] { ++ends; });
  path.GetPointAtDistance(3.9f, EndOfPathInstruction::Stop);
  path.GetPointAtDistance(7, EndOfPathInstruction::Loop);
  // Two full lengths under Reverse lead back to the start; passing the end on the way does not
  // count as stopping there.
  path.GetPointAtDistance(8, EndOfPathInstruction::Reverse);
  EXPECT_EQ(ends, 0);
  // Exactly the length already counts as the end, and the next read calls again, so two reads give
  // two calls.
  path.GetPointAtDistance(4, EndOfPathInstruction::Stop);
  path.GetPointAtDistance(6, EndOfPathInstruction::Stop);
  EXPECT_EQ(ends, 2);
}

TEST(SampledPath, SamplesADrawnPathEvenlyFromItsStartToItsEnd) {
  const Qel::Paths::Path drawn({0, 0});  // one segment from (-1, 0) to (1, 0)
  const SampledPath path = SampledPath::Of(drawn, 0.1f);
  EXPECT_TRUE(Near(path.GetPointAtDistance(0, EndOfPathInstruction::Stop), Vector2{-1, 0}, 1e-4));
  EXPECT_TRUE(Near(path.GetPointAtDistance(path.length(), EndOfPathInstruction::Stop), Vector2{1, 0}, 1e-4));
  // The anchors are 2 apart, but the curve bends to both sides between them and is therefore
  // longer.
  EXPECT_GT(path.length(), 2);
  EXPECT_TRUE(SampledPath().empty());
  // An empty path answers the zero vector before any end rule is applied to its length of 0.
  EXPECT_EQ(SampledPath().GetPointAtDistance(1, EndOfPathInstruction::Loop), (Vector2{}));
}

}  // namespace
