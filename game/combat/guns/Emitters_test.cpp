/*
 * Runs the emitters against recording bullets and checks the angles, speeds, lifetimes and counts
 * of the shots they arm. Objects are built inactive, so that the fields are set before activation
 * runs Awake or OnEnable. Hits and ends are set off by hand, so no test waits for a real
 * collision. The recording bullets share one list of armed shots, which the tests filter by pool
 * id or by a starting index.
 */
#include <gtest/gtest.h>

#include "game/combat/guns/AutoDropBullets.h"
#include "game/combat/guns/Bullet_Attack.h"
#include "game/combat/guns/Burst_Fragments.h"
#include "game/combat/guns/Drop_AttackBulletCircle.h"
#include "game/combat/guns/Drop_Bullet.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/combat/guns/Machine_Gun_Attack.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using namespace gun_testing;

// Adds the two fixed pool ids of AutoDropBullets to the base fixture's setup, and helpers that
// pick recorded shots by id.
class EmittersTest : public GunTest {
 protected:
  static void SetUpTestSuite() {
    // This static method hides the base one, which therefore has to be called by name.
    GunTest::SetUpTestSuite();
    RegisterTestBullet<RecordingBullet>(AutoDropBullets::kBomb);
    RegisterTestBullet<RecordingBullet>(AutoDropBullets::kFragment);
  }

  // The shots recorded since `from`, of pool id `id`.
  static std::vector<Armed> ShotsOf(int id, size_t from = 0) {
    std::vector<Armed> shots;
    for (size_t i = from; i < RecordingBullet::armed.size(); ++i)
      if (RecordingBullet::armed[i].id == id) shots.push_back(RecordingBullet::armed[i]);
    return shots;
  }
  static std::vector<float> AnglesOf(const std::vector<Armed>& shots) {
    std::vector<float> angles;
    for (const Armed& a : shots) angles.push_back(a.angle);
    return angles;
  }
  // The recording bullet on a fired object.
  static RecordingBullet& Last(engine::GameObject* go) { return *go->GetComponent<RecordingBullet>(); }
};

TEST_F(EmittersTest, MagazineGunBulletThatExpiresBurstsAndOneThatHitsDoesNot) {
  auto& go = engine::GameObject::Create("Gun");
  // Inactive until every field is set: OnEnable scales burst.damage, so 40 has to be there by
  // then.
  go.SetActive(false);
  auto& gun = go.AddComponent<Gun_Attack>();
  gun.parentBarrels = &go.transform();
  gun.gunType = GunType::Passive;
  gun.bltId = kShot;
  auto& burst = go.AddComponent<Bullet_Attack>();
  burst.idBullet = kFragment;
  burst.numberFragment = 3;
  burst.angleStart = -20;
  burst.angleStep = 20;
  burst.damage = 40;
  // Turned to 90, so the fan's own -20, 0 and 20 come out as 70, 90 and 110, which shows that the
  // bullet's turn is added.
  go.transform().SetEulerAngles({0, 0, 90});
  go.SetActive(true);

  gun.ShootDefault();
  Last(gun.goBlt.get()).onCollision(&MakeDamageable(run.Target({3, 3})).gameObject(), {1, 1, 0});
  EXPECT_TRUE(ShotsOf(kFragment).empty());

  gun.ShootDefault();
  engine::GameObject* shot = gun.goBlt.get();
  // Moved before it ends, so the fragments must start where the bullet ended and not at the
  // barrel.
  shot->transform().SetPosition({2, 3, GameLayer::layerBullet});
  Last(shot).Expire();
  const std::vector<Armed> fragments = ShotsOf(kFragment);
  ExpectAngles(AnglesOf(fragments), {70, 90, 110});
  for (const Armed& f : fragments) {
    EXPECT_FLOAT_EQ(f.speed, Bullet_Attack::kFragmentSpeed);
    EXPECT_FLOAT_EQ(f.lifetime, Bullet_Attack::kFragmentLifetime);
    EXPECT_TRUE(f.throughShield);
    // The object was still inactive at arming, the order EnemyShot::Fire keeps for bullets that do
    // not ask to be active first.
    EXPECT_FALSE(f.activeWhenArmed);
    EXPECT_FLOAT_EQ(f.position.x, 2);
    EXPECT_FLOAT_EQ(f.position.y, 3);
  }
  // A fragment's hit deals the emitter's damage.
  DamageProbe& probe = MakeDamageable(run.Target({-3, 3}));
  fragments[0].bullet->onCollision(&probe.gameObject(), {});
  EXPECT_EQ(probe.hits, std::vector<float>{Enemy_Get_Datas::GetDamagePowered(40)});
}

TEST_F(EmittersTest, MachineGunBulletThatExpiresBurstsIntoAFullRing) {
  // Counts of 6 and 4 give steps of 60 and 90; 0 must fire nothing and stop before the division.
  struct Case {
    int number;
    std::vector<float> angles;
  } const cases[] = {{6, {0, 60, 120, 180, 240, 300}}, {4, {0, 90, 180, 270}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // The list outlives each case, and old fragments would break the check that a hit leaves none.
    RecordingBullet::armed.clear();
    auto& go = engine::GameObject::Create("MachineGun");
    go.SetActive(false);
    auto& barrels = engine::GameObject::Create("Barrels", &go.transform());
    engine::GameObject::Create("Barrel", &barrels.transform());
    auto& gun = go.AddComponent<Machine_Gun_Attack>();
    gun.parentBarrels = &barrels.transform();
    gun.idBlt = kShot;
    auto& burst = go.AddComponent<Burst_Fragments>();
    burst.idFragment = kFragment;
    burst.numberFragment = c.number;
    burst.damage = 7;
    burst.bltSpeed = 2;
    go.SetActive(true);

    gun.Shooting();
    Last(gun.bulletObject.get()).onCollision(&MakeDamageable(run.Target({3, 3})).gameObject(), {});
    EXPECT_TRUE(ShotsOf(kFragment).empty());
    gun.Shooting();
    Last(gun.bulletObject.get()).Expire();
    const std::vector<Armed> fragments = ShotsOf(kFragment);
    ExpectAngles(AnglesOf(fragments), c.angles);
    if (fragments.empty()) continue;
    EXPECT_FLOAT_EQ(fragments[0].speed, 2);
    EXPECT_FLOAT_EQ(fragments[0].lifetime, 5);
  }
}

TEST_F(EmittersTest, DropBulletReleasesFromEveryPointAtItsRateWhileActive) {
  auto& go = engine::GameObject::Create("Dropper");
  go.SetActive(false);
  auto& points = engine::GameObject::Create("Points", &go.transform());
  for (float angle : {150.f, 180.f, 210.f})
    engine::GameObject::Create("Point", &points.transform()).transform().SetEulerAngles({0, 0, angle});
  auto& drop = go.AddComponent<Drop_Bullet>();
  drop.parentPoints = &points.transform();
  drop.idFragment = kFragment;
  drop.idFxDestroy = kHitEffect;
  go.SetActive(true);
  // Stops a frame short of the fifth drop at 1 s, leaving 4 drops from 3 points.
  run.Seconds(1.f - 1.f / 60);
  const std::vector<Armed> shots = ShotsOf(kFragment);
  ASSERT_EQ(shots.size(), 12u);  // at 0, 0.25, 0.5, 0.75
  ExpectAngles(AnglesOf({shots.begin(), shots.begin() + 3}), {150, 180, 210});
  EXPECT_FLOAT_EQ(shots[0].speed, 2);

  // Children that end show the effect; their hits deal the scaled damage made at start.
  EffectProbe::shown = 0;
  // The handler uses only the position, so no bullet object is needed.
  drop.OnBulletNormalDestroyed(nullptr, {1, 2, 0});
  EXPECT_EQ(EffectProbe::shown, 1);
  DamageProbe& probe = MakeDamageable(run.Target({3, 3}));
  drop.OnBulletNormalCollided(&probe.gameObject(), {});
  // bltDamage is not set in this test, so 200 is its default, scaled by Start during the run
  // above.
  EXPECT_EQ(probe.hits, std::vector<float>{Enemy_Get_Datas::GetDamagePowered(200)});

  go.SetActive(false);
  // A routine still running would add more shots in this second.
  run.Seconds(1);
  EXPECT_EQ(ShotsOf(kFragment).size(), 12u);
}

TEST_F(EmittersTest, FallingRingDropperFiresAfterAUnitThenByTimeOrDistance) {
  auto& go = engine::GameObject::Create("Bomb");
  go.SetActive(false);
  // Set before activation, since the routine takes its starting height, 5, on enable; the first
  // ring then needs y below 4.
  go.transform().SetPosition({0, 5, 0});
  auto& ring = go.AddComponent<Drop_AttackBulletCircle>();
  ring.idFragment = kFragment;
  ring.numberFragment = 4;
  go.SetActive(true);
  // The one frame lets the routine see the new height.
  const auto fallTo = [&](float y) {
    go.transform().SetPosition({0, y, 0});
    run.Frames(1);
  };
  fallTo(4.5f);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  fallTo(3.9f);  // fallen more than a unit
  std::vector<Armed> shots = ShotsOf(kFragment);
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const float step = shots[i].angle - shots[0].angle;
    EXPECT_NEAR(step, 90.f * static_cast<float>(i), 1e-3);
    // Each starts half a unit out along its own flight direction.
    EXPECT_NEAR(engine::Vector2::Distance(shots[i].position, {0, 3.9f}), 0.5f, 1e-4);
  }
  EXPECT_GE(shots[0].angle, -10);
  EXPECT_LE(shots[0].angle, 9);

  fallTo(2.0f);  // 1.9 units: not yet
  EXPECT_EQ(ShotsOf(kFragment).size(), 4u);
  // Measured from the last ring at 3.9, not from the stop at 2.0.
  fallTo(1.9f);  // 2 units
  EXPECT_EQ(ShotsOf(kFragment).size(), 8u);
  // The ring just fired restarted the clock, so 1.45 s is too early, while 1.55 s is past the
  // rate.
  run.Seconds(1.45f);
  EXPECT_EQ(ShotsOf(kFragment).size(), 8u);
  run.Seconds(0.1f);  // 1.5 s without moving
  EXPECT_EQ(ShotsOf(kFragment).size(), 12u);
}

TEST_F(EmittersTest, AutoDropperBombsOnlyOnScreenAndBombsScatterOnlyOnScreen) {
  auto& go = engine::GameObject::Create("Carrier");
  go.SetActive(false);
  go.transform().SetPosition({6, 0, 0});
  auto& dropper = go.AddComponent<AutoDropBullets>();
  dropper.damage = 25;
  go.SetActive(true);
  run.Seconds(1);
  EXPECT_TRUE(RecordingBullet::armed.empty());

  go.transform().SetPosition({0, 0, 0});
  run.Seconds(1.f);
  const std::vector<Armed> bombs = ShotsOf(AutoDropBullets::kBomb);
  ASSERT_EQ(bombs.size(), 3u);  // at once, after 0.45 and 0.9 s
  EXPECT_FLOAT_EQ(bombs[0].speed, 1);
  EXPECT_FLOAT_EQ(bombs[0].lifetime, 2);
  // The bomb's angle stays at its default, as the dropper sets only the rotation.
  EXPECT_FLOAT_EQ(bombs[0].angle, 0);
  EXPECT_FLOAT_EQ(bombs[0].position.z, GameLayer::layerBullet);
  // Stops new bombs; the handler below still works, as it is called directly.
  go.SetActive(false);

  // The bottom edge is 9.6 less the visible height, which here puts it between -9.5 and -9.7. The
  // top edge itself counts as off screen, since the comparison is strict.
  struct Case {
    engine::Vector3 end;
    size_t fragments;
  } const cases[] = {{{0, -9.5f, 0}, 8}, {{0, -9.7f, 0}, 0}, {{5.5f, 0, 0}, 0}, {{0, 9.6f, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.end.x << ", " << c.end.y);
    // Counting starts here, so the fragments of earlier cases are left out.
    const size_t before = RecordingBullet::armed.size();
    dropper.OnBulletNormalDestroyed(nullptr, c.end);
    const std::vector<Armed> fragments = ShotsOf(AutoDropBullets::kFragment, before);
    ASSERT_EQ(fragments.size(), c.fragments);
    if (fragments.empty()) continue;
    EXPECT_GE(fragments[0].angle, 0);
    EXPECT_LE(fragments[0].angle, 49);
    // The random turn is shared by the whole ring, so neighbours stay 45 apart.
    for (size_t i = 1; i < fragments.size(); ++i) EXPECT_NEAR(fragments[i].angle - fragments[i - 1].angle, 45, 1e-3);
    EXPECT_FLOAT_EQ(fragments[0].speed, 3);
    EXPECT_FLOAT_EQ(fragments[0].lifetime, 10);
  }
}

TEST_F(EmittersTest, FragmentsDealTheDamageOfTheMomentTheirBurstBegan) {
  auto& go = engine::GameObject::Create("Carrier");
  go.SetActive(false);
  // Never activated: the burst handler is called directly and needs no routine.
  auto& dropper = go.AddComponent<AutoDropBullets>();
  dropper.damage = 25;
  dropper.OnBulletNormalDestroyed(nullptr, {0, 0, 0});
  // Changed after the burst; the fragments must still carry 25.
  dropper.damage = 99;
  const std::vector<Armed> fragments = ShotsOf(AutoDropBullets::kFragment);
  ASSERT_EQ(fragments.size(), 8u);
  DamageProbe& probe = MakeDamageable(run.Target({3, 3}));
  fragments[0].bullet->onCollision(&probe.gameObject(), {});
  fragments[1].bullet->onCollision(&probe.gameObject(), {});
  EXPECT_EQ(probe.hits,
            (std::vector<float>{Enemy_Get_Datas::GetDamagePowered(25), Enemy_Get_Datas::GetDamagePowered(25)}));
  // Touching an object without an adapter does nothing.
  fragments[2].bullet->onCollision(&engine::GameObject::Create("Plain"), {});
  EXPECT_EQ(probe.hits.size(), 2u);
}

}  // namespace
