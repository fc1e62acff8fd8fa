// The homing missiles: how they turn, which targets they choose and keep, how they end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/missiles/HomingTurn.h"
#include "game/combat/missiles/Homing_Missile.h"
#include "game/combat/missiles/Homing_Missile1.h"
#include "game/combat/missiles/Homing_Missile2.h"
#include "game/combat/missiles/Homing_Missile3.h"
#include "game/combat/targets/TargetTesting_test.h"

namespace {

using namespace bullet_testing;
using namespace Astrapod::Bullet;
using target_testing::Enemy;
using target_testing::LiveEnemy;

// The kind numbers in the test names run one ahead of the class suffixes: Kind1 is Homing_Missile,
// Kind2 is Homing_Missile1, Kind3 is Homing_Missile2 and Kind4 is Homing_Missile3. Homing_Missile2
// has three ids because targetHigh and isLocked are set on the template at registration, not per
// shot.
constexpr int kMissile = 80941, kMissile1 = 80942, kMissile2 = 80943, kMissile2High = 80944, kMissile3 = 80945,
              kMissile2Locked = 80946;
constexpr int kFx1 = 91001, kFx2 = 91002, kFx3 = 91003;

class HomingMissilesTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once per test suite, and the two parameterized fixtures inherit it, so
  // the same ids are registered again for each of them.
  static void SetUpTestSuite() {
    // These match the default allDestroyEffects list, so whichever effect a missile draws is a
    // registered one.
    for (int id : {kFx1, kFx2, kFx3}) RegisterTestEffect(id);
    RegisterTestBullet<Homing_Missile>(kMissile);
    RegisterTestBullet<Homing_Missile1>(kMissile1);
    RegisterTestBullet<Homing_Missile2>(kMissile2);
    RegisterTestBullet<Homing_Missile2>(kMissile2High, [](Homing_Missile2& m) { m.targetHigh = true; });
    RegisterTestBullet<Homing_Missile2>(kMissile2Locked, [](Homing_Missile2& m) { m.isLocked = true; });
    RegisterTestBullet<Homing_Missile3>(kMissile3);
  }
  // Every shot starts unrotated and so flies straight up until something turns it. The hit and end
  // callbacks are recorded in `calls`.
  template <class B>
  B& Shoot(int id, engine::Vector2 at, engine::Transform* target = nullptr, float speed = 3, float lifetime = 5,
           bool throughShield = false) {
    return target_testing::Shoot<B>(id, at, 0, target, speed, lifetime, calls.OnHit(), calls.OnEnd(), throughShield);
  }
  static float Z(const engine::Component& c) { return c.transform().eulerAngles().z; }
  // Enemy returns the collider's box, while the life state sits on its parent; a box without a
  // parent would be dereferenced as null here.
  static LiveEnemy& Owner(engine::GameObject& box) {
    return *box.transform().parent()->gameObject().GetComponent<LiveEnemy>();
  }

  BulletRun run;
  Calls calls;
};

struct TurnCase {
  const char* name;
  float fromAngle;
  engine::Vector2 target;  // from a missile at the origin
  float factor;
  // eulerAngles reports z from 0 to 360, so a turn of 90 degrees to the right is written as 270,
  // not -90.
  float expectedAngle;  // 0..360
};

class HomingTurnTest : public HomingMissilesTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HomingTurnTest, BlendsTheRotationTowardTheTargetByTheShare) {
  const TurnCase& c = GetParam();
  auto& shot = engine::GameObject::Create("Shot");
  shot.transform().SetEulerAngles({0, 0, c.fromAngle});
  // The share goes in directly, without the rate times frame time that the missiles use, so each
  // case needs just one call.
  TurnToward(shot.transform(), {c.target.x, c.target.y, 0}, c.factor);
  EXPECT_NEAR(Z(shot.transform()), c.expectedAngle, 0.05f);
}

// For a target at (3, 0) the angle to up is 90 and the right side makes it -90, read back as 270.
// The share of 2 is clamped to 1, and half a share from 0 toward 90 gives 45. A target on the
// missile itself has no direction and counts as straight up, so 60 goes to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomingTurnTest,
    ::testing::Values(TurnCase{"UpStaysUp", 0, {0, 4}, 1, 0}, TurnCase{"RightSnapsTo270", 0, {3, 0}, 1, 270},
                      TurnCase{"LeftSnapsTo90", 0, {-3, 0}, 2, 90}, TurnCase{"DownSnapsTo180", 90, {0, -1}, 1, 180},
                      TurnCase{"HalfWayToTheLeft", 0, {-3, 0}, 0.5f, 45}, TurnCase{"NoShareNoTurn", 30, {3, 3}, 0, 30},
                      TurnCase{"OnTheTargetFacesUp", 60, {0, 0}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomingMissilesTest, TheLargestTurnCountsOnlyForAPositiveLimit) {
  const engine::Quaternion launch = engine::Quaternion::Euler(0, 0, 10);
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 50);
  EXPECT_FALSE(IsMaxAngleLerp(launch, turned, -1));
  EXPECT_FALSE(IsMaxAngleLerp(launch, turned, 0));
  // The limit is inclusive: from 10 to 50 the shot has turned 40 degrees, which reaches 40 but not
  // 40.5.
  EXPECT_TRUE(IsMaxAngleLerp(launch, turned, 40));
  EXPECT_FALSE(IsMaxAngleLerp(launch, turned, 40.5f));
  EXPECT_FALSE(IsMaxAngleLerp(launch, launch, 1));
}

// The vectors at, ids, alive and tags run in parallel, one entry per enemy. The test loops over
// `at`, so the other three need at least as many entries.
struct ChoiceCase {
  const char* name;
  int kind;  // pool id of the missile
  std::vector<engine::Vector2> at;
  std::vector<int> ids;
  std::vector<bool> alive;
  std::vector<const char*> tags;
  std::vector<int> allowed;  // indexes that may be chosen; empty for none
};

class HomingChoiceTest : public HomingMissilesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HomingChoiceTest, SearchesAfterTheLaunchDelayAndChoosesByItsKind) {
  const ChoiceCase& c = GetParam();
  std::vector<engine::GameObject*> boxes;
  for (std::size_t i = 0; i < c.at.size(); ++i) {
    boxes.push_back(&Enemy(c.at[i], c.ids[i], c.tags[i]));
    Owner(*boxes.back()).alive = c.alive[i];
  }
  // At speed 0.01 the missile stays practically at the origin, so the positions in the cases can
  // be read as offsets from it.
  auto& missile = Shoot<Homing_Object>(c.kind, {0, 0}, nullptr, 0.01f);
  // The longest wait before a first search is that of Homing_Missile3, a delay of up to 1 second
  // plus 0.2, and 1.3 seconds covers it.
  run.Seconds(1.3f);
  if (c.allowed.empty()) {
    EXPECT_EQ(missile.target, nullptr);
    return;
  }
  bool chosenAllowed = false;
  // A random pick may land on any allowed index, so one match is enough. The target is the
  // transform of the box, not that of its owner.
  for (int i : c.allowed) chosenAllowed |= missile.target == &boxes[i]->transform();
  EXPECT_TRUE(chosenAllowed);
}

// In the first case index 0 is a shield, 1 is dead and 2 has an ignored id, which leaves 3. In the
// off-field case both enemies are within the search radius of 10, so only the field limits can
// rule them out. The enemy at (5.2, -9.2) is about 10.57 away, beyond that radius. Homing_Missile
// applies no enemy test, so even a dead shield with an ignored id may be drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomingChoiceTest,
    ::testing::Values(
        ChoiceCase{"Kind3SkipsShieldsDeadAndIgnored",
                   kMissile2,
                   {{0, 3}, {1, 3}, {-1, 3}, {2, 3}},
                   {30001, 30002, 30030, 30004},
                   {true, false, true, true},
                   {"Shield", "Untagged", "Untagged", "Untagged"},
                   {3}},
        ChoiceCase{"Kind3HighOnlyAbove",
                   kMissile2High,
                   {{0, -3}, {3, 2}},
                   {30001, 30002},
                   {true, true},
                   {"Untagged", "Untagged"},
                   {1}},
        ChoiceCase{"Kind3NothingOffTheField",
                   kMissile2,
                   {{0, 9.8f}, {6, 0}},
                   {30001, 30002},
                   {true, true},
                   {"Untagged", "Untagged"},
                   {}},
        ChoiceCase{"Kind3OutOfReach", kMissile2, {{5.2f, -9.2f}}, {30001}, {true}, {"Untagged"}, {}},
        ChoiceCase{"Kind1TakesAnyOnTheLayers",
                   kMissile,
                   {{0, 4}, {3, 3}},
                   {30030, 30001},
                   {false, true},
                   {"Shield", "Untagged"},
                   {0, 1}},
        ChoiceCase{
            "Kind4AsKind3", kMissile3, {{0, 3}, {2, 3}}, {30009, 30002}, {true, true}, {"Untagged", "Untagged"}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomingMissilesTest, AKind1PickCloserThanTheFreeRadiusHoldsTheStartAngle) {
  // The distance is about 1.12, inside radiusFree of 2. Without the hold the missile would turn
  // about 63 degrees to the left.
  Enemy({-1, 0.5f});
  auto& missile = Shoot<Homing_Missile>(kMissile, {0, 0}, nullptr, 0.01f);
  run.Seconds(1.5f);
  ASSERT_NE(missile.target, nullptr);
  EXPECT_EQ(missile.t, std::numeric_limits<double>::max());
  EXPECT_NEAR(Z(missile), 0, 1e-3f);
}

TEST_F(HomingMissilesTest, AKind1GivenTargetTurnsAfterTheLaunchDelayAndKeepsAPooledTarget) {
  engine::GameObject& box = Enemy({-4, 0});
  auto& missile = Shoot<Homing_Missile>(kMissile, {0, 0}, &box.transform(), 0.01f);
  // The hold lasts timeDelay, 0.5 seconds: at 0.4 the angle is still the start angle, at 0.9 the
  // turn is well under way.
  run.Seconds(0.4f);
  EXPECT_NEAR(Z(missile), 0, 1e-3f);
  run.Seconds(0.5f);
  EXPECT_GT(Z(missile), 45);  // toward 90, the left
  box.transform().parent()->gameObject().SetActive(false);
  const float z = Z(missile);
  run.Seconds(1.5f);
  EXPECT_EQ(missile.target, &box.transform());  // kept, never searched again
  // Exact equality is right here: with an inactive target Update returns before it touches the
  // rotation.
  EXPECT_EQ(Z(missile), z);
}

TEST_F(HomingMissilesTest, AKind2BrakesByAShareAFramePausesAndPicksAtMostTwoTargets) {
  engine::GameObject& first = Enemy({2, 4});
  auto& missile = Shoot<Homing_Missile1>(kMissile1, {0, -5}, nullptr, 3);
  std::vector<float> steps;
  for (int i = 0; i < 3; ++i) {
    const float y = missile.transform().position().y;
    run.Frames(1);
    // Multiplying the distance of one frame by 60 gives the speed per second.
    steps.push_back((missile.transform().position().y - y) * 60);
  }
  // The speed starts at 6 and drops by 2 before each move, so the first frames run at 4 and 2. In
  // the third, 2 is no longer above minSlow, and the missile moves at its start speed of 3.
  EXPECT_NEAR(steps[0], 4, 0.01f);
  EXPECT_NEAR(steps[1], 2, 0.01f);
  EXPECT_NEAR(steps[2], 3, 0.01f);  // the leap at the start speed
  EXPECT_TRUE(missile.launch);
  // Searches are at least a second apart, so 1.2 seconds leaves room for one more in each round.
  run.Seconds(1.2f);
  ASSERT_EQ(missile.target, &first.transform());
  EXPECT_EQ(missile.count, 1);
  for (int pick = 2; pick <= 3; ++pick) {
    // This matters only in the first round; in the second, the target lost is the enemy
    // deactivated at the end of the round before.
    first.transform().parent()->gameObject().SetActive(false);
    engine::GameObject& next = Enemy({-2, 5});
    run.Seconds(1.2f);
    if (pick == 2) {
      EXPECT_EQ(missile.target, &next.transform());
      EXPECT_EQ(missile.count, 2);
    } else {
      EXPECT_EQ(missile.target, nullptr);  // the third is never picked
    }
    next.transform().parent()->gameObject().SetActive(false);
  }
}

TEST_F(HomingMissilesTest, AKind3TargetGivenAtLaunchSetsNoLockTimeAndAPooledOneIsReplaced) {
  engine::GameObject& given = Enemy({-4, 4});
  auto& missile = Shoot<Homing_Missile2>(kMissile2Locked, {0, 0}, &given.transform(), 0.01f);
  run.Seconds(0.5f);
  // SearchTarget returns early while a target is set, so the lock time is never written and keeps
  // its default of 0.
  EXPECT_EQ(missile.timeToLockAngle, 0);
  EXPECT_NEAR(Z(missile), 0, 1e-3f);  // locked with lock time 0: no turning at all
  Owner(given).gameObject().SetActive(false);
  engine::GameObject& next = Enemy({3, 3});
  // Update first drops the inactive target, and a later physics step searches again; three frames
  // leave room for both. The launch delay of 0.5 seconds is already over.
  run.Frames(3);
  EXPECT_EQ(missile.target, &next.transform());
  EXPECT_NEAR(missile.timeToLockAngle, engine::Time::time() + 0.5, 0.1);
}

TEST_F(HomingMissilesTest, AKind4BrakesByAShareEachFrameThenRampsItsTurnRate) {
  // The launch delay is drawn at random, so the seed makes the run repeatable and the share below
  // is checked as a range.
  engine::Random::Global().Seed(3);
  auto& missile = Shoot<Homing_Missile3>(kMissile3, {0, -5}, nullptr, 4);
  // The launch speed is 1.5 times the start speed of 4.
  EXPECT_EQ(missile.speedMove, 6);
  EXPECT_EQ(missile.spdLerp, 1);
  const float share = missile.deltaSlow;
  EXPECT_GE(share, 0.1f);  // 0.1 / delay², delay 0.5 to 1
  EXPECT_LE(share, 0.4f + 1e-4f);
  run.Frames(3);
  // Each braking frame keeps 1 - share of the speed, so three frames leave its cube.
  EXPECT_NEAR(missile.speedMove, 6 * std::pow(1 - share, 3.f), 1e-3f);
  engine::GameObject& box = Enemy({4, 3});
  // Braking ends after 1.2 seconds at the latest, which leaves time to regain speed. The turn rate
  // closes in on 15 by shares and so stays below it.
  run.Seconds(2);
  EXPECT_EQ(missile.target, &box.transform());
  EXPECT_GT(missile.speedMove, 3.5f);
  EXPECT_GT(missile.spdLerp, 1);
  EXPECT_LT(missile.spdLerp, 15);
}

TEST_F(HomingMissilesTest, AContactReportsOnceAndPoolsAnExpiryReportsOnlyItsEnd) {
  engine::GameObject& box = Enemy({0, 1}, 30001, "Untagged", {2, 2});
  auto& hitter = Shoot<Homing_Missile2>(kMissile2, {0, 0.5f}, nullptr, 1);
  engine::GameObject& second = Enemy({0.2f, 1}, 30002, "Untagged", {2, 2});  // a contact in the same step
  run.Frames(3);
  ASSERT_EQ(calls.hits.size(), 1u);
  // The order of contacts within a step is not fixed, so either enemy may be the one reported. The
  // first contact sets stop, which makes AcceptsContact refuse the other.
  EXPECT_TRUE(calls.hits[0] == &box || calls.hits[0] == &second);
  EXPECT_TRUE(calls.ends.empty());
  EXPECT_FALSE(hitter.gameObject().activeSelf());
  EXPECT_EQ(EffectProbe::shown, 1);

  calls = {};
  EffectProbe::shown = 0;
  // At y 12 the missile is above the visible field but below its flight bound of 15, so the
  // lifetime of 0.5 ends the flight.
  auto& offScreen = Shoot<Homing_Missile2>(kMissile2, {0, 12}, nullptr, 0.01f, 0.5f);
  run.Seconds(1);
  EXPECT_TRUE(calls.hits.empty());
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_EQ(EffectProbe::shown, 0);  // off screen: no effect
  EXPECT_FALSE(offScreen.gameObject().activeSelf());
}

TEST_F(HomingMissilesTest, AShieldEndsAKind3FlightUnlessItPassesShields) {
  for (bool throughShield : {false, true}) {
    calls = {};
    engine::GameObject& shield = Enemy({0, 1}, 30001, "Shield", {2, 0.5f});
    auto& missile = Shoot<Homing_Missile2>(kMissile2, {0, 0}, nullptr, 3, 5, throughShield);
    // At speed 3 the missile covers 1.5 units, enough to cross the shield at y 1 when it is let
    // through.
    run.Seconds(0.5f);
    EXPECT_EQ(calls.hits.size(), throughShield ? 0u : 1u) << throughShield;
    EXPECT_EQ(missile.gameObject().activeSelf(), throughShield);
    // Both objects are cleared away so that nothing from the first round can meet the second.
    missile.Revoke();
    Owner(shield).gameObject().SetActive(false);
  }
}

}  // namespace
