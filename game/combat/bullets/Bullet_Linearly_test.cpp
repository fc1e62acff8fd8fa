/*
 * Fires pooled bullets in a headless engine and checks where they fly, what they report and when
 * they return to the pool. Each case arms a bullet through Fire, steps a number of frames at 60
 * per second, then reads the recorded calls, the effect counter and the active flag. Distances,
 * speeds and waits are chosen together, so changing one of them can move a contact or an end
 * outside the time a case runs.
 */
#include "game/combat/bullets/Bullet_Linearly.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/bullets/BulletTesting_test.h"

namespace {

using engine::testing::Near;
using namespace bullet_testing;

// Opens the protected state the cases check.
class Probe : public Bullet_Linearly {
 public:
  using Bullet_Linearly::GetClampVector;
  using Bullet_Linearly::IsOutScreen;
  using Bullet_Linearly::linecastOn;
};

// Pool ids, one for each template variant; a case picks its variant by the id it fires.
constexpr int kPlain = 80901, kThroughAll = 80902, kDelayed = 80903, kStubborn = 80904, kNoCast = 80905,
              kAlwaysCast = 80906, kDelayedOwnLook = 80907;

// The body a delayed return hides: a child object, or the bullet's own renderer.
bool BodyShown(const Probe& shot) { return shot.bodyOffNow ? shot.bodyOffNow->activeSelf() : shot.bodyLook->enabled(); }

// The engine run and the recorder are new for each case, so hits and effect counts start from
// zero.
class BulletLinearlyTest : public ::testing::Test {
 protected:
  // Templates outlive a single case, so they are registered once for the suite.
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterTestBullet<Probe>(kPlain);
    RegisterTestBullet<Probe>(kThroughAll, [](Probe& b) { b.throughAll = true; });
    RegisterTestBullet<Probe>(kDelayed, [](Probe& b) {
      b.delayPool = 0.5f;
      b.bodyOffNow = &engine::GameObject::Create("Body", &b.transform());
    });
    RegisterTestBullet<Probe>(kDelayedOwnLook, [](Probe& b) {
      b.delayPool = 0.5f;
      b.bodyLook = &b.gameObject().AddComponent<engine::SpriteRenderer>();
    });
    RegisterTestBullet<Probe>(kStubborn, [](Probe& b) { b.igroneRevoke = true; });
    RegisterTestBullet<Probe>(kNoCast, [](Probe& b) { b.offLinecastMode = true; });
    RegisterTestBullet<Probe>(kAlwaysCast, [](Probe& b) { b.fixedOnLinecast = true; });
  }
  BulletRun run;
  Calls calls;
};

// A launch angle in degrees and the unit direction it must give.
struct AngleCase {
  float angle;
  engine::Vector2 direction;
};

TEST_F(BulletLinearlyTest, AngleZeroFliesUpAndPositiveAnglesTurnCounterClockwise) {
  // The direction is (-sin, cos) of the angle, so 45 degrees gives (-0.7071, 0.7071), up and to
  // the left.
  const AngleCase cases[] = {{0, {0, 1}}, {90, {-1, 0}}, {180, {0, -1}}, {-90, {1, 0}}, {45, {-0.7071f, 0.7071f}}};
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.angle);
    const engine::Vector3 d = BulletAngle::Direction(c.angle);
    EXPECT_TRUE(Near<engine::Vector2>(d, c.direction, 1e-4));
    // An aim (from +x) turned into a bullet angle flies the same way.
    const engine::Vector3 back = BulletAngle::Direction(BulletAngle::Of(c.direction));
    EXPECT_TRUE(Near<engine::Vector2>(back, c.direction, 1e-4));

    auto& shot = run.Fire<Probe>(kPlain, {0, 0}, c.angle, 6, 5, calls);
    run.Frames(10);  // 1 unit at 6 units per second
    EXPECT_TRUE(Near<engine::Vector2>(shot.transform().position(), c.direction, 0.02));
    // Returns the bullet before the next angle, so that flights do not overlap.
    shot.Revoke();
  }
  // A zero aim has no direction; it must give the angle 0.
  EXPECT_EQ(BulletAngle::Of({0, 0}), 0);
}

TEST_F(BulletLinearlyTest, LineCastsRunAboveTwentyUnitsPerSecondOrWhereTheTemplateSays) {
  struct Case {
    int id;
    float speed;
    bool casts;
  } const cases[] = {{kPlain, 20, false},
                     {kPlain, 20.01f, true},
                     {kNoCast, 40, false},
                     {kAlwaysCast, 1, true},
                     {kAlwaysCast, 0, true}};
  // The pair 20 and 20.01 pins the strict limit, 40 shows the template switching casts off, and
  // speed 0 shows casts forced on whatever the speed.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.speed);
    auto& shot = run.Fire<Probe>(c.id, {0, 0}, 0, c.speed, 5, calls);
    EXPECT_EQ(shot.linecastOn, c.casts);
    shot.Revoke();
  }
}

TEST_F(BulletLinearlyTest, AFastBulletLineCastsAThinTargetItWouldJumpOverReportsOnceAndReturns) {
  // The wall is 0.05 thick at height 3, while the first frame's move would go from 0 to 10, so
  // contact alone would miss it.
  engine::GameObject& wall = run.Target({0, 3}, {4, 0.05f});
  auto& shot = run.Fire<Probe>(kPlain, {0, 0}, 0, 600, 5, calls);  // 10 units a frame
  run.Frames(1);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &wall);
  EXPECT_TRUE(calls.ends.empty());
  EXPECT_FALSE(shot.gameObject().activeSelf());  // back in the pool
  EXPECT_EQ(EffectProbe::shown, 1);
  EXPECT_FALSE(shot.actived);
  // Further frames prove that the pooled bullet reports nothing more.
  run.Frames(3);
  EXPECT_EQ(calls.hits.size(), 1u);
}

TEST_F(BulletLinearlyTest, ShieldsStopBulletsUnlessTheyPassShieldsByContactAndByLineCast) {
  struct Case {
    float speed;  // slow: trigger contact; fast: line cast
    bool throughShield;
    std::size_t hits;
  } const cases[] = {{3, false, 1}, {3, true, 0}, {600, false, 1}, {600, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << (c.throughShield ? " through" : " stopped"));
    // The bullet's callbacks write into this recorder, so the bullet goes back to the pool before
    // the recorder leaves scope.
    Calls shots;
    engine::GameObject& shield = run.Target({0, 0.5f}, {4, 0.3f}, "Shield");
    auto& shot = run.Fire<Probe>(kPlain, {0, 0}, 0, c.speed, 5, shots, c.throughShield);
    // Half a second takes the slow bullet up to 1.5 units, well past the shield, which spans 0.35
    // to 0.65.
    run.Frames(30);
    EXPECT_EQ(shots.hits.size(), c.hits);
    if (c.hits) {
      EXPECT_EQ(shots.hits[0], &shield);
    }
    shot.Revoke();
    engine::Destroy(shield);
    run.Frames(1);
  }
}

TEST_F(BulletLinearlyTest, AThroughAllBulletReportsEveryTargetAndEndsOnlyByLifetime) {
  engine::GameObject& first = run.Target({0, 0.5f}, {1, 0.2f});
  engine::GameObject& second = run.Target({0, 1.5f}, {1, 0.2f});
  auto& shot = run.Fire<Probe>(kThroughAll, {0, 0}, 0, 3, 1, calls);
  // At 3 units per second this is 2.7 units, beyond both targets but still short of the lifetime
  // of 1 second.
  run.Seconds(0.9f);
  ASSERT_EQ(calls.hits.size(), 2u);
  EXPECT_EQ(calls.hits[0], &first);
  EXPECT_EQ(calls.hits[1], &second);
  EXPECT_TRUE(shot.gameObject().activeSelf());
  EXPECT_TRUE(calls.ends.empty());
  // The total of 1.1 seconds passes the lifetime, which is the only end this flight meets.
  run.Seconds(0.2f);
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_EQ(calls.ends[0], &shot.gameObject());
  EXPECT_FALSE(shot.gameObject().activeSelf());
  // One effect for each hit; the end by lifetime shows none.
  EXPECT_EQ(EffectProbe::shown, 2);
}

TEST_F(BulletLinearlyTest, LifetimeAndBorderEndTheFlightWithOneEndCallback) {
  struct Case {
    engine::Vector2 from;
    float angle, speed, lifetime, seconds;
  } const cases[] = {{{0, 0}, 0, 1, 0.5f, 0.6f},        // lifetime
                     {{9.9f, 0}, -90, 3, 10, 0.2f},     // out of the right border (x > 10)
                     {{0, -14.9f}, 180, 3, 10, 0.2f}};  // below the bottom (-15)
  // The border flights start 0.1 inside and could cover 0.6 in their 0.2 seconds, so they cross
  // early, long before their lifetime of 10 seconds.
  for (const Case& c : cases) {
    Calls shots;
    auto& shot = run.Fire<Probe>(kPlain, c.from, c.angle, c.speed, c.lifetime, shots);
    run.Seconds(c.seconds);
    ASSERT_EQ(shots.ends.size(), 1u);
    EXPECT_EQ(shots.ends[0], &shot.gameObject());
    EXPECT_TRUE(shots.hits.empty());
    EXPECT_FALSE(shot.gameObject().activeSelf());
  }
  // Ends without a hit must show no hit effect.
  EXPECT_EQ(EffectProbe::shown, 0);
}

TEST_F(BulletLinearlyTest, TheBottomBorderFollowsATallCameraDownAndStaysThere) {
  // Speed 0 keeps the bullet at -16, between the usual border of -15 and the lowered one of -17.4.
  // No frames run here, so only the camera size changes the answers.
  auto& shot = run.Fire<Probe>(kPlain, {0, -16}, 0, 0, 10, calls);
  EXPECT_TRUE(shot.IsOutScreen());
  EXPECT_EQ(shot.border[2], -15);
  run.camera->SetOrthographicSize(12);
  EXPECT_FALSE(shot.IsOutScreen());
  // A half-height of 12 under a top edge of 9.6 shows down to -14.4, and the margin of 3 gives
  // -17.4.
  EXPECT_FLOAT_EQ(shot.border[2], -17.4f);
  run.camera->SetOrthographicSize(9.6f);
  EXPECT_FALSE(shot.IsOutScreen());
  // The smaller camera would give -12.6, but the border is only ever lowered.
  EXPECT_FLOAT_EQ(shot.border[2], -17.4f);
}

TEST_F(BulletLinearlyTest, RevokeReturnsAtOnceWithoutCallbacksUnlessTheBulletIgnoresIt) {
  auto& plain = run.Fire<Probe>(kPlain, {0, 0}, 0, 1, 5, calls);
  // Fired one unit to the side, so the two bullets are told apart by their template setting alone.
  auto& stubborn = run.Fire<Probe>(kStubborn, {1, 0}, 0, 1, 5, calls);
  run.Frames(1);
  plain.Revoke();
  stubborn.Revoke();
  EXPECT_FALSE(plain.gameObject().activeSelf());
  EXPECT_TRUE(stubborn.gameObject().activeSelf());
  // Two more frames would reveal a callback or effect that came late.
  run.Frames(2);
  EXPECT_TRUE(calls.hits.empty());
  EXPECT_TRUE(calls.ends.empty());
  EXPECT_EQ(EffectProbe::shown, 0);
}

TEST_F(BulletLinearlyTest, ADelayedReturnHidesTheBodyReportsNoMoreAndIsNotCarriedIntoTheNextFlight) {
  run.Target({0, 0.5f}, {1, 0.2f});
  run.Target({0, 1.0f}, {1, 0.2f});
  for (const int id : {kDelayed, kDelayedOwnLook}) {
    SCOPED_TRACE(id);
    Calls first;
    auto& shot = run.Fire<Probe>(id, {0, 0}, 0, 3, 5, first);
    // The first target spans 0.4 to 0.6 and the bullet's radius is 0.1, so contact comes near 0.1
    // seconds and the return is due near 0.6.
    run.Seconds(0.3f);
    ASSERT_EQ(first.hits.size(), 1u);
    EXPECT_FALSE(BodyShown(shot));
    EXPECT_TRUE(shot.gameObject().activeSelf());
    run.Seconds(0.2f);  // passes the second target hidden: no report
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_TRUE(shot.gameObject().activeSelf());
    // At 0.7 seconds the delay of 0.5 after the hit has run out.
    run.Seconds(0.2f);
    EXPECT_FALSE(shot.gameObject().activeSelf());

    // Fired again: the earlier delayed return is not pending any more.
    Calls again;
    // Fired at x = 5, clear of both targets, so a hit cannot end this flight.
    auto& reused = run.Fire<Probe>(id, {5, 0}, 0, 1, 5, again);
    EXPECT_EQ(&reused, &shot);
    EXPECT_TRUE(BodyShown(reused));
    // Longer than the delay of 0.5, so a return left over from the first flight would show here.
    run.Seconds(1);
    EXPECT_TRUE(reused.gameObject().activeSelf());
    EXPECT_TRUE(again.hits.empty());
    // Pooled by hand, because its lifetime of 5 seconds would carry it into the next variant's
    // turn.
    PoolingManager::PoolObject(&reused.gameObject());
  }
}

TEST_F(BulletLinearlyTest, AStaticBulletNeitherMovesNorAgesNorHits) {
  run.Target({0, 0}, {1, 1});
  auto& shot = run.Fire<Probe>(kPlain, {0, 0}, 0, 5, 0.1f, calls);
  // Must follow Fire, since arming the bullet clears stop again.
  shot.SetStaticBullet();
  // Ten times the lifetime of 0.1 seconds, on top of a target, so ageing, moving or hitting would
  // each show.
  run.Seconds(1);
  EXPECT_TRUE(shot.gameObject().activeSelf());
  EXPECT_EQ(shot.transform().position().y, 0);
  EXPECT_TRUE(calls.hits.empty());
  EXPECT_TRUE(calls.ends.empty());
}

TEST_F(BulletLinearlyTest, TheCastLengthensShortMovesToTheRadiusAndGuardsAZeroMove) {
  const engine::Vector2 a{1, 1};
  EXPECT_EQ(Probe::GetClampVector(a, a, 0.5f), a);  // no move, no division by zero
  EXPECT_EQ(Probe::GetClampVector(a, {1, 1.1f}, 0), (engine::Vector2{1, 1.1f}));
  // The move of 0.1 is stretched five times to the least length 0.5, ending at 1.5.
  const engine::Vector2 lengthened = Probe::GetClampVector(a, {1, 1.1f}, 0.5f);
  EXPECT_NEAR(lengthened.y, 1.5f, 1e-5);
  EXPECT_NEAR(Probe::GetClampVector(a, {1, 3}, 0.5f).y, 3, 1e-5);  // never shorter than the move
}

}  // namespace
