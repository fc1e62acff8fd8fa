// The rockets: braking and relaunch, the sweep of fast rockets, the drop, the border, and the
// rocket that only hits the target it was given.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/missiles/Bullet_Rocket.h"
#include "game/combat/missiles/Rocket_No_Attack.h"
#include "game/combat/targets/TargetTesting_test.h"

namespace {

using namespace bullet_testing;
using namespace Astrapod::Bullet;
using target_testing::Enemy;

// Shows what the rocket keeps to itself.
class RocketProbe : public Bullet_Rocket {
 public:
  using Bullet_Rocket::IsOutScreen;
  using Bullet_Rocket::linecastOn;
};

// Each id stands for one template variant registered below, so a test picks its rocket's settings
// by id alone.
constexpr int kRocket = 80951, kRocketThrough = 80952, kRocketDrop = 80953, kRocketFixed = 80954,
              kRocketHighBottom = 80955, kNoAttack = 80956, kNoAttackLocked = 80957;

// The templates are shared by a whole suite, while run and calls are built anew for each test, so
// hits and ends never carry over from one test to the next.
class RocketsTest : public ::testing::Test {
 protected:
  // The parameterised fixtures below inherit this, and gtest calls it once per suite, so a full
  // run registers the same ids again for each of them.
  static void SetUpTestSuite() {
    for (int id : {91001, 91002, 91003}) RegisterTestEffect(id);
    RegisterTestBullet<RocketProbe>(kRocket);
    RegisterTestBullet<RocketProbe>(kRocketThrough, [](RocketProbe& r) { r.throughAll = true; });
    RegisterTestBullet<RocketProbe>(kRocketDrop, [](RocketProbe& r) {
      r.drop = true;
      r.timeDelayLaunch = 0.2f;
    });
    RegisterTestBullet<RocketProbe>(kRocketFixed, [](RocketProbe& r) {
      r.hasFixedStartSpeed = true;
      r.fixedStartSpeed = 5.2f;
    });
    // Sets the bottom border above where its test starts the rocket, so that the test can see it
    // being lowered.
    RegisterTestBullet<RocketProbe>(kRocketHighBottom, [](RocketProbe& r) { r.border[2] = -10; });
    RegisterTestBullet<Rocket_No_Attack>(kNoAttack);
    RegisterTestBullet<Rocket_No_Attack>(kNoAttackLocked, [](Rocket_No_Attack& r) { r.isLocked = true; });
  }
  // Fires one bullet and returns its component B. Its hit and end callbacks write into calls,
  // which the tests read afterwards. By default there is no target, shields stop the rocket and it
  // lives 5 seconds.
  template <class B>
  B& Shoot(int id, engine::Vector2 at, float angle, float speed, engine::Transform* target = nullptr,
           bool throughShield = false, float lifetime = 5) {
    return target_testing::Shoot<B>(id, at, angle, target, speed, lifetime, calls.OnHit(), calls.OnEnd(),
                                    throughShield);
  }
  static engine::Vector3 At(const engine::Component& c) { return c.transform().position(); }

  BulletRun run;
  Calls calls;
};

TEST_F(RocketsTest, OnlyRocketsLaunchedAtTwelveOrMoreSweepTheirPath) {
  EXPECT_FALSE(Shoot<RocketProbe>(kRocket, {0, 0}, 0, 11.9f).linecastOn);
  // Exactly 12 already sweeps, so the limit is inclusive.
  EXPECT_TRUE(Shoot<RocketProbe>(kRocket, {1, 0}, 0, 12).linecastOn);
}

struct BrakeCase {
  int id;
  float speed;
  int frames;  // until braking ends
};

class RocketBrakeTest : public RocketsTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(RocketBrakeTest, BrakesByAShareAFrameDownToTheLeastSpeed) {
  const BrakeCase& c = GetParam();
  auto& rocket = Shoot<RocketProbe>(c.id, {0, -5}, 0, c.speed);
  // Stops one frame short to pin the switch to an exact frame: with 20, launch is still false
  // after 19 frames and true after the 20th.
  run.Frames(c.frames - 1);
  EXPECT_FALSE(rocket.launch);
  run.Frames(1);
  EXPECT_TRUE(rocket.launch);
  EXPECT_FLOAT_EQ(rocket.bltSpd, rocket.minSpd);
  run.Seconds(1.5f);
  // The tolerance is one percent of the speed passed to Shoot: for 10, anything from 9.9 to 10.1
  // passes.
  EXPECT_NEAR(rocket.bltSpd, c.speed, 0.01f * c.speed);  // back to the start speed
}

// The last case is fired at 10 like the first but has a fixed start speed of 5.2. It brakes in 10
// frames instead of 20, yet must still climb back to 10, not to 5.2.
INSTANTIATE_TEST_SUITE_P(Cases, RocketBrakeTest,
                         ::testing::Values(BrakeCase{kRocket, 10, 20}, BrakeCase{kRocket, 3, 6},
                                           BrakeCase{kRocketFixed, 10, 10}));

TEST_F(RocketsTest, ADroppedRocketFallsStraightDownKeepingItsLaunchLook) {
  auto& rocket = Shoot<RocketProbe>(kRocketDrop, {0, 0}, -90, 3);  // launched to the right
  // As long as the template's timeDelayLaunch, so the position taken next is where braking ends
  // and the fall begins.
  run.Seconds(0.2f);
  const engine::Vector3 braked = At(rocket);
  EXPECT_GT(braked.x, 0);
  run.Seconds(1);
  EXPECT_NEAR(At(rocket).x, braked.x, 1e-3f);
  EXPECT_LT(At(rocket).y, braked.y - 1);
  // The angle of -90 reads back as 270. The rocket still points right while it travels down.
  EXPECT_NEAR(rocket.transform().eulerAngles().z, 270, 1e-3f);
}

TEST_F(RocketsTest, TheBottomBorderOnlyEverMovesDown) {
  // The border of -30 is already lower than the limit worked out below, so the check must leave it
  // alone.
  auto& deep = Shoot<RocketProbe>(kRocket, {0, -20}, 0, 1);
  EXPECT_FALSE(deep.IsOutScreen());
  EXPECT_EQ(deep.border[2], -30);
  // At -12.5 this rocket would be out under its own border of -10. It stays in because the border
  // has come down to -12.6.
  auto& high = Shoot<RocketProbe>(kRocketHighBottom, {0, -12.5f}, 0, 1);
  EXPECT_FALSE(high.IsOutScreen());
  EXPECT_FLOAT_EQ(high.border[2], -12.6f);  // 9.6 - 2 × 9.6 - 3
  // Now 0.1 below the lowered border, so the same check must answer the other way.
  high.transform().SetPosition({0, -12.7f, 0});
  EXPECT_TRUE(high.IsOutScreen());
}

struct RocketHitCase {
  // Used as the gtest name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int id;
  float speed;  // 60: swept; 3: trigger contact only
  bool throughShield;
  const char* tag;
  std::size_t hits;
  bool flying;  // still armed and in play afterwards
};

class RocketHitTest : public RocketsTest, public ::testing::WithParamInterface<RocketHitCase> {};

TEST_P(RocketHitTest, ReportsItsHitsOnceUnlessItPassesThrough) {
  const RocketHitCase& c = GetParam();
  engine::GameObject& first = Enemy({0, 2}, 30001, c.tag, {2, 0.6f});
  // A second target in line behind the first: a rocket that failed to stop at its first hit would
  // add another report here.
  Enemy({0, 4}, 30002, c.tag, {2, 0.6f});
  auto& rocket = Shoot<RocketProbe>(c.id, {0, 0}, 0, c.speed, nullptr, c.throughShield);
  // Less than the 5 second lifetime, so a rocket that is gone by then did not simply time out.
  run.Seconds(4);
  EXPECT_EQ(calls.hits.size(), c.hits);
  // The shield-passing cases expect no hits, and reading the first element of an empty list would
  // be undefined.
  if (!calls.hits.empty()) {
    EXPECT_EQ(calls.hits[0], &first);
  }
  EXPECT_EQ(rocket.gameObject().activeSelf() && rocket.actived, c.flying);
}

// Both shield-passing cases report nothing, but at 60 the rocket has left play within the 4
// seconds, while at 3 it is still flying.
INSTANTIATE_TEST_SUITE_P(Cases, RocketHitTest,
                         ::testing::Values(RocketHitCase{"SweptHitEnds", kRocket, 60, false, "Untagged", 1, false},
                                           RocketHitCase{"ContactEnds", kRocket, 3, false, "Untagged", 1, false},
                                           RocketHitCase{"SweptShieldPassed", kRocket, 60, true, "Shield", 0, false},
                                           RocketHitCase{"ContactShieldPassed", kRocket, 3, true, "Shield", 0, true},
                                           RocketHitCase{"ShieldStopsOtherwise", kRocket, 60, false, "Shield", 1,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RocketsTest, ARocketThroughEverythingReportsEveryTargetAndEndsOnlyAtItsBorder) {
  engine::GameObject& first = Enemy({0, 2}, 30001, "Untagged", {2, 0.6f});
  engine::GameObject& second = Enemy({0, 4}, 30002, "Untagged", {2, 0.6f});
  Shoot<RocketProbe>(kRocketThrough, {0, 0}, 0, 60);
  run.Seconds(4);
  // At least two, since a target may be reported more than once; the first and last reports then
  // prove the order. ASSERT stops the test before front and back could read an empty list.
  ASSERT_GE(calls.hits.size(), 2u);
  EXPECT_EQ(calls.hits.front(), &first);
  EXPECT_EQ(calls.hits.back(), &second);
  EXPECT_EQ(calls.ends.size(), 1u);  // at the top border
}

TEST_F(RocketsTest, ARocketNoAttackPassesEverythingAndHitsOnlyItsTarget) {
  Enemy({0, 2}, 30001, "Untagged", {2, 0.6f});  // in the way
  // The goal gets no collider, so its hit has to come from the rocket reaching its target, not
  // from a physics contact.
  auto& goal = engine::GameObject::Create("Goal");
  goal.transform().SetPosition({1, 5, GameLayer::layerBullet});
  auto& rocket = Shoot<Rocket_No_Attack>(kNoAttack, {0, 0}, 0, 4, &goal.transform());
  run.Seconds(3);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &goal);
  EXPECT_LT(engine::Vector2::Distance(calls.hitPositions[0], {1, 5}), 0.1f);
  EXPECT_EQ(EffectProbe::shown, 1);
  EXPECT_FALSE(rocket.gameObject().activeSelf());
}

TEST_F(RocketsTest, ALockedRocketNoAttackNeverTurnsAndEndsAtItsLifetime) {
  auto& goal = engine::GameObject::Create("Goal");
  // Up and to the left, so any steering would show as a change in angle and in x.
  goal.transform().SetPosition({-3, 3, GameLayer::layerBullet});
  auto& rocket = Shoot<Rocket_No_Attack>(kNoAttackLocked, {0, 0}, 0, 2, &goal.transform(), false, 1);
  run.Seconds(0.5f);
  EXPECT_NEAR(rocket.transform().eulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(At(rocket).x, 0, 1e-3f);
  // Brings the total to 1.5 seconds, past the lifetime of 1.
  run.Seconds(1);
  EXPECT_TRUE(calls.hits.empty());
  EXPECT_EQ(calls.ends.size(), 1u);
  EXPECT_FALSE(rocket.gameObject().activeSelf());
}

TEST_F(RocketsTest, ARocketNoAttackThatLosesItsTargetFliesStraightAndEndsAtItsLifetime) {
  auto& goal = engine::GameObject::Create("Goal");
  goal.transform().SetPosition({-3, 3, GameLayer::layerBullet});
  auto& rocket = Shoot<Rocket_No_Attack>(kNoAttack, {0, 0}, 0, 2, &goal.transform(), false, 1);
  run.Seconds(0.3f);
  // Switching the goal off, without destroying it, is enough: one frame later the rocket must have
  // let go of its pointer.
  goal.SetActive(false);
  run.Frames(1);
  EXPECT_EQ(rocket.target, nullptr);
  const float z = rocket.transform().eulerAngles().z;
  run.Seconds(0.3f);
  // Compared exactly, with no tolerance, because without a target the rotation must not be touched
  // at all.
  EXPECT_EQ(rocket.transform().eulerAngles().z, z);
  // The steps add up to a little over 1.2 seconds, past the lifetime of 1, so the one end comes
  // from the timeout.
  run.Seconds(0.6f);
  EXPECT_TRUE(calls.hits.empty());
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_EQ(EffectProbe::shown, 1);  // on screen
}

}  // namespace
