/*
 * Checks the curve samplers against small hand-computed points, then PathCreator and PathPlacer on
 * a scene object. Each test that creates game objects sets up a HeadlessEngine first. Sampled
 * curve points are compared with a tolerance, while control points and path positions are compared
 * exactly.
 */
#include "game/foundation/paths/Bezier.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/foundation/paths/PathPlacer.h"

namespace {

using engine::Vector3;
using engine::testing::Near;

// The open path gains {0,0} - {1,0} = {-1,0} in front and {2,1} + {1,1} = {3,2} behind. The loop
// gains its next-to-last point {1,1} in front and its second point {1,0} behind.
TEST(Bezier, ControlPointsExtendTheEndsOrBorrowAcrossALoop) {
  EXPECT_EQ(Bezier::PathControlPointGenerator({{0, 0}, {1, 0}, {2, 1}}),
            (std::vector<Vector3>{{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}}));
  EXPECT_EQ(Bezier::PathControlPointGenerator({{0, 0}, {1, 0}, {1, 1}, {0, 0}}),
            (std::vector<Vector3>{{1, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 0}}));
}

TEST(Bezier, CatmullRomCurvePassesThroughEveryPoint) {
  const std::vector<Vector3> through = {{0, 0}, {1, 2}, {3, 1}, {4, 4}};
  const std::vector<Vector3> curve = Bezier::GetListPositionCurve(through, 0.5f);  // m = 8 steps
  ASSERT_EQ(curve.size(), 9u);
  EXPECT_TRUE(Near(curve.front(), through.front(), 1e-4f));
  EXPECT_TRUE(Near(curve.back(), through.back(), 1e-4f));
  const std::vector<Vector3> control = Bezier::PathControlPointGenerator(through);
  // Four points make three sections, so t = 1/3 and 2/3 fall on the second and third point.
  EXPECT_TRUE(Near(Bezier::Interp(control, 1.f / 3), through[1], 1e-4f));
  EXPECT_TRUE(Near(Bezier::Interp(control, 2.f / 3), through[2], 1e-4f));
}

TEST(Bezier, BernsteinCurveOfAllPoints) {
  engine::testing::HeadlessEngine run;
  std::vector<engine::Transform*> flags;
  for (Vector3 at : {Vector3{0, 0}, Vector3{1, 2}, Vector3{2, 0}}) {
    engine::GameObject& flag = engine::GameObject::Create("Flag");
    flag.transform().SetPosition(at);
    flags.push_back(&flag.transform());
  }
  const std::vector<Vector3> curve = Bezier::GetListPointCurve2(flags, 0.25f);
  ASSERT_EQ(curve.size(), 4u);  // s = 0, 0.25, 0.5, 0.75
  EXPECT_TRUE(Near(curve[0], {0, 0}, 1e-4f));
  // At s = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 =
  // 1.
  EXPECT_TRUE(Near(curve[2], {1, 1}, 1e-4f));
  EXPECT_TRUE(Near(Bezier::GetListPointCurve(flags, 1).back(), {2, 0}, 1e-4f));

  const auto roads = Bezier::GetArrayListPointCurve(flags, 1, 3, 0.2f);
  ASSERT_EQ(roads.size(), 3u);
  for (const auto& road : roads) {
    ASSERT_FALSE(road.empty());
    // A road starts at its moved first flag, at most 0.2 from the origin on each axis; the extra
    // 0.0001 leaves room for rounding.
    EXPECT_NEAR(road.front().x, 0, 0.2001f);
    EXPECT_NEAR(road.front().y, 0, 0.2001f);
  }
}

TEST(Bezier, StepsThatCannotSampleGiveNoPoints) {
  const std::vector<Vector3> through = {{0, 0}, {1, 2}, {3, 1}};
  // Zero, the negative step and NaN fail the first check, 4 gives floor(0.25 * 3) = 0 steps, and
  // 1e-9 asks for about 3e9, above kMaxSamples.
  for (float jump : {0.f, -0.5f, std::nanf(""), 4.f, 1e-9f})
    EXPECT_TRUE(Bezier::GetListPositionCurve(through, jump).empty()) << jump;
  EXPECT_TRUE(Bezier::GetListPositionCurve({{1, 1}}, 0.5f).empty());
  EXPECT_TRUE(Bezier::GetListPointCurve2({}, 0.5f).empty());
  engine::testing::HeadlessEngine run;
  engine::GameObject& flag = engine::GameObject::Create("Flag");
  for (float jump : {0.f, -1.f, 1e-9f}) EXPECT_TRUE(Bezier::GetListPointCurve2({&flag.transform()}, jump).empty());
}

TEST(PathCreator, PathFollowsTheComponent) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& owner = engine::GameObject::Create("Path");
  owner.transform().SetPosition({2, 1, 0});
  PathCreator& creator = owner.AddComponent<PathCreator>();
  creator.CreatePath();
  EXPECT_EQ(creator.center, (engine::Vector2{2, 1}));
  // The first anchor lies one unit left of the centre. The move by {3,-2} below then takes it from
  // {1,1} to {4,-1}.
  EXPECT_EQ(creator.path[0], (engine::Vector2{1, 1}));
  owner.transform().SetPosition({5, -1, 0});
  creator.UpdatePoints();
  EXPECT_EQ(creator.path[0], (engine::Vector2{4, -1}));
  EXPECT_EQ(creator.center, (engine::Vector2{5, -1}));

  PathPlacer& placer = owner.AddComponent<PathPlacer>();
  placer.OnDrawGizmos();
  EXPECT_TRUE(placer.points.empty());
  placer.showGizmos = true;
  placer.OnDrawGizmos();
  // The 1 matches the placer's default resolution and selects the overload that samples by curve
  // parameter.
  EXPECT_EQ(placer.points, creator.path.CalculateEvenlySpacedPoints(1));
}

}  // namespace
