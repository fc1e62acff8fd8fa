// The simple kinds: how each one changes the straight flight, and how each ends.
#include <gtest/gtest.h>

#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/bullets/Bullet_Ball.h"
#include "game/combat/bullets/Bullet_Curve.h"
#include "game/combat/bullets/Bullet_DropDown.h"
#include "game/combat/bullets/Bullet_EMP.h"
#include "game/combat/bullets/Bullet_Plasma.h"
#include "game/combat/bullets/Bullet_SlowDown.h"
#include "game/combat/bullets/Bullet_SpeedUp.h"
#include "game/combat/bullets/Bullet_Static.h"

namespace {

using namespace bullet_testing;

// Bullet_Plasma has two ids because its delay and hasTriggerStay are set per id at registration.
constexpr int kBall = 80911, kCurve = 80912, kDropDown = 80913, kPlasma = 80914, kPlasmaStay = 80915, kSlowDown = 80916,
              kSpeedUp = 80917, kStatic = 80918, kEmp = 80919;

class BulletKindsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so these settings are shared by the tests; a test that needs
  // another value sets it on the fired bullet, as the curve test does with deltaCurve.
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterTestBullet<Bullet_Ball>(kBall);
    RegisterTestBullet<Bullet_Curve>(kCurve, [](Bullet_Curve& b) {
      b.throughAll = true;
      b.fixedOnLinecast = true;
    });
    RegisterTestBullet<Bullet_DropDown>(kDropDown);
    RegisterTestBullet<Bullet_Plasma>(kPlasma, [](Bullet_Plasma& b) { b.delay = 0.5f; });
    RegisterTestBullet<Bullet_Plasma>(kPlasmaStay, [](Bullet_Plasma& b) { b.hasTriggerStay = true; });
    RegisterTestBullet<Bullet_SlowDown>(kSlowDown);
    RegisterTestBullet<Bullet_SpeedUp>(kSpeedUp, [](Bullet_SpeedUp& b) { b.maxSpeed = 3; });
    RegisterTestBullet<Bullet_Static>(kStatic);
    RegisterTestBullet<Bullet_EMP>(kEmp);
  }
  float Y(const engine::Component& c) const { return c.transform().position().y; }
  BulletRun run;
  Calls calls;
};

TEST_F(BulletKindsTest, ABallBrakesToAHaltAfterTwoThirdsOfASecondAndFliesBack) {
  auto& ball = run.Fire<Bullet_Ball>(kBall, {0, 0}, 0, 10, 5, calls);
  // A speed of 10 braked by 15 per second reaches 0 after 0.67 s, so the checks at 0.6 and 0.7 s
  // stand on either side of the turn.
  run.Seconds(0.6f);
  EXPECT_GT(ball.rootBltSpd, 0);
  run.Seconds(0.1f);
  EXPECT_LT(ball.rootBltSpd, 0);  // turned near 10 / 15 s
  const float top = Y(ball);
  run.Seconds(0.5f);
  EXPECT_LT(Y(ball), top);
  EXPECT_LT(ball.slowDelta, ball.startSlowDelta);  // the pull back fades
}

TEST_F(BulletKindsTest, ACurveThatLineCastsATargetShowsTwoEffectsAndEndsEvenThroughAll) {
  // At 0.05 high the target is far thinner than one frame's move, so a test for overlap alone
  // could skip it.
  engine::GameObject& target = run.Target({0, 3}, {2, 0.05f});
  auto& curve = run.Fire<Bullet_Curve>(kCurve, {0, 0}, 0, 60, 5, calls);  // a unit a frame: the cast finds it
  run.Seconds(0.2f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &target);
  EXPECT_EQ(EffectProbe::shown, 2);
  EXPECT_FALSE(curve.gameObject().activeSelf());
  // The hit takes the bullet away without an end call as well.
  EXPECT_TRUE(calls.ends.empty());
}

TEST_F(BulletKindsTest, ACurveTurnsItsFlightByItsRatePerSecond) {
  auto& curve = run.Fire<Bullet_Curve>(kCurve, {0, 0}, 0, 1, 5, calls);
  curve.deltaCurve = 90;
  run.Seconds(1);
  // Angle 90 flies left, hence x near -1. At 60 frames per second one frame turns 1.5 degrees,
  // within the tolerance of 2.
  EXPECT_NEAR(curve.transform().eulerAngles().z, 90, 2);
  EXPECT_NEAR(curve.velocityVector.x, -1, 0.05);
}

TEST_F(BulletKindsTest, ADropDownFliesOutHaltsAndFallsAtHalfSpeedOrEndsFirstWhenItsLifeIsShort) {
  auto& drop = run.Fire<Bullet_DropDown>(kDropDown, {0, 0}, 0, 4, 5, calls);
  // The checks fall on either side of each change: flying out at 0.45 s, halted at 0.55 s, falling
  // at 0.65 s with 2, half of the launch speed 4.
  run.Seconds(0.45f);
  EXPECT_GT(Y(drop), 1.6f);
  run.Seconds(0.1f);
  EXPECT_EQ(drop.rootBltSpd, 0);
  run.Seconds(0.1f);
  EXPECT_EQ(drop.rootBltSpd, 2);
  EXPECT_EQ(drop.velocityVector, (engine::Vector3{0, -1, 0}));

  Calls shortLife;
  // A life of 0.3 s runs out on the way out, since the same launch above is still climbing at 0.45
  // s.
  auto& brief = run.Fire<Bullet_DropDown>(kDropDown, {2, 0}, 0, 4, 0.3f, shortLife);
  run.Seconds(0.35f);
  EXPECT_EQ(shortLife.ends.size(), 1u);
  EXPECT_EQ(brief.stateBullet, 0);
}

TEST_F(BulletKindsTest, ADelayedPlasmaShowsAfterTheCallsDelayButMovesOnlyAfterItsOwn) {
  auto& plasma = run.Fire<Bullet_Plasma>(kPlasma, {0, 0}, 0, 6, 5, calls);
  plasma.SetDelay(0.3f, AllClipName::None);
  EXPECT_FALSE(plasma.gameObject().activeSelf());
  run.Seconds(0.25f);
  EXPECT_FALSE(plasma.gameObject().activeSelf());
  run.Seconds(0.1f);
  EXPECT_TRUE(plasma.gameObject().activeSelf());
  EXPECT_EQ(Y(plasma), 0);
  run.Seconds(0.25f);
  // This is 0.6 s after the launch. With both delays counted from there, the 0.5 s one leaves
  // about 0.1 s of flight at speed 6, some 0.6 units; one after the other they would last 0.8 s
  // and Y would still be 0.
  EXPECT_GT(Y(plasma), 0.2f);
}

TEST_F(BulletKindsTest, PlasmaPassesThroughAndHitsOncePerEntryOrEveryStepWhileTouching) {
  struct Case {
    int id;
    bool everyStep;
  } const cases[] = {{kPlasma, false}, {kPlasmaStay, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Calls shots;
    engine::GameObject& target = run.Target({0, 0}, {2, 2});
    auto& plasma = run.Fire<Bullet_Plasma>(c.id, {0, 0}, 0, 0, 5, shots);
    run.Seconds(0.5f);
    if (c.everyStep) {
      // A floor, not an exact count, as it depends on how many physics steps fall into the half
      // second.
      EXPECT_GE(shots.hits.size(), 20u);
    } else {
      EXPECT_EQ(shots.hits.size(), 1u);
    }
    EXPECT_TRUE(plasma.gameObject().activeSelf());
    EXPECT_EQ(EffectProbe::shown, 0);
    plasma.Revoke();
    engine::Destroy(target);
    run.Frames(1);
  }
}

TEST_F(BulletKindsTest, ASlowDownEndsOneSecondAfterReachingItsCrawlOrAtItsLifetimeIfSooner) {
  auto& slow = run.Fire<Bullet_SlowDown>(kSlowDown, {0, 0}, 0, 3, 10, calls);
  int frames = 0;
  // The frame limit makes a bullet that never reaches its crawl fail at the assertion instead of
  // looping for ever.
  while (!slow.slowEnded && frames < 600) {
    run.Frames(1);
    ++frames;
  }
  ASSERT_TRUE(slow.slowEnded);
  run.Seconds(0.95f);
  EXPECT_TRUE(calls.ends.empty());
  run.Seconds(0.1f);
  EXPECT_EQ(calls.ends.size(), 1u);

  Calls early;
  run.Fire<Bullet_SlowDown>(kSlowDown, {1, 0}, 0, 3, 0.05f, early);
  run.Seconds(0.1f);
  EXPECT_EQ(early.ends.size(), 1u);
}

TEST_F(BulletKindsTest, ASpeedUpAcceleratesUpToItsTopSpeed) {
  auto& fast = run.Fire<Bullet_SpeedUp>(kSpeedUp, {0, 0}, 0, 1, 5, calls);
  run.Seconds(0.5f);
  // From 1 to 2 in half a second is a gain of 2 per second, so 3 is due after 1 s; the check at
  // 1.5 s shows that the speed stays there.
  EXPECT_NEAR(fast.rootBltSpd, 2, 0.05);
  run.Seconds(1);
  EXPECT_EQ(fast.rootBltSpd, 3);
}

TEST_F(BulletKindsTest, AStaticBulletHitsOnceReturnsAndHitsAgainWhenTakenAgain) {
  engine::GameObject& target = run.Target({5, 5}, {1, 1});
  for (int life = 0; life < 2; ++life) {
    auto& mine = run.Fire<Bullet_Static>(kStatic, {0, 0}, 0, 0, 0, calls);
    run.Frames(2);
    target.transform().SetPosition({0, 0, GameLayer::layerEnemy});
    run.Frames(2);
    EXPECT_FALSE(mine.gameObject().activeSelf());
    // Moved off again so that the next life starts untouched and its hit comes from a new contact.
    target.transform().SetPosition({5, 5, GameLayer::layerEnemy});
    run.Frames(2);
  }
  EXPECT_EQ(calls.hits.size(), 2u);
  EXPECT_EQ(EffectProbe::shown, 2);
}

TEST_F(BulletKindsTest, AnEmpFliesToTheCentreAndEndsThereOrAtOnceWithoutSpeed) {
  auto& emp = run.Fire<Bullet_EMP>(kEmp, {3, 4}, 0, 10, 0, calls);
  // (3, 4) lies 5 units from the centre, which takes 0.5 s at speed 10, between the checks at 0.4
  // and 0.6 s. The lifetime of 0 does not end the flight sooner.
  run.Seconds(0.4f);
  EXPECT_TRUE(emp.gameObject().activeSelf());
  run.Seconds(0.2f);
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_EQ(calls.endPositions[0].x, 0);
  EXPECT_FALSE(emp.gameObject().activeSelf());

  Calls still;
  // Without speed it could never arrive, so it has to end within the first frame.
  auto& stuck = run.Fire<Bullet_EMP>(kEmp, {3, 4}, 0, 0, 0, still);
  run.Frames(1);
  EXPECT_EQ(still.ends.size(), 1u);
  EXPECT_FALSE(stuck.gameObject().activeSelf());
}

}  // namespace
