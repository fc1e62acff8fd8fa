/*
 * Checks ship 21's two weapons: the fans with their two firing paces, and the attack zone from
 * opening to early closing. The fixture builds a ship with two upright barrels and points its
 * on-screen test at the enemy layer. The zone case uses a target that counts stuns as well as hits
 * and reaches the open zone through the weapon's listZones.
 */
#include "game/ship_weapons/ships/Player_Attack_21.h"

#include <gtest/gtest.h>

#include "game/combat/core/IStun.h"
#include "game/ship_weapons/ships/Player21AttackZone.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

// An enemy that records the stuns put on it.
class StunnedTarget : public combat_testing::RecordingTarget, public IStun {
 public:
  using RecordingTarget::RecordingTarget;
  // Counts calls only; the length of each stun is ignored.
  int stuns = 0;
  void Stun(float) override { ++stuns; }
};

class Ship21Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88045, Player_Attack_21::kProjectile});
    ShipWeaponLayouts::RegisterAll();
  }
  // Two barrels straight up at x -/+0.4.
  Player_Attack_21& Ship21(int rank = 2) {
    Player_Attack_21& weapon = MakeWeapon<Player_Attack_21>(10021, [](Player_Attack_21& w) {
      auto& barrels = engine::GameObject::Create("Barrels", &w.transform());
      for (float x : {-0.4f, 0.4f})
        engine::GameObject::Create("Barrel", &barrels.transform()).transform().SetLocalPosition({x, 0.5f, 0});
      w.barrel = barrels;
      // The on-screen test searches this layer, so without it the ship would not notice the test
      // enemy and would stay at the slow pace.
      w.layerMask = kEnemyMask;
    });
    weapon.rank = rank;
    return weapon;
  }
};

// The first volley shows the fan angles, the first barrel opening one way and the second the
// other. Each volley is 2 barrels * 3 bullets = 6, so the counts below are whole volleys. At level
// 10 the interval is 0.4 - 10 * 0.005 = 0.35 and the speed 12 + 10 * 0.1 = 13.
TEST_F(Ship21Test, FansOpenBothWaysAndSlowDownWithoutAnEnemyOnScreen) {
  Player_Attack_21& weapon = Ship21();
  weapon.StartAttack(false);
  Seconds(0.05f);
  ExpectAngles(ArmedAngles(), {0, 6, 12, 0, -6, -12});
  RecordingBullet::armed.clear();
  Seconds(2);
  EXPECT_EQ(RecordingBullet::armed.size(), 2u * 6);  // one volley a second
  Enemy({0, 5});
  Seconds(1.05f);  // the volley already waiting comes, and sees the enemy
  RecordingBullet::armed.clear();
  Seconds(1.2f);
  EXPECT_EQ(RecordingBullet::armed.size(), 3u * 6);  // every 0.4 s with an enemy on screen
  ingame->SetLevel(10);
  weapon.SetBarrels();
  EXPECT_FLOAT_EQ(weapon.shotRate, 0.35f);
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 13);
}

TEST_F(Ship21Test, AZoneHitsStunsAndClearsUntilItClosesAndStoppingClosesItAtOnce) {
  struct Case {
    int rank;
    float radius, duration;
  } const cases[] = {{2, 3.2f, 5}, {3, 3.8f, 5}, {5, 4.3f, 5}};
  // Rank 5 takes the same branch as rank 4. The duration is 5 at each rank because the cap
  // applies.
  for (const Case& c : cases) {
    Player_Attack_21& weapon = Ship21(c.rank);
    EXPECT_FLOAT_EQ(weapon.ZoneRadius(), c.radius);
    EXPECT_FLOAT_EQ(weapon.ZoneDuration(), c.duration);
    weapon.gameObject().SetActive(false);
  }

  auto& go = run.Target({0, 1.5f});
  go.AddComponent<ObjectPool>().id = 30001;
  auto& enemy = go.AddComponent<StunnedTarget>(1e9f);
  go.AddComponent<Obj_Collider>().rootTransform = &go.transform();
  Player_Attack_21& weapon = Ship21();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  // Long enough for the projectile, which lives 0.45 s, to hit or end, and short enough for the
  // zone of 5 s to be still open.
  Seconds(1);
  ASSERT_EQ(weapon.listZones.size(), 1u);
  auto* zone = weapon.listZones.front()->GetComponent<Player21AttackZone>();
  zone->allLayers = kEnemyMask;  // the test enemy's layer
  // Taken after the layer change, so only hits from the next half second are compared.
  const std::size_t before = enemy.hits.size();
  Seconds(0.5f);
  EXPECT_GE(enemy.hits.size() - before, 28u);  // every frame
  EXPECT_GT(enemy.stuns, 0);
  weapon.StopAttack();
  EXPECT_TRUE(weapon.listZones.empty());
  Seconds(1);
  // Only about 2.5 s have passed since the attack began, so the zone cannot have run out by itself
  // and must have been closed by StopAttack.
  EXPECT_FALSE(zone->IsOut());
}

}  // namespace
