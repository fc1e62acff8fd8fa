/*
 * Checks the plane geometry helpers against small cases worked out by hand. Float results go
 * through Near with a tolerance, while grid paths, side tests and log lines are compared exactly.
 * The grid tests share a fixture holding one set of cells; the others build their own input. Where
 * a helper reports trouble through the log, a LogCapture is created before the call and its whole
 * list of texts is compared, so an extra line fails the test too.
 */
#include "game/foundation/helpers/GetPosPlugin.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathTesting_test.h"
#include "game/foundation/debug/LogCapture_test.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;
using foundation::testing::LogCapture;

TEST(GetPosPluginLines, PointBeyondBOnTheRayFromA) {
  // A to B has length 5 and direction (0.6, 0.8), so two units past B is (3 + 1.2, 4 + 1.6).
  EXPECT_TRUE(Near(GetPosPlugin::GetPosOutAB({0, 0}, {3, 4}, 2), {4.2f, 5.6f}, 1e-4f));
  // Equal points give no direction; the answer is then the origin, not B.
  EXPECT_TRUE(Near(GetPosPlugin::GetPosOutAB({1, 1}, {1, 1}, 2), {0, 0}, 1e-4f));
}

TEST(GetPosPluginLines, PointOnLineByXOrY) {
  struct Case {
    TypeXY type;
    float f;
    Vector2 a, b, expected;
  };
  // The second case is the line y = 2x + 1, where y = 3 gives x = 1.
  const Case cases[] = {
      {TypeXY::X, 2, {0, 0}, {1, 1}, {2, 2}},  // sloped, by x
      {TypeXY::Y, 3, {0, 1}, {1, 3}, {1, 3}},  // sloped, by y
      {TypeXY::Y, 5, {2, 0}, {2, 4}, {2, 5}},  // vertical, by y
      {TypeXY::X, 5, {2, 0}, {2, 4}, {0, 0}},  // vertical, by x: no single point
      {TypeXY::Y, 5, {0, 1}, {4, 1}, {0, 0}},  // horizontal, by y: no single point
      {TypeXY::X, 7, {0, 1}, {4, 1}, {7, 1}},  // horizontal, by x
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(GetPosPlugin::GetPosInLineAB(c.type, c.f, c.a, c.b), c.expected, 1e-4f));
}

TEST(GetPosPluginLines, SidesAndTriangles) {
  // Straight within the tolerance: |s| = 0.009.
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 0.009f}), 0);
  // The first point counts as on the line, which makes the result 0 although the second is far off
  // it.
  EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {2, 0.009f}, {2, 5}), 0);
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 1}), 1);
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, -1}), -1);
  EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {2, 1}, {5, 3}), 1);
  EXPECT_EQ(GetPosPlugin::PointsSameSide({0, 0}, {1, 0}, {2, 1}, {5, -3}), -1);

  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({2, 0}, {0, 0}, {4, 0}, {0, 4}));  // on an edge
  // The long edge is x + y = 4, and this point has a sum of 6.
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({3, 3}, {0, 0}, {4, 0}, {0, 4}));
}

TEST(GetPosPluginLines, IntersectionInEveryForm) {
  Vector2 a1{0, 1}, b1{2, 1}, a2{1, 0}, b2{1, 2};
  // By the LineAB formula l1 is (0, 2, -2), meaning y = 1, and l2 is (-2, 0, 2), meaning x = 1.
  LineAB l1 = GetPosPlugin::Line(a1, b1), l2 = GetPosPlugin::Line(a2, b2);
  EXPECT_TRUE(Near(GetPosPlugin::GetPosIntersect(a1, b1, a2, b2), {1, 1}, 1e-4f));
  EXPECT_TRUE(Near(GetPosPlugin::GetPosIntersect(l1.a, l1.b, l1.c, l2.a, l2.b, l2.c), {1, 1}, 1e-4f));
  EXPECT_TRUE(Near(GetPosPlugin::GetPosIntersect(l1, l2), {1, 1}, 1e-4f));
  EXPECT_EQ(GetPosPlugin::GetPosIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}), GetPosPlugin::pNull);

  EXPECT_TRUE(GetPosPlugin::IsIntersect(a1, b1, a2, b2));
  EXPECT_TRUE(GetPosPlugin::IsIntersect(l1, l2));
  EXPECT_TRUE(GetPosPlugin::IsIntersect({0, 0}, {1, 0}, {1, 0}, {1, 1}));  // touching
  // The infinite lines cross at (2, 0), but the first segment ends at x = 1, so the segments do
  // not meet.
  EXPECT_FALSE(GetPosPlugin::IsIntersect({0, 0}, {1, 0}, {2, -1}, {2, 1}));
}

TEST(GetPosPluginLines, DistanceToALineAndTheDegenerateLine) {
  EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({0, 3}, {-1, 0}, {1, 0}), 3);
  LogCapture log;
  // Equal points make a and b both 0, leaving no normal to measure along; the large number stands
  // in for a distance.
  EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({0, 3}, {1, 1}, {1, 1}), 100000);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"Phuong trinh duong thang truyen vao co van de tra ve 100000"});
}

class GetPosPluginGrid : public ::testing::Test {
 protected:
  // An L-shaped corridor with a single route from end to end, so the expected paths do not depend
  // on the order in which neighbours are tried.
  std::vector<Vector3> cells{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
};

TEST_F(GetPosPluginGrid, ShortestPathLeavesOutTheStart) {
  EXPECT_EQ(GetPosPlugin::BFS(cells, {0, 0, 0}, {2, 1, 0}), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
}

TEST_F(GetPosPluginGrid, UnreachableGoalGivesAnEmptyPathAndALogLine) {
  LogCapture log;
  EXPECT_TRUE(GetPosPlugin::BFS(cells, {0, 0, 0}, {5, 5, 0}).empty());
  EXPECT_EQ(log.texts(), std::vector<std::string>{"Khong tim thay duong di"});
}

TEST_F(GetPosPluginGrid, StartEqualToGoalGoesToTheFirstNeighbourAndBack) {
  // The start is not treated as already reached, so asking for it costs two steps instead of
  // giving an empty path.
  EXPECT_EQ(GetPosPlugin::BFS(cells, {0, 0, 0}, {0, 0, 0}), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 0}}));
}

TEST_F(GetPosPluginGrid, ReachableCellsInTheOrderFound) {
  // The start comes after its first neighbour, reached back from it.
  EXPECT_EQ(GetPosPlugin::BFS(cells, {0, 0, 0}), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
}

TEST(GetPosPluginBezier, BinomialsAndEnds) {
  EXPECT_EQ(GetPosPlugin::Factorial(0), 1);
  // The largest factorial a 32-bit int holds: 13! is 6227020800, above the limit of 2147483647.
  EXPECT_EQ(GetPosPlugin::Factorial(12), 479001600);
  EXPECT_EQ(GetPosPlugin::C(12, 5), 792);
  std::vector<Vector3> controls{{0, 0, 0}, {4, 8, 0}, {8, 0, 0}};
  EXPECT_TRUE(Near(std::vector<Vector3>{GetPosPlugin::B(0, controls), GetPosPlugin::B(1, controls)},
                   {{0, 0, 0}, {8, 0, 0}}, 1e-4f));
  // Degree 3 over P0, P0, P1, P2 at t = 0.5: (P0 + 3 P0 + 3 P1 + P2) / 8.
  EXPECT_TRUE(Near(std::vector<Vector3>{GetPosPlugin::B(0.5f, controls)}, {{2.5f, 3, 0}}, 1e-4f));
}

TEST(GetPosPluginBezier, RawSamplesRepeatTheEndWhenTheStepLandsOnOne) {
  // A step of 0.5 is exact in float, so t hits 1 inside the sampling and the closing t = 1 adds
  // the same point again: four points, the last two equal.
  std::vector<Vector3> line{{0, 0, 0}, {2, 0, 0}};
  // Two points make a quadratic over P0, P0, P1: B(0.5) = P1 / 4.
  EXPECT_TRUE(Near(GetPosPlugin::GetLisPosBezier(line, 0.5f), {{0, 0, 0}, {0.5f, 0, 0}, {2, 0, 0}, {2, 0, 0}}, 1e-4f));
  // After t = 0 the next t is 1.5, already past 1, so the closing end point is the only other
  // sample.
  EXPECT_TRUE(Near(GetPosPlugin::GetLisPosBezier(line, 1.5f), {{0, 0, 0}, {2, 0, 0}}, 1e-4f));
}

TEST(GetPosPluginBezier, StepsThatCannotAdvanceGiveOnlyTheEnds) {
  std::vector<Vector3> line{{0, 0, 0}, {2, 0, 0}};
  for (float step : {0.f, -0.1f})
    EXPECT_TRUE(Near(GetPosPlugin::GetLisPosBezier(line, step), {{0, 0, 0}, {2, 0, 0}}, 1e-4f));
}

TEST(GetPosPluginResample, EvenSpacingWithoutTheUnreachedEnd) {
  std::vector<Vector3> out;
  // The next point after 0.9 would be at 1.2, past the end, so the path stops short of (1, 0, 0).
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, out, 0.3f, false);
  EXPECT_TRUE(Near(out, {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {0.9f, 0, 0}}, 1e-4f));
}

TEST(GetPosPluginResample, RacingCutsEverySegmentIntoEqualLengths) {
  std::vector<Vector3> out;
  // In racing mode the spacing works as a fraction of each segment: 0.5 of length 4 gives steps of
  // 2, and 0.5 of length 1 gives steps of 0.5.
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}}, out, 0.5f,
                                                     true);
  EXPECT_TRUE(Near(out, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0.5f, 0}, {4, 1, 0}}, 1e-4f));
}

TEST(GetPosPluginResample, HeadingsKeepTheLastSlantOverAxisAlignedRuns) {
  std::vector<Vector3> out;
  // Both lists are reused across the cases without clearing, so the test also needs each call to
  // replace old contents: zeros left from the first case would fail the second.
  std::vector<float> angles;
  struct Case {
    std::vector<Vector3> path;
    float spacing;
    float heading;
  };
  // In the first case the upward run would measure 90 by itself, yet the heading stays 0. In the
  // second, atan(3 / 4) is about 36.87 degrees.
  const Case cases[] = {
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.5f, 0.f},  // right, then straight up: stays 0
      {{{0, 0, 0}, {4, 3, 0}}, 1.f, 36.869898f},       // every point faces along the slant
      {{{0, 0, 0}, {1, 1, 0}, {1, 2, 0}}, 5.f, 45.f},  // landing on an end measures 0: repeated
  };
  for (const Case& c : cases) {
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(c.path, out, angles, c.spacing, false);
    // The loop below would pass on an empty list of angles, so the count is checked first.
    ASSERT_EQ(angles.size(), out.size());
    for (float a : angles) EXPECT_NEAR(a, c.heading, 1e-3f);
  }
}

TEST(GetPosPluginResample, SpacingsThatMakeNoProgressStillEnd) {
  std::vector<Vector3> out;
  std::vector<float> angles;
  std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  for (float spacing : {0.f, -0.5f}) {
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(path, out, angles, spacing, false);
    // The starting point is kept even when no step can follow it, and it still gets a heading.
    EXPECT_TRUE(Near(out, {{0, 0, 0}}, 1e-4f));
    EXPECT_EQ(angles.size(), 1u);
  }
  // Racing over a point that repeats the previous x and y off the plane: the zero-length
  // segment is passed and the next one sampled as usual.
  std::vector<Vector3> repeated{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {2, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(repeated, out, 0.5f, true);
  EXPECT_TRUE(Near(out, {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}}, 1e-4f));
  // A spacing far below what float positions can resolve.
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::vector<Vector3>{{1000, 0, 0}, {1001, 0, 0}}, out, 1e-9f,
                                                     false);
  // Floats near 1000 lie about 0.00006 apart, so 1000 + 1e-9 rounds back to 1000 and the walk ends
  // at its start.
  EXPECT_TRUE(Near(out, {{1000, 0, 0}}, 1e-4f));
}

TEST(GetPosPluginResample, BezierFormStepsAlongTheCurveAtTheSpacing) {
  std::vector<Vector3> out;
  const float spacing = 0.02f;
  GetPosPlugin::GetLisPosBezier(std::vector<Vector3>{{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, out, spacing, false);
  // The straight line between the ends is already about 7.07 long, over 350 steps of 0.02; 100 is
  // a loose floor that catches sampling that stops early.
  ASSERT_GT(out.size(), 100u);
  // The distance is measured straight, so a step that goes round a bend comes out shorter than the
  // spacing; hence an upper bound and not equality.
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(Vector3::Distance(out[i - 1], out[i]), spacing + 1e-5f);
  EXPECT_LT(Vector3::Distance(out.back(), {5, 5, 0}), spacing);
}

TEST(GetPosPluginCatmullRom, ExtraEndPointsOpenAndClosed) {
  std::vector<Vector3> open{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  // Each extra point mirrors the neighbour through the end: (0, 0) - (1, 0) gives (-1, 0), and (2,
  // 1) + (1, 1) gives (3, 2).
  EXPECT_EQ(GetPosPlugin::PathControlPointGenerator(open),
            (std::vector<Vector3>{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 0}}));
  std::vector<Vector3> closed{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
  // First and last points coincide, so the extras come from across the seam: the last but one goes
  // in front and the second goes behind.
  std::vector<Vector3> ext = GetPosPlugin::PathControlPointGenerator(closed);
  EXPECT_EQ(ext.front(), (Vector3{1, 1, 0}));
  EXPECT_EQ(ext.back(), (Vector3{1, 0, 0}));
}

TEST(GetPosPluginCatmullRom, SamplesPassThroughThePathPoints) {
  std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  std::vector<Vector3> samples = GetPosPlugin::GetLisPosTypeRoadMapDefense(path);
  // 54 steps plus the starting sample. The middle path point sits at half the range, which is
  // sample 27.
  ASSERT_EQ(samples.size(), 3u * 18 + 1);
  EXPECT_TRUE(Near(std::vector<Vector3>{samples.front(), samples[27], samples.back()}, path, 1e-4f));
}

}  // namespace
