// The hopping kinds: hop lengths and timing, the pairs, the target search and turning, the
// single counted contact and the end off screen.
#include <gtest/gtest.h>

#include "game/combat/area/AreaTesting_test.h"
#include "game/combat/trajectories/Bullet_Jump.h"
#include "game/combat/trajectories/Bullet_JumpCheckAuto.h"
#include "game/combat/trajectories/TrajectoryTesting_test.h"
#include "game/records/enemies/Enemy_Data_Balance.h"

namespace {

using namespace bullet_testing;
using namespace special_testing;

constexpr int kJump = 80931, kJumpShieldless = 80932, kJumpAuto = 80933;

class JumpingBulletsTest : public ::testing::Test {
 protected:
  // The pair's bullet id gets a recorder as its template, so the pairs a jump fires can be read
  // back as recorded angles, speeds and positions.
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterShotRecorder(Bullet_Jump::kPairBulletId);
    RegisterTestBullet<Bullet_Jump>(kJump);
    RegisterTestBullet<Bullet_Jump>(kJumpShieldless, [](Bullet_Jump& b) { b.igroneShieldCollider = true; });
    RegisterTestBullet<Bullet_JumpCheckAuto>(kJumpAuto);
  }
  // The shot list is static and outlives a test, so it is emptied before each one.
  void SetUp() override { ShotRecorder::shots.clear(); }
  engine::Vector3 At(const engine::Component& c) const { return c.transform().position(); }
  BulletRun run;
  Calls calls;
};

TEST_F(JumpingBulletsTest, AJumpHopsAlongItsRotationAndFiresItsPairJustAfterEachHop) {
  struct Case {
    float rotation;
    engine::Vector2 hopEnd;
  };
  for (Case c : {Case{0, {2.5f, 0}}, Case{90, {0, 2.5f}}}) {
    ShotRecorder::shots.clear();
    auto& jump = FireActive<Bullet_Jump>(kJump, {0, 0}, c.rotation, 0, calls);
    int frames = 0;
    // Stops on the first frame the hop reaches its end; the cap of 120 frames keeps a jump that
    // never arrives from hanging the test.
    while (engine::Vector2::Distance(At(jump), c.hopEnd) > 1e-4f && frames < 120) {
      run.Frames(1);
      ++frames;
    }
    EXPECT_GT(frames, 20) << "it brakes as it hops";
    EXPECT_LT(frames, 120);
    EXPECT_TRUE(ShotRecorder::shots.empty()) << "not when the hop ends";
    run.Frames(2);  // 0.02 s later
    ASSERT_EQ(ShotRecorder::shots.size(), 2u) << c.rotation;
    // The pair leaves at 45 degrees to either side of the axis 90 degrees counter-clockwise from
    // the hop: a hop at 90 gives 135 and 225.
    EXPECT_NEAR(ShotRecorder::shots[0].angle, c.rotation + 45, 1e-3f);
    EXPECT_NEAR(ShotRecorder::shots[1].angle, c.rotation + 135, 1e-3f);
    EXPECT_EQ(ShotRecorder::shots[0].speed, Bullet_Jump::kPairSpeed);
    EXPECT_NEAR(ShotRecorder::shots[0].at.x, c.hopEnd.x, 1e-3f);
    EXPECT_FLOAT_EQ(ShotRecorder::shots[0].at.z, GameLayer::layerBullet);
    // Pooled by hand, since a jump left in play would hop on and record its pairs among those of
    // the next case.
    PoolingManager::PoolObject(&jump.gameObject());
  }
}

TEST_F(JumpingBulletsTest, AJumpThatLeavesTheFieldGoesBackToThePoolWithoutAnEnd) {
  // Rotation 90 makes it hop up the screen, 2.5 units at a time from y 14, so it leaves over the
  // top within the second.
  auto& jump = FireActive<Bullet_Jump>(kJump, {0, 14}, 90, 0, calls);
  run.Seconds(1);
  EXPECT_FALSE(jump.gameObject().activeSelf());
  EXPECT_TRUE(calls.ends.empty());
  // How many pairs were fired on the way out does not matter, only that the number stays the same
  // afterwards.
  const std::size_t pairs = ShotRecorder::shots.size();
  run.Seconds(2);
  EXPECT_EQ(ShotRecorder::shots.size(), pairs);  // no pairs from the pool
}

TEST_F(JumpingBulletsTest, AContactReportsOnceShowsTheEffectAndEndsUnlessItIsAnIgnoredShield) {
  struct Case {
    int id;
    const char* tag;
    bool stops;
  };
  // An ordinary target and a shield both stop the plain jump; the template that ignores shields
  // must pass through one with no hit and no effect.
  for (Case c : {Case{kJump, "Untagged", true}, Case{kJump, "Shield", true}, Case{kJumpShieldless, "Shield", false}}) {
    Calls shot;
    // The effect counter is shared by all cases, so it restarts here, just as each case has its
    // own Calls.
    EffectProbe::shown = 0;
    // Placed at x 1.5, inside the first hop of 2.5 units, so half a second is enough to reach it.
    engine::GameObject& target = run.Target({1.5f, 0}, {0.5f, 2}, c.tag);
    auto& jump = FireActive<Bullet_Jump>(c.id, {0, 0}, 0, 0, shot);
    run.Seconds(0.5f);
    EXPECT_EQ(shot.hits.size(), c.stops ? 1u : 0u) << c.tag;
    EXPECT_EQ(EffectProbe::shown, c.stops ? 1 : 0);
    EXPECT_EQ(jump.gameObject().activeSelf(), !c.stops);
    if (c.stops) {
      EXPECT_EQ(shot.hits[0], &target);
    } else {
      // A stopped jump has gone back to the pool by itself; this one is still in flight.
      PoolingManager::PoolObject(&jump.gameObject());
    }
    engine::Destroy(&target);
    run.Frames(1);
  }
}

TEST_F(JumpingBulletsTest, AnAutoJumpHopsTwoAndTwoUpThenTurnsUpWithoutATarget) {
  auto& jump = FireActive<Bullet_JumpCheckAuto>(kJumpAuto, {0, -8}, 0, 6, calls);
  run.Seconds(1.5f);  // both hops of the first cycle; turning for a second
  EXPECT_NEAR(At(jump).x, 0, 1e-3f);
  EXPECT_GT(At(jump).y, -4.f);
  // Two hops of 2 units lead from y -8 to -4, and the creep may add less than one more.
  EXPECT_LT(At(jump).y, -3.f);                  // 4 units and the creep while turning
  EXPECT_GT(jump.transform().up().y, 0.9999f);  // still up
  // With no enemy about, the count stays 0; the next test, which has one, expects 1.
  EXPECT_EQ(jump.jumpCheckCount, 0);
}

TEST_F(JumpingBulletsTest, AnAutoJumpTurnsItsUpAxisTowardTheNearestTarget) {
  // After its two hops the bullet is near y -4, so this enemy lies almost exactly to its right. An
  // up.x above 0.9 then means the up axis is within about 26 degrees of it.
  area_testing::MakeEnemy({6, -4});
  auto& jump = FireActive<Bullet_JumpCheckAuto>(kJumpAuto, {0, -8}, 0, 6, calls);
  run.Seconds(1.5f);
  EXPECT_EQ(jump.jumpCheckCount, 1);
  const engine::Vector3 up = jump.transform().up();
  EXPECT_GT(up.x, 0.9f);  // the target lies to the right, about at the bullet's height
}

TEST_F(JumpingBulletsTest, TheTargetSearchSkipsShieldsFixedEnemiesAndTheDeadAndKeepsTheFirstOfEquals) {
  using area_testing::MakeEnemy;
  // The dead enemy, the shield and the fixed enemy all stand 1 unit away, nearer than the expected
  // answer at 3, so failing to skip any of them would change the result.
  area_testing::HitEnemy& dead = MakeEnemy({0, 1});
  dead.health = 0;
  area_testing::HitBoxOf(MakeEnemy({1, 0})).SetTag("Shield");
  MakeEnemy({0, -1}, {1, 1}, Enemy_Data_Balance::listStaticEmemies.front());
  // Ties at distance 3 with the enemy made next; the one made first has to win.
  area_testing::HitEnemy& near = MakeEnemy({0, 3});
  MakeEnemy({3, 0});
  MakeEnemy({0, 25});
  // The search is called before any frame runs, so the distances are still measured from the
  // origin.
  auto& jump = FireActive<Bullet_JumpCheckAuto>(kJumpAuto, {0, 0}, 0, 0, calls);
  EXPECT_EQ(jump.GetEnemy(), &area_testing::HitBoxOf(near));
}

}  // namespace
