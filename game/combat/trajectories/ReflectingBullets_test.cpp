// The bouncing kinds: the precomputed path off the walls, travelling it, the end of a path
// without walls, single contacts, and the straight kind's re-aiming outside the field.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/MathTesting_test.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/trajectories/Bullet_Reflex.h"
#include "game/combat/trajectories/Bullet_Reflex1.h"
#include "game/combat/trajectories/ReflexGeometry.h"
#include "game/combat/trajectories/TrajectoryTesting_test.h"

namespace {

using engine::testing::Near;
using namespace bullet_testing;
using special_testing::FireActive;

constexpr int kReflex1 = 80951, kReflex1NoWalls = 80952, kReflex = 80953;

class ReflectingBulletsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterTestBullet<Bullet_Reflex1>(kReflex1);
    // With no reflections allowed the path has no wall points, which is the case the straight
    // flight out is tested with.
    RegisterTestBullet<Bullet_Reflex1>(kReflex1NoWalls, [](Bullet_Reflex1& b) { b.maxReflexCount = 0; });
    RegisterTestBullet<Bullet_Reflex>(kReflex, [](Bullet_Reflex& b) {
      // Set so that the line-cast test can show that such a hit ends the bullet all the same.
      b.throughAll = true;
      b.fixedOnLinecast = true;
    });
  }
  // A bullet placed and turned but not fired, to read its path.
  Bullet_Reflex1& Placed(engine::Vector2 at, float rotation) {
    engine::GameObject* go = PoolingManager::GetObject(kReflex1);
    go->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
    go->transform().SetEulerAngles({0, 0, rotation});
    return *go->GetComponent<Bullet_Reflex1>();
  }
  static void ExpectPath(const std::vector<engine::Vector3>& path, const std::vector<engine::Vector2>& expected) {
    // The sizes must agree before the loop, which reads both lists with one index.
    ASSERT_EQ(path.size(), expected.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
      EXPECT_TRUE(Near<engine::Vector2>(path[i], expected[i], 1e-3f)) << i;
      EXPECT_FLOAT_EQ(path[i].z, GameLayer::layerBullet);
    }
  }
  BulletRun run;
  Calls calls;
};

TEST_F(ReflectingBulletsTest, APathBouncesOffTheSidesTheTopAndTheScreensBottom) {
  struct Case {
    const char* name;
    engine::Vector2 at;
    float rotation;
    std::vector<engine::Vector2> path;
  };
  // The walls lie at x ±5.4 and y ±9.6, and a path is its start plus up to five wall points. The
  // diagonal meets the right wall at (5.4, 5.4), has 4.2 left to the top and so arrives at x 1.2,
  // then drops 6.6 on its way to the left wall, to y 3. From there it crosses 10.8 to y -7.8 and
  // has 1.8 left to the bottom, at x 3.6. A level line at y 12 runs above the side walls and keeps
  // just its start.
  const Case cases[] = {
      {"diagonal", {0, 0}, 45, {{0, 0}, {5.4f, 5.4f}, {1.2f, 9.6f}, {-5.4f, 3}, {5.4f, -7.8f}, {3.6f, -9.6f}}},
      {"horizontal", {0, 2}, 0, {{0, 2}, {5.4f, 2}, {-5.4f, 2}, {5.4f, 2}, {-5.4f, 2}, {5.4f, 2}}},
      {"vertical", {1, 0}, 90, {{1, 0}, {1, 9.6f}, {1, -9.6f}, {1, 9.6f}, {1, -9.6f}, {1, 9.6f}}},
      {"level above the top: no wall", {0, 12}, 0, {{0, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bullet_Reflex1& bullet = Placed(c.at, c.rotation);
    ExpectPath(bullet.GetReflexPoints(), c.path);
  }
}

TEST_F(ReflectingBulletsTest, ABouncerTravelsItsPathRightAxisAlongEachLegThenLeavesStraight) {
  auto& bullet = FireActive<Bullet_Reflex1>(kReflex1, {0, 0}, 45, 10, calls);
  run.Frames(5);
  EXPECT_TRUE(Near<engine::Vector2>(bullet.transform().right(), {0.7071f, 0.7071f}, 1e-3f));
  // The first leg is about 7.6 units long and the second 5.9. At speed 10 the bullet has covered
  // about 10.8 units by now, so it is on the second leg, heading left and up.
  run.Seconds(1);  // past (5.4, 5.4), on the way to (1.2, 9.6)
  EXPECT_LT(bullet.transform().right().x, 0);
  EXPECT_GT(bullet.transform().right().y, 0);
  run.Seconds(5);  // about 47 units of path, then out past the bottom of its border
  EXPECT_FALSE(bullet.gameObject().activeSelf());
  // Leaving past the border returns this kind to the pool without calling the end callback.
  EXPECT_TRUE(calls.ends.empty());
}

TEST_F(ReflectingBulletsTest, ABouncerWithoutWallPointsFliesStraightOutInsteadOfStandingForEver) {
  auto& bullet = FireActive<Bullet_Reflex1>(kReflex1NoWalls, {0, 0}, 0, 10, calls);
  run.Frames(6);
  // Six frames of 1/60 s at speed 10 make 1 unit.
  EXPECT_NEAR(bullet.transform().position().x, 1, 1e-3f);
  // Another 15 units carry it well past the side, so it must have been pooled by then.
  run.Seconds(1.5f);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

TEST_F(ReflectingBulletsTest, ABouncerReportsOnlyItsFirstContact) {
  // The targets share one spot away from a bullet of speed 0, and no frame is run, so the two
  // direct calls below are the only contacts.
  engine::GameObject& a = run.Target({3, 3});
  engine::GameObject& b = run.Target({3, 3});
  auto& bullet = FireActive<Bullet_Reflex1>(kReflex1, {0, 0}, 45, 0, calls);
  bullet.OnTriggerEnter2D(*a.GetComponent<engine::Collider2D>());
  // Arrives after the first contact has already ended the bullet, as a second overlapping collider
  // could.
  bullet.OnTriggerEnter2D(*b.GetComponent<engine::Collider2D>());
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &a);
  EXPECT_EQ(EffectProbe::shown, 1);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

TEST_F(ReflectingBulletsTest, TheUpAxisRotationTowardAPointPointsTheUpAxisAtIt) {
  struct Case {
    engine::Vector2 to;
    float rotation;
  };
  // Left is +90 and right is -90, counter-clockwise from up. Straight down has no sideways part
  // and comes out as +180, not -180.
  for (Case c : {Case{{0, 1}, 0}, Case{{-1, 0}, 90}, Case{{1, 0}, -90}, Case{{0, -1}, 180}, Case{{1, 1}, -45}})
    EXPECT_NEAR(combat::UpAxisRotationToward({0, 0}, c.to), c.rotation, 1e-3f) << c.to.x << "," << c.to.y;
}

TEST_F(ReflectingBulletsTest, AStraightReflexCountsFramesOutsideTheFieldAndTurnsTowardItsPathPoint) {
  // At speed 0.1 one frame moves it less than 0.002 units, so it is still inside the field when
  // first checked.
  auto& reflex = run.Fire<Bullet_Reflex>(kReflex, {5.3f, 0}, 30, 0.1f, 5, calls);
  run.Frames(1);
  EXPECT_FALSE(reflex.IsOutScene());
  EXPECT_EQ(reflex.countReflex, 0);
  // Moved by hand to beyond the side, which makes the bullet count as outside without waiting for
  // it to fly there.
  reflex.transform().SetPosition({6, 0, GameLayer::layerBullet});
  reflex.transform().SetEulerAngles({0, 0, 30});
  // Its right axis (30 degrees) rises: the path's point is where it meets y = 9.6.
  const std::vector<engine::Vector3> path = reflex.GetReflexPoints();
  ASSERT_EQ(path.size(), 2u);
  // At 30 degrees a rise of 9.6 takes 9.6 times the square root of 3 sideways, about 16.6, so the
  // point is near x 22.6.
  EXPECT_NEAR(path[1].x, 6 + 9.6f * std::sqrt(3.f), 1e-3f);
  EXPECT_FLOAT_EQ(path[1].y, 9.6f);
  // Called directly so that the new velocity can be compared with the path read just before, while
  // the bullet has not moved.
  reflex.CheckReflex();
  const engine::Vector3 toward = (path[1] - path[0]).normalized();
  EXPECT_TRUE(Near<engine::Vector2>(reflex.velocityVector, toward, 1e-4f));
  run.Frames(3);
  // The direct CheckReflex call above adds nothing; the count comes from the three frames.
  EXPECT_EQ(reflex.countReflex, 3);  // once per frame it ends outside
}

TEST_F(ReflectingBulletsTest, AStraightReflexLineCastHitShowsTwoEffectsAndEndsEvenThroughAll) {
  // At speed 60 the bullet moves 1 unit a frame, while this strip is only 0.05 high. A step can
  // pass right over it, so the line cast is what has to find it.
  engine::GameObject& target = run.Target({0, 3}, {2, 0.05f});
  auto& reflex = run.Fire<Bullet_Reflex>(kReflex, {0, 0}, 0, 60, 5, calls);
  run.Seconds(0.2f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &target);
  EXPECT_EQ(EffectProbe::shown, 2);
  EXPECT_FALSE(reflex.gameObject().activeSelf());
}

}  // namespace
