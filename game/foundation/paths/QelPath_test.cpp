/*
 * Pins down the point layout and sampling of a drawn cubic path by building small paths and
 * checking exact coordinates. Anchors sit at indices divisible by three, with two controls between
 * neighbouring anchors, so an open path of n segments has 3n + 1 points and a closed one 3n. The
 * editing tests start from the default four points and check what each edit inserts, removes or
 * drags along. The sampling tests then read points off the curve, by distance or by curve
 * parameter, and the last test checks the Bezier formulas by themselves.
 */
#include "game/foundation/paths/QelPath.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "game/foundation/paths/QelBezier.h"

namespace {

using engine::Vector2;
using engine::testing::Near;
using Qel::Paths::Path;

TEST(QelPath, NewPathIsOneSegmentAroundItsCentre) {
  const Path path({0, 0});
  // The first and last points are anchors one unit left and right of the centre; the two between
  // are their controls, bent to opposite sides.
  EXPECT_EQ(path.points, (std::vector<Vector2>{{-1, 0}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {1, 0}}));
  EXPECT_EQ(path.NumSegments(), 1);
  EXPECT_EQ(Path({2, 3}).points.front(), (Vector2{1, 3}));
}

TEST(QelPath, ClosingAddsTheReturnControlsAndOpeningTakesThemAway) {
  Path path({0, 0});
  path.SetIsClosed(true);
  ASSERT_EQ(path.NumPoints(), 6);
  EXPECT_EQ(path.NumSegments(), 2);
  // Twice the anchor less its control: 2 * (1, 0) - (0.5, -0.5) = (1.5, 0.5).
  EXPECT_EQ(path[4], (Vector2{1.5f, 0.5f}));    // mirrors the last control through the last anchor
  EXPECT_EQ(path[5], (Vector2{-1.5f, -0.5f}));  // mirrors the first control through the first anchor
  // The closing segment has no end anchor of its own and wraps round to point 0.
  EXPECT_EQ(path.GetPointsInSegment(1)[3], path[0]);
  // Closing a closed path must not append a second pair of controls.
  path.SetIsClosed(true);
  EXPECT_EQ(path.NumPoints(), 6);
  path.SetIsClosed(false);
  EXPECT_EQ(path.points, Path({0, 0}).points);
}

TEST(QelPath, SegmentsAreAddedSplitAndDeleted) {
  Path path({0, 0});
  path.DeleteSegment(0);  // one segment: nothing changes
  EXPECT_EQ(path.NumPoints(), 4);

  path.AddSegment({3, 0});
  ASSERT_EQ(path.NumPoints(), 7);
  EXPECT_EQ(path[4], (Vector2{1.5f, 0.5f}));
  // The new anchor's control lies halfway between the mirrored control (1.5, 0.5) and the new
  // anchor (3, 0).
  EXPECT_EQ(path[5], (Vector2{2.25f, 0.25f}));
  EXPECT_EQ(path[6], (Vector2{3, 0}));

  // A split inserts an anchor with a control on each side, so 7 points become 10 and the new
  // anchor lands at index 3.
  path.SplitSegment({0, 2}, 0);
  ASSERT_EQ(path.NumPoints(), 10);
  EXPECT_EQ(path[3], (Vector2{0, 2}));
  EXPECT_EQ(path.NumSegments(), 3);

  // The argument is the index of an anchor, not of a segment. Its two controls go with it, so the
  // old anchor (1, 0) slides back from index 6 to 3.
  path.DeleteSegment(3);
  EXPECT_EQ(path.NumPoints(), 7);
  EXPECT_EQ(path[3], (Vector2{1, 0}));
  path.DeleteSegment(6);  // the last anchor of an open path
  EXPECT_EQ(path.points, Path({0, 0}).points);
}

TEST(QelPath, MovingAnAnchorCarriesItsControls) {
  Path path({0, 0});
  path.MovePoint(3, {1, 1});
  EXPECT_EQ(path[3], (Vector2{1, 1}));
  // The anchor moved by (0, 1), and its control gets the same shift from (0.5, -0.5).
  EXPECT_EQ(path[2], (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(path[0], (Vector2{-1, 0}));
}

TEST(QelPath, MovingAControlLinesItsTwinUpAcrossTheAnchor) {
  Path path({0, 0});
  path.AddSegment({3, 0});
  // Only the direction is mirrored: the twin keeps its own distance of about 0.71, although the
  // dragged control ends up 1 away from the anchor.
  const float twinDistance = (path[4] - path[3]).magnitude();
  path.MovePoint(2, {1, -1});  // straight below the anchor (1, 0)
  EXPECT_TRUE(Near(path[4], Vector2{1, twinDistance}, 1e-4f));
}

TEST(QelPath, AutomaticControlsCannotBeMovedByHand) {
  Path path({0, 0});
  path.AddSegment({3, 0});
  path.SetAutoSetControlPoints(true);
  const std::vector<Vector2> before = path.points;
  // Index 2 is a control, so the move is ignored while the controls are computed from the anchors.
  path.MovePoint(2, {5, 5});
  EXPECT_EQ(path.points, before);
  path.MovePoint(3, {1, 2});  // an anchor: the controls follow
  EXPECT_EQ(path[3], (Vector2{1, 2}));
  EXPECT_NE(path[2], before[2]);
  EXPECT_NE(path[4], before[4]);
}

TEST(QelPath, AutomaticControlsOfAStraightLineLieOnIt) {
  Path path({0, 0});
  path.AddSegment({3, 0});
  path.SetAutoSetControlPoints(true);
  for (const Vector2& p : path.points) EXPECT_NEAR(p.y, 0, 1e-5f);
  // The anchors are at x = -1, 1 and 3. Each control of the middle one sits half the distance to
  // the neighbour away, at 1 - 1 = 0 and 1 + 1 = 2.
  EXPECT_TRUE(Near(path[2], Vector2{0, 0}, 1e-4f));
  EXPECT_TRUE(Near(path[4], Vector2{2, 0}, 1e-4f));
}

TEST(QelPath, FlipsAndMovesEveryPoint) {
  Path path({1, 2});
  path.FlipX();
  EXPECT_EQ(path[0], (Vector2{0, 2}));
  path.FlipY();
  EXPECT_EQ(path[0], (Vector2{0, -2}));
  // The argument is an offset added to the points, not a new position: (0, -2) + (1, 1) = (1, -1).
  path.UpdatePoints({1, 1});
  EXPECT_EQ(path[0], (Vector2{1, -1}));
}

TEST(QelPath, EvenlySpacedPointsAlongAStraightPath) {
  Path path({0, 0});
  path.SetAutoSetControlPoints(true);  // the controls of one straight segment lie on it
  const std::vector<Vector2> spaced = path.GetListSpacedPoints(0.5f, 1);
  ASSERT_GE(spaced.size(), 5u);
  EXPECT_TRUE(Near(spaced[0], Vector2{-1, 0}, 1e-4f));
  // The bound leaves out the last two gaps: the one up to the final anchor may be shorter than the
  // spacing, and the one between the two copies of that anchor is zero.
  for (std::size_t i = 1; i + 2 < spaced.size(); ++i)
    EXPECT_NEAR(Vector2::Distance(spaced[i - 1], spaced[i]), 0.5f, 1e-3f) << i;
  // An open path ends with its last anchor twice.
  EXPECT_EQ(spaced[spaced.size() - 1], (Vector2{1, 0}));
  EXPECT_EQ(spaced[spaced.size() - 2], (Vector2{1, 0}));
}

TEST(QelPath, RacingPointsStepTheCurveParameter) {
  const Path path({0, 0});
  const std::vector<Vector2> racing = path.CalculatePointsTypeRacing(1);
  const std::array<Vector2, 4> p = path.GetPointsInSegment(0);
  // Chord 2 plus half the control polygon's 2.83 is 3.41: ceil(34.1) = 35 steps per unit of resolution.
  ASSERT_GE(racing.size(), 37u);
  // The 37 points are the start, the 35 steps and the last anchor once more; step 35 has already
  // reached parameter 1, which is why index 35 is near the anchor too.
  EXPECT_EQ(racing.front(), p[0]);
  EXPECT_TRUE(Near(racing[1], Qel::Paths::Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], 1.f / 35), 1e-4f));
  EXPECT_TRUE(Near(racing[35], p[3], 1e-4f));
  EXPECT_EQ(racing.back(), p[3]);
  EXPECT_EQ(path.GetListRacingPoints(1).size(), racing.size() + 1);
}

TEST(QelPath, SamplingEndsForEverySpacingAndResolution) {
  const Path path({0, 0});
  // None of these spacings can advance along the curve, so just the two anchors come back instead
  // of a loop that never ends.
  for (float spacing : {0.f, -1.f, std::nanf("")}) {
    const std::vector<Vector2> spaced = path.CalculatePoints(spacing, 1);
    EXPECT_EQ(spaced, (std::vector<Vector2>{{-1, 0}, {1, 0}})) << spacing;
  }
  for (float resolution : {0.f, -3.f, std::nanf("")}) {
    EXPECT_FALSE(path.CalculatePoints(0.5f, resolution).empty()) << resolution;
    EXPECT_FALSE(path.CalculatePointsTypeRacing(resolution).empty()) << resolution;
  }
}

TEST(QelBezier, EvaluatesWithAClampedParameter) {
  using Qel::Paths::Bezier;
  const Vector2 a{0, 0}, b{1, 2}, c{2, 0}, d{3, 3};
  // At one half the weights are 1/4, 1/2, 1/4, giving (0.5 + 0.5, 1 + 0) = (1, 1).
  EXPECT_TRUE(Near(Bezier::EvaluateQuadratic(a, b, c, 0.5f), Vector2{1, 1}, 1e-4f));
  EXPECT_TRUE(Near(Bezier::EvaluateCubic(a, b, c, d, 0), a, 1e-4f));
  EXPECT_TRUE(Near(Bezier::EvaluateCubic(a, b, c, d, 1), d, 1e-4f));
  // A parameter past 1 is clamped to the end point rather than extrapolated beyond it.
  EXPECT_TRUE(Near(Bezier::EvaluateCubic(a, b, c, d, 1.7f), d, 1e-4f));
  // The weights are 1/8, 3/8, 3/8, 1/8: y = 3/8 * 2 + 1/8 * 3 = 1.125.
  EXPECT_TRUE(Near(Bezier::EvaluateCubic(a, b, c, d, 0.5f), Vector2{1.5f, 1.125f}, 1e-4f));
}

}  // namespace
