// The ship bullets with their own flight: glide and aim, curve then straight, fly to a point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/MathTesting_test.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/shipbullets/Bullet_MoveToTarget.h"
#include "game/combat/shipbullets/Bullet_Player3.h"
#include "game/combat/shipbullets/Bullet_Player7.h"
#include "game/combat/targets/TargetTesting_test.h"

namespace {

using engine::testing::Near;
using namespace bullet_testing;
using target_testing::Enemy;
using target_testing::LiveEnemy;

// kPlayer7 and kPlayer7Through stand for the same class. The second id exists so that its bullets
// can come with the pass-through flags already set.
constexpr int kPlayer3 = 80931, kPlayer7 = 80932, kPlayer7Through = 80933, kMoveTo = 80934;

class ShipBulletsTest : public ::testing::Test {
 protected:
  // googletest calls this once per suite. Player3TargetChoice inherits it and is a suite of its
  // own, so a run of the whole file registers these ids twice.
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterTestBullet<Bullet_Player3>(kPlayer3);
    RegisterTestBullet<Bullet_Player7>(kPlayer7);
    RegisterTestBullet<Bullet_Player7>(kPlayer7Through, [](Bullet_Player7& b) {
      b.throughAll = true;
      b.fixedOnLinecast = true;
    });
    RegisterTestBullet<Bullet_MoveToTarget>(kMoveTo);
  }

  // Takes a bullet at `at`, arms it at `target` and activates it.
  template <class B>
  B& Shoot(int id, engine::Vector2 at, engine::Transform* target, float speed, float lifetime = 5) {
    // The angle is 0, so the bullet starts with its up axis pointing up the field. The qualified
    // name is needed because a plain Shoot would find this member template instead of the helper.
    return target_testing::Shoot<B>(id, at, 0, target, speed, lifetime, calls.OnHit(), calls.OnEnd());
  }
  // Makes a bare aiming mark: no collider is added here, so it serves as a transform to fly to and
  // not as something to hit.
  engine::Transform& Point(engine::Vector2 at) {
    auto& go = engine::GameObject::Create("Point");
    go.transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
    return go.transform();
  }
  static engine::Vector3 At(const engine::Component& c) { return c.transform().position(); }

  BulletRun run;
  Calls calls;
};

// The point is 8 units away but the glide is expected to stop after 5, at y = -4 + 5 = 1. The
// checks at 0.45 s and 0.55 s lie on either side of its 0.5 s, leaving room for a frame more or
// less. The armed speed of 15 must not drive the glide: 5 units would then take 0.33 s and the
// first check would fail.
TEST_F(ShipBulletsTest, APlayer3GlidesFiveUnitsTowardAFarCannonPointThenAims) {
  auto& bullet = Shoot<Bullet_Player3>(kPlayer3, {0, -4}, &Point({0, 4}), 15);
  run.Seconds(0.45f);
  EXPECT_EQ(bullet.stateBullet, 0);
  run.Seconds(0.1f);
  EXPECT_EQ(bullet.stateBullet, 1);
  EXPECT_NEAR(At(bullet).y, 1, 0.2f);  // 0.5 s at 10 units a second, not the 8 to the point
  EXPECT_EQ(bullet.rootBltSpd, 0);
}

// One enemy set-up per case. The vectors run in parallel, entry i of each describing enemy i, and
// the test indexes them all by the size of `at`, so they must have equal lengths.
struct TargetChoiceCase {
  const char* name;
  std::vector<engine::Vector2> at;
  std::vector<int> ids;
  std::vector<bool> alive;
  std::vector<const char*> tags;
  int chosen;  // index into `at`, -1 for none
};

class Player3TargetChoice : public ShipBulletsTest, public ::testing::WithParamInterface<TargetChoiceCase> {};

TEST_P(Player3TargetChoice, ChoosesTheNearestLiveEnemyItMayAttack) {
  const TargetChoiceCase& c = GetParam();
  std::vector<engine::GameObject*> boxes;
  for (std::size_t i = 0; i < c.at.size(); ++i) {
    boxes.push_back(&Enemy(c.at[i], c.ids[i], c.tags[i]));
    // Enemy returns the hit box, while LiveEnemy sits on its parent, so the alive flag has to be
    // reached through the parent transform.
    boxes.back()->transform().parent()->gameObject().GetComponent<LiveEnemy>()->alive = c.alive[i];
  }
  // The glide point is the bullet's own position, so the bullet stays at the origin and the
  // distances in the cases can be read straight from the enemy coordinates.
  auto& bullet = Shoot<Bullet_Player3>(kPlayer3, {0, 0}, &Point({0, 0}), 15);
  run.Frames(1);
  engine::Transform* found = bullet.FindAndAttackEnemy();
  if (c.chosen < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    // The result is the transform of the hit box, not that of the enemy that owns it.
    EXPECT_EQ(found, &boxes[c.chosen]->transform());
  }
}

// Each case puts a tempting wrong choice nearer than the right one or leaves no choice. Nearest
// has distances 4.24, 2 and 7.21, so index 1 wins. IgnoredIds has two skipped pool ids at 1 and
// 1.5 before the valid enemy at 4. In the third case a dead enemy at 1 and a shield at 1.5 give
// way to the live one at 5. The last enemy, at y = 14, lies above 12, the top of the 10.8 by 24
// box queried in the next test.
INSTANTIATE_TEST_SUITE_P(Cases, Player3TargetChoice,
                         ::testing::Values(TargetChoiceCase{"Nearest",
                                                            {{3, 3}, {0, 2}, {-4, -6}},
                                                            {30001, 30002, 30003},
                                                            {true, true, true},
                                                            {"Untagged", "Untagged", "Untagged"},
                                                            1},
                                           TargetChoiceCase{"IgnoredIds",
                                                            {{0, 1}, {0, -1.5f}, {0, 4}},
                                                            {30009, 30030, 30001},
                                                            {true, true, true},
                                                            {"Untagged", "Untagged", "Untagged"},
                                                            2},
                                           TargetChoiceCase{"DeadAndShieldsSkipped",
                                                            {{0, 1}, {0, 1.5f}, {0, 5}},
                                                            {30001, 30002, 30003},
                                                            {false, true, true},
                                                            {"Untagged", "Shield", "Untagged"},
                                                            2},
                                           TargetChoiceCase{
                                               "OffTheFieldNone", {{0, 14}}, {30001}, {true}, {"Untagged"}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both enemies are exactly 2 units away, so the order of the physics query decides. The test asks
// the engine for that order instead of assuming that it follows creation.
TEST_F(ShipBulletsTest, OfTwoEquallyNearEnemiesAPlayer3TakesTheLastTheQueryReturns) {
  Enemy({0, 2}, 30001);
  Enemy({2, 0}, 30002);
  auto& bullet = Shoot<Bullet_Player3>(kPlayer3, {0, 0}, &Point({0, 0}), 15);
  run.Frames(1);
  const auto found = engine::Physics2D::OverlapBoxAll({0, 0}, {10.8f, 24}, 0, kEnemyMask);
  // Stops the test here on a wrong count, since calling back() on an empty result would be
  // undefined.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(bullet.FindAndAttackEnemy(), &found.back()->transform());
}

TEST_F(ShipBulletsTest, APlayer3WithoutTargetsLaunchesStraightUp) {
  auto& bullet = Shoot<Bullet_Player3>(kPlayer3, {0, 0}, &Point({0, 0}), 15);
  // Turned away after arming, so that a straight launch shows the bullet really turned back up and
  // did not merely keep its starting angle.
  bullet.transform().SetEulerAngles({0, 0, 40});
  run.Seconds(0.9f);
  EXPECT_EQ(bullet.stateBullet, 2);
  EXPECT_NEAR(bullet.velocityVector.x, 0, 0.1f);
  EXPECT_GT(bullet.velocityVector.y, 0.99f);
}

// The box is 0.05 units thick, far less than one step, so a check of the end positions alone could
// jump over it. The single hit must show two effects and must not fire the end callback as well.
TEST_F(ShipBulletsTest, APlayer3LaunchesAtItsTargetAndReportsTheHitWithTwoEffects) {
  engine::GameObject& box = Enemy({3, 3}, 30001, "Untagged", {2, 0.05f});
  Shoot<Bullet_Player3>(kPlayer3, {0, 0}, &Point({0, 0}), 60);  // a unit a frame: the line cast finds it
  run.Seconds(1.2f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &box);
  EXPECT_EQ(EffectProbe::shown, 2);
  EXPECT_TRUE(calls.ends.empty());
}

// At speed 20 the sample step is 20 * 0.0045 = 0.09. Twelve samples run from 0 to 0.99 and a
// thirteenth is cut to 1, which fits the 5 + 8 frames run here. The curve must end directly above
// the fan point, at x = 1, for the flight to go on straight up from there.
TEST_F(ShipBulletsTest, APlayer7StaysUntilItsCurveStartsThenCurvesAndFliesStraightUp) {
  auto& bullet = Shoot<Bullet_Player7>(kPlayer7, {-2, -5}, nullptr, 20);
  run.Frames(5);
  EXPECT_EQ(At(bullet).x, -2);
  EXPECT_EQ(At(bullet).y, -5);
  bullet.SetBulletPlayer({1, -4, GameLayer::layerBullet});
  run.Frames(5);
  EXPECT_FALSE(bullet.moveLinear);  // one sample a frame: t = 0, 0.09, ... 1
  run.Frames(8);
  ASSERT_TRUE(bullet.moveLinear);
  EXPECT_NEAR(bullet.transform().eulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(At(bullet).x, 1, 1e-3f);
  // Read after the curve is done, so that the next six frames measure the straight flight alone.
  const float y = At(bullet).y;
  EXPECT_GE(y, 0 - 1e-3f);
  run.Frames(6);
  EXPECT_NEAR(At(bullet).x, 1, 1e-3f);
  EXPECT_NEAR(At(bullet).y, y + 2, 0.05f);  // 20 units a second for 0.1 s
}

// The fan point equals the start, which keeps x at 0 and sends the bullet through both boxes. The
// callback must name the first one only. The last effect above y = 4.5 can't belong to the box at
// 3, so it proves that the flight went on to the one at 5.
TEST_F(ShipBulletsTest, APlayer7ThroughEverythingShowsEachHitButReportsOnlyTheFirst) {
  engine::GameObject& first = Enemy({0, 3}, 30001, "Untagged", {2, 0.05f});
  Enemy({0, 5}, 30002, "Untagged", {2, 0.05f});
  auto& bullet = Shoot<Bullet_Player7>(kPlayer7Through, {0, -3}, nullptr, 60);
  bullet.SetBulletPlayer({0, -3, GameLayer::layerBullet});
  run.Seconds(0.5f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], &first);
  EXPECT_GE(EffectProbe::shown, 2);  // every cast that finds a target shows one
  EXPECT_GT(EffectProbe::lastAt.y, 4.5f);
}

// The lifetime is 5 s and the run lasts 1 s, so the end callback can't come from the lifetime
// running out. Exactly one call is expected, and the bullet must be inactive afterwards.
TEST_F(ShipBulletsTest, APlayer7EndsAtTheBorderWithItsEndCallback) {
  auto& bullet = Shoot<Bullet_Player7>(kPlayer7, {0, 8}, nullptr, 20);
  bullet.SetBulletPlayer({0, 8, GameLayer::layerBullet});
  run.Seconds(1);
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

// The goal is drawn while the bullet is armed, so it can be read before any frame runs; the seed
// makes the draw repeatable. The farthest allowed goal, (-4, 5), is 13.6 units from the start, or
// 1.36 s at speed 10, so 2.5 s is enough for any draw. Arrival counts as a hit with a null object.
TEST_F(ShipBulletsTest, AMoveToTargetWithoutTargetFliesToAWholePointFacingItAndReportsThere) {
  engine::Random::Global().Seed(7);
  auto& bullet = Shoot<Bullet_MoveToTarget>(kMoveTo, {0, -8}, nullptr, 10);
  const engine::Vector3 goal = bullet.position;
  EXPECT_EQ(goal.x, std::round(goal.x));
  EXPECT_EQ(goal.y, std::round(goal.y));
  EXPECT_GE(goal.x, -4);
  EXPECT_LE(goal.x, 3);
  EXPECT_GE(goal.y, -3);
  EXPECT_LE(goal.y, 5);
  const engine::Vector3 up = bullet.transform().up();
  const engine::Vector2 toGoal = (engine::Vector2(goal) - engine::Vector2{0, -8}).normalized();
  EXPECT_TRUE(Near<engine::Vector2>(up, toGoal, 1e-3f));
  run.Seconds(2.5f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], nullptr);
  EXPECT_LT(engine::Vector2::Distance(calls.hitPositions[0], goal), 0.1f);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

// After 0.5 s at speed 6 the bullet has covered 3 of the 5 units, so nothing may be reported yet.
// The goal then jumps to (2, 0), about 2.8 units from the bullet, which takes under half a second.
// The report near the new place shows that the goal is followed and not copied at arming.
TEST_F(ShipBulletsTest, AMoveToTargetFollowsAMovingTargetAndReportsWithinReach) {
  engine::Transform& goal = Point({0, 0});
  auto& bullet = Shoot<Bullet_MoveToTarget>(kMoveTo, {0, -5}, &goal, 6);
  run.Seconds(0.5f);
  goal.SetPosition({2, 0, GameLayer::layerBullet});
  EXPECT_TRUE(calls.hits.empty());
  run.Seconds(1.5f);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_LT(engine::Vector2::Distance(calls.hitPositions[0], {2, 0}), 0.1f);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
}

// The enemy's lower edge is at -2 - 0.25 = -2.25, which the bullet reaches in about 0.46 s. The
// point is 8 units away and would take 1.33 s, longer than the run, so the report can only come
// from the contact.
TEST_F(ShipBulletsTest, AMoveToTargetTouchingAnEnemyOnTheWayReportsWithNoObject) {
  Enemy({0, -2}, 30001, "Untagged", {2, 0.5f});
  auto& bullet = Shoot<Bullet_MoveToTarget>(kMoveTo, {0, -5}, &Point({0, 3}), 6);
  run.Seconds(1);
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], nullptr);
  EXPECT_NEAR(calls.hitPositions[0].y, -2.35f, 0.15f);  // at the enemy, not at the point
  EXPECT_TRUE(bullet.collided);
  EXPECT_EQ(EffectProbe::shown, 0);
}

}  // namespace
