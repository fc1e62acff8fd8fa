/*
 * Checks ship 13's burst sizes and rates, the shape of its fan and the life of its clones. Bullets
 * are recorded as they are armed, so the fan is read from the order, angle and position of those
 * records, while clones are counted as active objects in the world. The clone's template comes
 * from the registered ship layouts.
 */
#include "game/ship_weapons/ships/Player_Attack_13.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/combat/core/PhysicsLayers.h"
#include "game/ship_weapons/ships/Player13_Clone.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship13Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88022, 88023});
    RegisterTestEffect(91015);
    ShipWeaponLayouts::RegisterAll();  // the clone's template
  }
  // Muzzles at -/+0.3, and formations of 1, 2 and 3 points 4 above the ship.
  Player_Attack_13& Ship13(int rank = 2) {
    Player_Attack_13& weapon = MakeWeapon<Player_Attack_13>(10013, [](Player_Attack_13& w) {
      w.barrel = Muzzles(w.transform(), {-0.3f, 0.3f});
      w.parentPoints = Formations(w.transform(), 3, 4);
      w.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    });
    weapon.rank = rank;
    return weapon;
  }
  static int ClonesOut(engine::World& world) {
    int out = 0;
    for (Player13_Clone* clone : world.FindObjectsOfType<Player13_Clone>()) out += clone->gameObject().activeSelf();
    return out;
  }
};

// Each level takes 0.003 s off the interval and adds 0.5 to the speed: level 6 gives 0.3 - 0.018 =
// 0.282 and 24 + 3 = 27. The pairs come from a table and do not grow at every level.
TEST_F(Ship13Test, PairsABurstByLevelWithTheCataloguesRateFloor) {
  Player_Attack_13& weapon = Ship13();
  struct Case {
    int level, pairs;
    float rate, speed;
  } const cases[] = {{0, 2, 0.3f, 24}, {3, 5, 0.291f, 25.5f}, {6, 6, 0.282f, 27}, {10, 8, 0.27f, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.pairs);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-5);
    EXPECT_FLOAT_EQ(weapon.btlSpeed, c.speed);
  }
  // The device lookup is shared by all weapons, so it is replaced just while this one is built and
  // emptied again at once. The device's 50 halves the interval of 0.3 to 0.15, which is below the
  // floor.
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{{4011, 50, 0}}; };
  Player_Attack_13& faster = Ship13();
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{}; };
  EXPECT_FLOAT_EQ(faster.startShotRate, 0.18f);  // 0.15 raised to the floor
  EXPECT_FLOAT_EQ(faster.superPowerUpShotRate, 0.18f);
}

TEST_F(Ship13Test, ABurstOpensLikeAFanFourDegreesAPair) {
  Player_Attack_13& weapon = Ship13();
  weapon.SuperPowerUp();
  weapon.StartAttack(false);
  run.Frames(1);
  weapon.StopAttack();  // a started burst still runs to its end
  // Ten pairs 0.03 s apart need about 0.3 s, so the whole burst of 20 bullets is out by now.
  Seconds(0.5f);
  ASSERT_EQ(Fired(88023), 20);
  std::vector<float> angles;
  // Folds angles such as 356 to -4, so the two sides can be compared by sign. Even entries are the
  // left muzzle's, odd ones the right's.
  for (const Armed& a : RecordingBullet::armed) angles.push_back(std::remainder(a.angle, 360.f));
  for (std::size_t pair = 0; pair < 10; ++pair) {
    EXPECT_NEAR(angles[2 * pair], 4.f * static_cast<float>(pair), 1e-4);
    EXPECT_NEAR(angles[2 * pair + 1], -4.f * static_cast<float>(pair), 1e-4);
  }
  EXPECT_LT(RecordingBullet::armed[18].position.x, RecordingBullet::armed[0].position.x);
  EXPECT_GT(RecordingBullet::armed[19].position.x, RecordingBullet::armed[1].position.x);
}

// Ranks 2, 3 and 4 use formations of one, two and three points; rank 6 has none of its own and
// keeps the last.
TEST_F(Ship13Test, ClonesByRankOnlyAfterAStartThatArmsThem) {
  struct Case {
    int rank, clones;
  } const cases[] = {{2, 1}, {3, 2}, {4, 3}, {6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_13& weapon = Ship13(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(false);
    run.Frames(3);
    EXPECT_EQ(ClonesOut(run.world), 0);
    weapon.StartAttack(true);
    run.Frames(2);
    EXPECT_EQ(ClonesOut(run.world), c.clones);
    // Has to outlast the flight out and the drift; 20 units of drift at 4.5 a second are about 4.4
    // s by themselves.
    Seconds(6);  // out, drifting and exploded with no enemy met
    EXPECT_EQ(ClonesOut(run.world), 0);
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship13Test, ACloneThatMeetsAnEnemyExplodesThereWithAContactHitAndItsBlast) {
  Player_Attack_13& weapon = Ship13(2);  // one clone, to (-3, 4)
  weapon.maincannonActived = true;
  // Halfway along the straight line from the ship to (-3, 4), so the clone meets it about 0.3 s
  // after launch at 8 units a second.
  auto& enemy = Enemy({-1.5f, 2});
  enemy.gameObject().SetLayer(PhysicsLayers::enemyHitBoxes);  // where the clone's template looks
  weapon.StartAttack(true);
  Seconds(1);
  EXPECT_EQ(ClonesOut(run.world), 0);
  int blows = 0;
  // Weaker hits are left out; the two that reach main cannon damage are the contact and the blast.
  for (float hit : enemy.hits) blows += hit >= weapon.GetMainCannonDamage();
  EXPECT_EQ(blows, 2);
}

}  // namespace
