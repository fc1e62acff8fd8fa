/*
 * Checks the boss beam against a small headless scene: colliders on one layer stand in its path
 * along +y, some damageable, some tagged as shields. The fixture builds a fully wired beam, a run
 * of one frame brings it to life, and the tests then call Raycast or FixedUpdate directly so that
 * casts and physics steps are counted exactly. Damage is read from the meter on each target, and
 * drawing from the line's points and the two marker objects.
 */
#include "game/combat/lasers/BossLaser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/lasers/LaserTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using namespace laser_testing;
using Astrapod::BossLaser;

class BossLaserTest : public ::testing::Test {
 protected:
  // A beam at the origin along +y (z angle 90) under a "Boss" node; its damage box starts
  // at plasmaPoint, also at the origin along +y unless moved.
  BossLaser& MakeLaser() {
    engine::GameObject& go = engine::GameObject::Create("Beam", &boss.transform());
    go.transform().SetPosition({0, 0, 0});
    go.transform().SetEulerAngles({0, 0, 90});
    // Inactive while its fields are filled in, so the component first becomes active with its
    // masks, line, markers and plasmaPoint already set.
    go.SetActive(false);
    engine::GameObject& impact = engine::GameObject::Create("Impact");
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
    BossLaser& laser = go.AddComponent<BossLaser>();
    laser.layerMask = kTargetMask;
    laser.targetLayer = kTargetMask;
    laser.MaxBeamLength = 20;
    laser.lineRenderer = &go.AddComponent<engine::LineRenderer>();
    laser.rayImpact = &impact;
    laser.rayMuzzle = &muzzle;
    laser.plasmaPoint = &plasma.transform();
    plasma.transform().SetEulerAngles({0, 0, 90});
    go.SetActive(true);
    return laser;
  }

  // Goes through the registered clip property rather than the field, so a missing or renamed
  // registration fails here as well.
  static void SetBeamSize(BossLaser& laser, float size) {
    const auto* setter = engine::anim::AnimatedProperty::Find("BossLaser", "beamSize");
    // A fatal assertion leaves only this helper; the calling test runs on with the beam size
    // unchanged.
    ASSERT_NE(setter, nullptr);
    (*setter)(laser.gameObject(), size);
  }

  // Declared before the objects below because members are built in order: the engine has to exist
  // before Create is called, and it is destroyed after them.
  engine::testing::HeadlessEngine run;
  // The beam's own parent, a shield around its origin.
  engine::GameObject& boss = Target("Boss", {0, 0}, {0.5f, 0.5f}, false, "Shield");
  engine::GameObject& plasma = engine::GameObject::Create("PlasmaPoint");
  std::vector<std::string> impacts;
};

TEST_F(BossLaserTest, StopsAtTheFirstShieldThatIsNotItsParentOrAtTheFirstTargetItReports) {
  struct Case {
    const char* name;
    bool withCallback;
    bool through;
    float endY;  // where the drawn beam ends
    std::vector<std::string> reported;
    bool hitShield;
  };
  // Boxes are 1 high, so the beam ends half a unit before a centre: Wall at 8 gives 7.5, Near at 3
  // gives 2.5. With Through it runs the full 20, past Wall too, and Far is not reported.
  const Case cases[] = {
      {"no callback passes targets up to the shield", false, false, 7.5f, {}, true},
      {"a callback stops at the first damageable target", true, false, 2.5f, {"Near"}, false},
      {"through reports the target and runs on", true, true, 20, {"Near"}, false},
  };
  // Nearer than the others but without a damage adapter or shield tag, so no case may end at its
  // edge, 0.5.
  Target("Harmless", {0, 1}, {1, 1}, false);
  Target("Near", {0, 3});
  Target("Far", {0, 5});
  Target("Wall", {0, 8}, {1, 1}, false, "Shield");
  BossLaser& laser = MakeLaser();
  run.Frames(1);
  for (const Case& c : cases) {
    impacts.clear();
    laser.Through = c.through;
    // Cleared for each case, since the same beam is reused and a callback left from the previous
    // case would change where it stops.
    laser.impactCallback = nullptr;
    if (c.withCallback) {
      laser.impactCallback = [this](engine::Transform& hit) { impacts.push_back(hit.gameObject().name()); };
    }
    laser.Raycast();
    EXPECT_NEAR(laser.lineRenderer->GetPosition(1).y, c.endY, 1e-4) << c.name;
    EXPECT_NEAR(laser.beamLength, c.endY, 1e-4) << c.name;
    EXPECT_FLOAT_EQ(laser.size.x, laser.beamLength) << c.name;
    EXPECT_EQ(impacts, c.reported) << c.name;
    EXPECT_EQ(laser.hitShield, c.hitShield) << c.name;
    const engine::Vector3 impact = laser.rayImpact->transform().position();
    if (c.endY < 20) {
      EXPECT_NEAR(impact.y, c.endY, 1e-4) << c.name;
    } else {
      // A beam that nothing stops has no end to mark, so the impact marker is expected at the
      // parking position.
      EXPECT_EQ(impact, (engine::Vector3{-99, -99, -99})) << c.name;
    }
  }
}

TEST_F(BossLaserTest, HurtsTheOneColliderInItsBoxEachPhysicsStepOnlyAboveSize01) {
  engine::GameObject& target = Target("Ship", {0, 4});
  BossLaser& laser = MakeLaser();
  run.Frames(1);
  struct Case {
    float beamSize;
    int hits;  // over 3 physics steps
  };
  // The limit itself is excluded: 0.1 does not hurt, 0.11 does.
  const Case cases[] = {{3, 3}, {0.11f, 3}, {0.1f, 0}, {0, 0}};
  for (const Case& c : cases) {
    SetBeamSize(laser, c.beamSize);
    const int before = Meter(target).hits;
    // Stepping by hand gives exactly three overlap tests per case, whatever the frame clock does.
    for (int step = 0; step < 3; ++step) laser.FixedUpdate();
    EXPECT_EQ(Meter(target).hits - before, c.hits) << "beamSize " << c.beamSize;
    EXPECT_FLOAT_EQ(laser.lineRenderer->widthMultiplier(), c.beamSize);  // drawn at that width anyway
  }
  // Two harmful cases of three steps make six hits of the default 100, hence 600. The total is
  // compared with one scaled sum, so the scaling has to be proportional.
  EXPECT_NEAR(Meter(target).taken, Enemy_Get_Datas::GetDamagePowered(600), 1e-3f);
}

TEST_F(BossLaserTest, ItsDamageBoxFollowsPlasmaPointForTheLengthOfTheLastCast) {
  engine::GameObject& target = Target("Ship", {3, 4});
  Target("Wall", {0, 6}, {1, 1}, false, "Shield");  // stops the drawn beam at 5.5
  BossLaser& laser = MakeLaser();
  run.Frames(1);
  ASSERT_NEAR(laser.beamLength, 5.5f, 1e-4);
  // Before this move the box lies around x = 0, out of reach of the ship, whose box spans x 2.5 to
  // 3.5.
  plasma.transform().SetPosition({3, 0});  // the box moves, the drawn beam does not
  const int before = Meter(target).hits;
  laser.FixedUpdate();
  EXPECT_EQ(Meter(target).hits - before, 1);
  EXPECT_NEAR(laser.point.x, 3, 1e-4);
  // The box starts at plasmaPoint and is 5.5 long, so its centre lies 2.75 along +y.
  EXPECT_NEAR(laser.point.y, 2.75f, 1e-4);
  // The width is beamSize 3 times sizeMult 0.2, that is 0.6.
  EXPECT_NEAR(laser.size.y, 3 * 0.2f, 1e-5);
  EXPECT_NEAR(laser.lineRenderer->GetPosition(0).x, 0, 1e-4);
}

TEST_F(BossLaserTest, DisablingParksTheLineAndMarkers) {
  BossLaser& laser = MakeLaser();
  run.Frames(1);
  // Deactivating the object reaches OnDisable, which has to move both line points and both
  // markers, as the markers are separate objects that stay active.
  laser.gameObject().SetActive(false);
  const engine::Vector3 parked{-99, -99, -99};
  EXPECT_EQ(laser.lineRenderer->GetPosition(0), parked);
  EXPECT_EQ(laser.lineRenderer->GetPosition(1), parked);
  EXPECT_EQ(laser.rayImpact->transform().position(), parked);
  EXPECT_EQ(laser.rayMuzzle->transform().position(), parked);
}

}  // namespace
