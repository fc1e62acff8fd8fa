/*
 * Checks the static angle helpers against small tables, then runs a whole mount in a headless
 * engine through aiming and returning. The frame counts there assume 60 frames a second.
 */
#include "game/enemies/aim/Enemy_LookAtPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

TEST(EnemyLookAtPlayerTest, AimAnglesFollowTheTurretConventions) {
  struct Case {
    const char* where;
    engine::Vector2 ship;  // from the pivot
    float aimed;           // with the default offset of 90
  };
  // Straight left is not below the pivot, so its angle stays +180 and gives 270; below left it is
  // -135 and gives -45.
  const Case cases[] = {
      {"straight below", {0, -3}, 0}, {"to the right", {3, 0}, 90},  {"straight above", {0, 3}, 180},
      {"to the left", {-3, 0}, 270},  {"below left", {-3, -3}, -45}, {"at the pivot", {0, 0}, 90},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Enemy_LookAtPlayer::AimAngle(c.ship, c.ship.y < 0) + 90, c.aimed, 1e-3f) << c.where;
}

TEST(EnemyLookAtPlayerTest, ClampsIntoItsRangeAlsoWhenTheRangeWrapsThroughZero) {
  struct Case {
    float angle, from, to, clamped;
  };
  // The -30 case first becomes 330, which lies beyond 90, so it ends at the upper limit and not at
  // 0.
  const Case cases[] = {
      {200, 300, 60, 300}, {100, 300, 60, 60}, {10, 300, 60, 10}, {-30, 0, 90, 90}, {120, 0, 90, 90}, {45, 0, 90, 45},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Enemy_LookAtPlayer::ClampAngle(c.angle, c.from, c.to), c.clamped)
        << c.angle << " in " << c.from << ".." << c.to;
}

TEST(EnemyLookAtPlayerTest, TurnsTowardTheShipAndReturnsToRestAtItsSpeed) {
  engine::testing::HeadlessEngine headless;
  GameObject& ship = GameObject::Create("Ship");
  ship.transform().SetPosition({3, 0, 0});
  GameObject& turret = GameObject::Create("Turret");
  auto& aim = turret.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = turret.transform();
  aim.target = ship.transform();
  // Aiming closes a share of the gap each frame, so after two seconds almost nothing of the 90
  // degrees is left.
  headless.Frames(120);
  EXPECT_NEAR(aim.rotation.z, 90, 0.5f) << "the mount settles on the ship to its right";

  aim.LerpToDefault(false, 90, {});
  headless.Frames(30);  // half a second at 90 degrees a second: halfway back
  EXPECT_NEAR(aim.rotation.z, 45, 1.5f);
  // One more second is twice what the remaining 45 degrees need, so the final snap has happened
  // and an exact comparison is possible.
  headless.Frames(60);
  EXPECT_FLOAT_EQ(aim.rotation.z, 0) << "at rest";
  EXPECT_TRUE(aim.leftToDefault) << "without autoRotate it stays resting";
}

}  // namespace
