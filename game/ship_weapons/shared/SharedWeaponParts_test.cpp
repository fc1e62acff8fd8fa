/*
 * Tests three weapon parts: the laser and saw areas among enemies and bullets, and the lightning
 * segment by itself. Area builds a trigger box carrying the part under test, and StillBullet
 * supplies motionless bullets of either side. The tests run frames and then read recorded hits,
 * active flags and the line's points.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/area/AreaTesting_test.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/shared/Physics_Laser.h"
#include "game/ship_weapons/shared/Saw_Physics.h"

namespace {

using namespace area_testing;
using bullet_testing::BulletRun;
using bullet_testing::Calls;
using bullet_testing::kEnemyMask;

constexpr int kStillBullet = 80970;

class PiecesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bullet_testing::RegisterTestBullet<Bullet_Linearly>(kStillBullet); }

  // A trigger area 6 wide over the origin, acting on the enemies and the bullets of both sides.
  template <class P>
  P& Area() {
    // Centred on the origin, the box reaches from x -3 to 3, so enemies at -2 and bullets at 2 are
    // both inside it, yet 4 apart.
    auto& area = engine::GameObject::Create("Area");
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    box.SetSize({6, 2});
    box.SetIsTrigger(true);
    P& piece = area.AddComponent<P>();
    // With the ally bullets' layer in the mask, a surviving ally bullet shows that its side was
    // checked; otherwise the mask alone could have spared it.
    piece.layerMask = kEnemyMask | (1u << PhysicsLayers::enemyBullets) | (1u << PhysicsLayers::shipBullets);
    return piece;
  }
  // A bullet of `force` standing still at (2, 0), away from the enemies, on its side's layer.
  engine::GameObject& StillBullet(BulletForceType force) {
    auto& bullet = run.Fire<Bullet_Linearly>(kStillBullet, {2, 0}, 0, 0, 10, calls, false, force);
    bullet.gameObject().SetLayer(PhysicsLayers::BulletsOf(force));
    return bullet.gameObject();
  }

  BulletRun run;
  Calls calls;
};

TEST_F(PiecesTest, ALaserHitsEachStepWithItsSharedRecordAndRemovesOnlyEnemyBullets) {
  HitEnemy& enemy = MakeEnemy({-2, 0});
  // A hit box on the enemies' layer whose root carries no health: the laser has to pass over it
  // without failing.
  auto& scenery = engine::GameObject::Create("NoHealth");
  scenery.SetLayer(kEnemyLayer);
  scenery.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  scenery.AddComponent<Obj_Collider>().rootTransform = &scenery.transform();
  engine::GameObject& enemyShot = StillBullet(BulletForceType::Enemy);
  engine::GameObject& allyShot = StillBullet(BulletForceType::Ally);

  Physics_Laser& laser = Area<Physics_Laser>();
  run.Frames(6);  // 5 physics steps without damage set
  EXPECT_TRUE(enemy.hits.empty());
  EXPECT_FALSE(enemyShot.activeSelf());
  EXPECT_TRUE(allyShot.activeSelf());

  laser.SetDamage(7);
  const std::size_t before = enemy.hits.size();
  run.Seconds(0.2f);  // ten physics steps
  // The same target is hit again on each step: 0.2 s at 0.02 s a step makes ten hits.
  EXPECT_EQ(enemy.hits.size() - before, 10u);
  EXPECT_FLOAT_EQ(enemy.hits.back(), 7);
}

TEST_F(PiecesTest, ASawReportsWhatItTouchesOnItsLayers) {
  MakeEnemy({-2, 0});
  HitEnemy& elsewhere = MakeEnemy({-2, 0});
  // In the same place as the other enemy but on a layer outside the mask, so its absence from the
  // report is due to the layer, not the position.
  HitBoxOf(elsewhere).SetLayer(PhysicsLayers::shipHitBoxes);
  engine::GameObject& enemyShot = StillBullet(BulletForceType::Enemy);
  Saw_Physics& saw = Area<Saw_Physics>();
  std::vector<engine::GameObject*> touched;
  saw.onCollision = [&touched](engine::GameObject* object) { touched.push_back(object); };
  run.Frames(6);
  EXPECT_FALSE(enemyShot.activeSelf());
  // The bullet is reported although it was removed, because the saw calls back after clearing.
  EXPECT_NE(std::find(touched.begin(), touched.end(), &enemyShot), touched.end());
  EXPECT_EQ(std::find(touched.begin(), touched.end(), &HitBoxOf(elsewhere)), touched.end());
  // An empty mask matches no layer, so the enemy still standing inside is no longer reported.
  saw.SetLayer(0);
  touched.clear();
  run.Frames(6);
  EXPECT_TRUE(touched.empty());
}

TEST_F(PiecesTest, LightningShowsOnceMovesAndHides) {
  auto& owner = engine::GameObject::Create("Lightning");
  // Inactive until the fields are set, so that the component finds its line, muzzle and impact
  // when it is switched on.
  owner.SetActive(false);
  auto& line = owner.AddComponent<engine::LineRenderer>();
  auto& muzzle = engine::GameObject::Create("Muzzle", &owner.transform());
  auto& impact = engine::GameObject::Create("Impact", &owner.transform());
  auto& lightning = owner.AddComponent<Lightning>();
  lightning.lineRenderer = line;
  lightning.rayMuzzle = &muzzle.transform();
  lightning.rayImpact = &impact.transform();
  lightning.AnimateUV = true;
  lightning.UVTime = 2;
  owner.SetActive(true);
  EXPECT_FALSE(muzzle.activeSelf());
  EXPECT_EQ(muzzle.transform().parent(), nullptr);  // placed in world space from now on

  lightning.SetLightning();  // already hidden: nothing
  EXPECT_FALSE(lightning.IsActived());
  lightning.SetLightning({0, 1, 0}, {0, 5, 0});
  EXPECT_TRUE(muzzle.activeSelf());
  EXPECT_EQ(line.positionCount(), 2);
  // Switched off by hand as a probe: if moving the bolt showed the effects again, the muzzle would
  // come back on.
  muzzle.SetActive(false);
  lightning.SetLightning({1, 1, 0}, {1, 6, 0});  // moves without showing the effects again
  EXPECT_FALSE(muzzle.activeSelf());
  EXPECT_FLOAT_EQ(impact.transform().position().y, 6);
  EXPECT_FLOAT_EQ(line.GetPosition(1).x, 1);

  // The scroll starts at the segment's own offset, which is subtracted to leave the distance
  // scrolled.
  const float phase = lightning.initialBeamOffset;
  float highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    run.Frames(1);
    highest = std::max(highest, line.material().mainTextureOffset().x - phase);
  }
  // The peak over the 60 frames has to come within 0.05 of the UVTime of 2, while the last frame
  // has to be under 2.
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_LT(line.material().mainTextureOffset().x - phase, 2);

  lightning.SetLightning();
  EXPECT_FALSE(impact.activeSelf());
  EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
