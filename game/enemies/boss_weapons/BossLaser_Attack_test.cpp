/*
 * Checks the volley and the laser box, calling the weapon's event methods directly in place of an
 * animation. RecordingBullet::armed holds the fired bullets for the first test; probe hits and a
 * count of physics steps serve the second. MakeBoss and MakeShip share kShipLayer, because the
 * laser's mask has to include the ships' layer.
 */
#include "game/enemies/boss_weapons/BossLaser_Attack.h"

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using namespace gun_testing;
using engine::GameObject;

constexpr int kShipLayer = 11;

// Counts the physics steps.
class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class BossLaserAttackTest : public GunTest {
 protected:
  // A boss at the origin with three barrels at -60, -90 and -120 degrees, its laser's origin
  // unturned at the boss.
  BossLaser_Attack& MakeBoss() {
    GameObject& boss = GameObject::Create("Boss");
    GameObject& barrels = GameObject::Create("Barrels", &boss.transform());
    for (int i = 0; i < 3; ++i) {
      GameObject& barrel = GameObject::Create("Barrel", &barrels.transform());
      barrel.transform().SetLocalPosition({static_cast<float>(i - 1), -1, 0});
      // i = 0, 1, 2 gives x = -1, 0, 1 and angles -60, -90, -120, so each bullet can be matched to
      // its barrel.
      barrel.transform().SetEulerAngles({0, 0, -60.f - 30.f * static_cast<float>(i)});
    }
    auto& laser = boss.AddComponent<BossLaser_Attack>();
    laser.parentBarrels = barrels.transform();
    laser.plasmaPoint = boss.transform();
    laser.idBlt = kShot;
    laser.bltSpeed = 4;
    laser.damage = 100;
    laser.targetLayer = engine::LayerMask{1} << kShipLayer;
    return laser;
  }

  // Each ship has its own probe, so hits can be told apart by target.
  DamageProbe& MakeShip(engine::Vector2 at) {
    GameObject& ship = GameObject::Create("Ship");
    ship.SetLayer(kShipLayer);
    ship.transform().SetPosition({at.x, at.y, 0});
    ship.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return MakeDamageable(ship);
  }
};

// The fixed -45 is none of the barrels' own angles, so taking the wrong source would show.
TEST_F(BossLaserAttackTest, AVolleyFiresOneBulletFromEveryBarrelAtItsAngleOrAtTheFixedOne) {
  struct Case {
    bool fixedAngle;
    std::vector<float> angles;
  } const cases[] = {{false, {-60, -90, -120}}, {true, {-45, -45, -45}}};
  for (const Case& c : cases) {
    // The record outlives a case; uncleared, the second would count 6 bullets instead of 3.
    RecordingBullet::armed.clear();
    BossLaser_Attack& laser = MakeBoss();
    laser.fixedAngle = c.fixedAngle;
    laser.angleFixed = -45;
    // Gives Start a frame to run before the volley.
    run.Frames(1);
    laser.AttackPlasmaOneShot();
    ExpectAngles(ArmedAngles(), c.angles);
    ASSERT_EQ(RecordingBullet::armed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const engine::Vector3 at = RecordingBullet::armed[i].position;
      EXPECT_NEAR(at.x, static_cast<float>(i - 1), 1e-4) << i;
      EXPECT_NEAR(at.y, -1, 1e-4) << i;
      EXPECT_FLOAT_EQ(at.z, GameLayer::layerBullet) << i;
    }
  }
}

// Both lower ships lie inside the box, 1 wide and 20 long downward from the origin, while the one
// at y = 8 stands on the other side.
TEST_F(BossLaserAttackTest, TheLaserBoxRunsDownAndHurtsOneTargetEveryPhysicsStepBetweenItsEvents) {
  BossLaser_Attack& laser = MakeBoss();
  DamageProbe& below = MakeShip({0, -8});
  DamageProbe& alsoBelow = MakeShip({0.2f, -12});
  DamageProbe& above = MakeShip({0, 8});
  auto& counter = GameObject::Create("Steps").AddComponent<StepCounter>();
  run.Frames(10);
  EXPECT_TRUE(below.hits.empty()) << "no box before its start event";

  laser.CheckLaserStart();
  // Steps are taken as a difference because the 10 frames above already added some, and a physics
  // step need not match a frame.
  const int first = counter.steps;
  run.Frames(30);
  const int steps = counter.steps - first;
  laser.CheckLaserEnded();
  run.Frames(30);

  EXPECT_NEAR(laser.point.y, -10, 1e-4) << "the box hangs 20 units down from its origin";
  const std::size_t oneTarget = below.hits.size() + alsoBelow.hits.size();
  // One hit per step makes the sum equal to steps; hitting both would give about twice that. The
  // margin of 1 allows for a step at either edge.
  EXPECT_NEAR(static_cast<double>(oneTarget), steps, 1) << "one of the two targets each step, never both";
  EXPECT_TRUE(above.hits.empty());
  // Either lower ship may be the one found, so the damage is read from a probe that was hit.
  const std::vector<float>& hits = below.hits.empty() ? alsoBelow.hits : below.hits;
  ASSERT_FALSE(hits.empty());
  EXPECT_FLOAT_EQ(hits.front(), Enemy_Get_Datas::GetDamagePowered(100));
}

}  // namespace
