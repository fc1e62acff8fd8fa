/*
 * Checks ship 18's gun, plasma cannon and hearts in a test world, mostly by counting the bullets
 * armed under each pool id. The gun and cannon are driven through StartAttack and the passing of
 * frames, while hearts are delivered by calling the collision handler directly, so no particle
 * emitter is needed. Damage is read from the recorded hits of the targets.
 */
#include "game/ship_weapons/ships/Player_Attack_18.h"

#include <gtest/gtest.h>

#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"
#include "game/stage/effects/Sub_Effect.h"

namespace {

using namespace ship_weapon_testing;

// A target that tells the hit's kill callback when the hit kills it.
class KillableTarget : public combat_testing::RecordingTarget {
 public:
  using RecordingTarget::RecordingTarget;
  // The base class records the hit and takes off the health first, so the check below sees the
  // health after this blow. The kill callback is optional and may be empty.
  void TakeDamage(Damager& damager, bool ignoreInvincible) override {
    RecordingTarget::TakeDamage(damager, ignoreInvincible);
    if (health <= 0 && damager.killEvent) damager.killEvent(gameObject());
  }
};

// Registers the bullets and effects that the weapon draws from the pool and offers helpers to fire
// one volley or find the heart bursts on show.
class Ship18Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88032, 88033, 88034, 88035});
    for (int effect : {91001, 91002, 91003}) RegisterTestEffect(effect);
    ShipWeaponLayouts::RegisterAll();  // the heart burst
  }
  Player_Attack_18& Ship18(int rank = 2) {
    Player_Attack_18& weapon = MakeWeapon<Player_Attack_18>(10018);
    weapon.rank = rank;
    return weapon;
  }
  // Where the heart bursts (91104) are showing.
  std::vector<engine::Vector3> HeartBursts() {
    std::vector<engine::Vector3> at;
    for (auto* effect : run.world.FindObjectsOfType<Astrapod::Effect::Sub_Effect>())
      if (effect->GetID() == Player_Attack_18::kHeartKillEffect) at.push_back(effect->transform().position());
    return at;
  }
  // One volley now: the shot timer cleared and one frame run.
  void OneVolley(Player_Attack_18& weapon) {
    // Forgetting earlier bullets makes the counts after this call belong to a single volley.
    RecordingBullet::armed.clear();
    weapon.timeToShot = 0;
    run.Frames(1);
  }
};

TEST_F(Ship18Test, BarrelSetsByLevelAndTheFiveBarrelSuperSet) {
  Player_Attack_18& weapon = Ship18();
  weapon.StopAttack();  // no set is chosen before the first start or level-up
  // Attacking is switched on by hand, because StartAttack would also choose a barrel set. With
  // none chosen, Volley has to return without firing.
  ingame->isAttacking = true;
  weapon.stopAttack = false;
  OneVolley(weapon);
  EXPECT_TRUE(RecordingBullet::armed.empty());

  struct Case {
    int level;
    int barrels;
  } const cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.StartAttack(false);
    OneVolley(weapon);
    EXPECT_EQ(Fired(88032), c.barrels);
  }
  // The last case is level 10, and ten steps of 0.001 make 0.01.
  EXPECT_NEAR(weapon.shotRate, weapon.startShotRate - 0.01f, 1e-6);
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 38);  // 30 + 11.5, cut to 38

  // Back at level 0 the normal set has two barrels, so the five bullets below can come from
  // nothing but the super set.
  ingame->SetLevel(0);
  weapon.SetBarrels();
  weapon.SuperPowerUp();
  OneVolley(weapon);
  EXPECT_EQ(Fired(88033), 5);
  EXPECT_FLOAT_EQ(weapon.shotRate, 0.12f);
}

TEST_F(Ship18Test, PlasmaVolleyByRankOnlyAfterAStartThatArmsTheMainCannon) {
  struct Case {
    int rank;
    int plasmaId;
    int count;
  } const cases[] = {{2, 88034, 3}, {3, 88034, 5}, {4, 88035, 7}, {6, 88035, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_18& weapon = Ship18(c.rank);
    weapon.maincannonActived = true;
    RecordingBullet::armed.clear();
    // The main cannon is enabled, yet a start with false must leave it quiet; the start with true
    // further down releases the volley.
    weapon.StartAttack(false);
    Seconds(0.5f);
    EXPECT_EQ(Fired(c.plasmaId), 0);
    weapon.StartAttack(true);
    Seconds(0.5f);
    EXPECT_EQ(Fired(c.plasmaId), c.count);
    // Each case builds its own weapon, so the finished one is switched off before it can add
    // plasmas to the next count.
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship18Test, HeartsHitForThreeTimesTheGunAndAKillShowsTheirEffect) {
  Player_Attack_18& weapon = Ship18();
  auto& go = run.Target({2, 2});
  // Health is ten times the gun's damage and a heart takes three: three hearts leave one tenth,
  // and the fourth kills.
  auto& target = go.AddComponent<KillableTarget>(weapon.GetWingCannonDamage() * 10);
  // The handler finds its victim through this adapter; without it the heart would do nothing.
  go.AddComponent<Obj_Collider>().rootTransform = &go.transform();
  weapon.OnHeartCollision(go);
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_FLOAT_EQ(target.hits[0], 3 * weapon.GetWingCannonDamage());
  weapon.OnHeartCollision(go);
  EXPECT_TRUE(HeartBursts().empty());                       // still alive
  for (int i = 0; i < 2; ++i) weapon.OnHeartCollision(go);  // the fourth heart kills
  const std::vector<engine::Vector3> bursts = HeartBursts();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_FLOAT_EQ(bursts[0].z, go.transform().position().z - 1);
}

TEST_F(Ship18Test, APlasmaHitBlastsItsNeighboursAndHitsTheStruckTargetTwice) {
  Player_Attack_18& weapon = Ship18();  // rank 2: plasmas at x = 0 and -/+2
  weapon.maincannonActived = true;
  auto& struck = Enemy({0, 7});
  // About 1.7 from the struck enemy, since 0.8 squared plus 1.5 squared is 2.89, so the blast
  // reaches it.
  auto& neighbour = Enemy({-0.8f, 8.5f});  // within 2.5, out of every plasma's path
  weapon.StartAttack(true);
  Seconds(0.15f);  // before the gun's first volley
  const float blow = weapon.GetMainCannonDamage();
  ASSERT_EQ(struck.hits.size(), 2u);  // the blast, then the plasma itself
  // A main-cannon hit may land at single or double damage, so either value is accepted.
  for (float hit : struck.hits) EXPECT_TRUE(hit == blow || hit == 2 * blow) << hit;
  // One hit, from the blast alone.
  EXPECT_EQ(neighbour.hits.size(), 1u);
}

}  // namespace
