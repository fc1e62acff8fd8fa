/*
 * Checks the marker geometry as a plain function and the launcher's rhythm in simulated time. The
 * launcher is set up while inactive, so its delay starts from a known moment, and the recorded
 * bullet times are compared with a schedule worked out by hand.
 */
#include "game/enemies/rockets/Enemy_Rocket.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/enemies/rockets/Enemy_Rocket_Attack.h"

namespace {

using engine::testing::Near;

TEST(EnemyRocketTest, AKindOneMarkerShowsWhereTheRocketsLineMeetsTheScreensEdge) {
  struct Case {
    const char* what;
    engine::Vector3 rocket;
    float heading;  // z angle of its body; 0 flies straight down
    engine::Vector3 marker;
  };
  // At 30 degrees the line drops 1.732 units for each unit across, and the edge is 5.2 - 2 = 3.2
  // away.
  const Case cases[] = {
      {"straight down: 2 units ahead", {1, 11, 4}, 0, {1, 9, 4}},
      // Heading 30 degrees: its line runs down and to the right, to x = 5.2 on the right half.
      {"slanted, right half", {2, 11, 4}, 30, {5.2f, 11 - 3.2f * 1.7320508f, 3}},
      {"slanted, left half", {-2, 11, 4}, -30, {-5.2f, 11 - 3.2f * 1.7320508f, 3}},
      {"straight up: the lines never meet", {2, 0, 4}, 180, {0, 0, 3}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(Enemy_Rocket::MarkerOfLine(c.rocket, c.heading), c.marker, 1e-3f)) << c.what;
}

using RocketLauncherTest = gun_testing::GunTest;

TEST_F(RocketLauncherTest, WaitsAfterEachEnableFiresInTurnsAndHoldsWhileStunned) {
  using gun_testing::RecordingBullet;
  auto& go = engine::GameObject::Create("Launcher");
  go.SetActive(false);
  auto& barrels = engine::GameObject::Create("Barrels", &go.transform());
  for (float x : {-0.5f, 0.5f})
    engine::GameObject::Create("Barrel", &barrels.transform()).transform().SetLocalPosition({x, 0, 0});
  auto& launcher = go.AddComponent<Enemy_Rocket_Attack>();
  launcher.parentBarrels = &barrels.transform();
  launcher.isAttack = true;
  launcher.idBlt = gun_testing::kShot;
  launcher.bltSpeed = 3;
  launcher.turnNumber = 2;  // volleys 0.5 s apart, then 3 s of rest
  go.SetActive(true);
  const double enabled = gun_testing::Now();
  run.Seconds(7.2f);
  std::vector<double> volleys;
  // Both barrels fire in the same volley, so every second bullet gives one time per volley.
  for (std::size_t i = 0; i < RecordingBullet::armed.size(); i += 2)
    volleys.push_back(RecordingBullet::armed[i].time - enabled);
  ASSERT_EQ(RecordingBullet::armed.size(), 8u) << "one bullet from each barrel a volley";
  // The start delay of 3 s, a gap of 0.5, a rest of 3 after the volley at 3.5, then 0.5 again.
  const double expected[] = {3, 3.5, 6.5, 7};
  for (std::size_t i = 0; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i], expected[i], 0.03) << "volley " << i;

  launcher.isStunned = true;
  // Runs to 11.2 s, past the volley due at 10, so the silence comes from the stun.
  run.Seconds(4);
  EXPECT_EQ(RecordingBullet::armed.size(), 8u) << "a stunned launcher holds its fire";
}

}  // namespace
