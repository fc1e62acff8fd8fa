/*
 * Tests ship 19's strikes, their interval and its laser drones against recording enemies. The
 * fixture builds guns and drones by hand, since the weapon expects them from its template. Strikes
 * are forced by clearing the shot timer and running one frame, and the drones are followed from
 * launch through burning to their return.
 */
#include "game/ship_weapons/ships/Player_Attack_19.h"

#include <gtest/gtest.h>

#include "game/ship_weapons/ships/Player19Laser.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

// Supplies a weapon with two guns and a chosen number of drones, and counts the drones that are
// out.
class Ship19Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { ShipWeaponLayouts::RegisterAll(); }

  // Two wing guns and `drones` laser drones, each with its body (the turret) as first child.
  Player_Attack_19& Ship19(int rank = 2, int drones = 16) {
    Player_Attack_19& weapon = MakeWeapon<Player_Attack_19>(10019, [drones](Player_Attack_19& w) {
      for (float x : {-0.5f, 0.5f}) {
        auto& gun = engine::GameObject::Create("Gun", &w.transform());
        gun.transform().SetLocalPosition({x, 0.5f, 0});
        w.allGunPoints.emplace_back(&gun.transform());
      }
      auto& holder = engine::GameObject::Create("Drones", &w.transform());
      w.parentDrones = &holder.transform();
      for (int i = 0; i < drones; ++i) {
        auto& drone = engine::GameObject::Create("Drone", &holder.transform());
        auto& body = engine::GameObject::Create("Body", &drone.transform());
        auto& laser = drone.AddComponent<Player19Laser>();
        laser.parentRotate = &body.transform();
        laser.targetLayer = kEnemyMask;
        // Drones start switched off, as the launch is what activates them; DronesOut relies on
        // this.
        drone.SetActive(false);
      }
    });
    weapon.rank = rank;
    return weapon;
  }
  int DronesOut(Player_Attack_19& weapon) {
    int out = 0;
    for (engine::Transform* child : weapon.parentDrones->children()) out += child->gameObject().activeSelf();
    return out;
  }
};

TEST_F(Ship19Test, EachGunStrikesTheNearestEnemyAheadWithASplash) {
  Player_Attack_19& weapon = Ship19();
  auto& nearest = Enemy({0.2f, 4});
  auto& farther = Enemy({-0.2f, 9});
  auto& below = Enemy({0, -0.6f}, 1e6f);  // its box reaches into the column, its centre does not
  // The splash is centred on the ship's x, so at 1.8 this enemy is within its radius of 2 but well
  // outside the column's half width of 0.5.
  auto& beside = Enemy({1.8f, 4});        // out of the column, in the splash
  weapon.StartAttack(false);
  // Clears the wait so that the next frame fires both guns.
  weapon.timeToShot = 0;
  run.Frames(1);
  const float wing = weapon.GetWingCannonDamage();
  // Two strikes, each followed by its splash on the struck enemy too.
  ASSERT_EQ(nearest.hits.size(), 4u);
  // The second entry is the splash of the first strike, 0.3 of the gun's damage.
  EXPECT_NEAR(nearest.hits[1], 0.3f * wing, 1e-3f);
  EXPECT_EQ(beside.hits.size(), 2u);
  EXPECT_TRUE(farther.hits.empty());
  EXPECT_TRUE(below.hits.empty());

  // With these three gone, the enemy centred below the ship is the only one left that a strike
  // could wrongly pick.
  nearest.gameObject().SetActive(false);
  beside.gameObject().SetActive(false);
  farther.gameObject().SetActive(false);
  weapon.timeToShot = 0;
  run.Frames(1);  // nothing ahead: the next shot is still a full interval away
  EXPECT_TRUE(below.hits.empty());
  EXPECT_GT(weapon.timeToShot, Now());
}

TEST_F(Ship19Test, StrikeIntervalByLevelWithItsFloorsAndInSuperPower) {
  Player_Attack_19& weapon = Ship19();
  struct Case {
    int level;
    // The base interval is 0.1 and each level takes off 0.03. Level 3 would reach 0.01, so it and
    // level 10 both show the floor of 0.02.
    float rate;
  } const cases[] = {{0, 0.1f}, {1, 0.07f}, {2, 0.04f}, {3, 0.02f}, {10, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-6);
  }
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.shotRate, 0.03f);  // 0.015 raised to its floor
  // The level is still 10, whose own interval is 0.02, so an unchanged 0.03 shows that super power
  // shields the rate from SetBarrels.
  weapon.SetBarrels();
  EXPECT_FLOAT_EQ(weapon.shotRate, 0.03f);
}

TEST_F(Ship19Test, DroneRingsByRankAndAbility4OnlyAfterAStartThatArmsThem) {
  struct Case {
    int rank, ability4, drones, step;
    // The step is 360 divided by the drone count and rounded down, so 7 drones give 51 and 14 give
    // 25.
    float seconds;
  } const cases[] = {{2, 0, 6, 60, 6}, {3, 0, 7, 51, 6.8f}, {3, 1, 14, 25, 6.8f}, {5, 0, 8, 45, 7.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank * 10 + c.ability4);
    // Set before the weapon is built, so it is in place whenever the weapon asks for its
    // abilities.
    abilities = [&c](int ability) { return ability == 4 ? c.ability4 : 0; };
    // The default 16 drones are more than any case launches, so the count also proves that the
    // spare ones stay off.
    Player_Attack_19& weapon = Ship19(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(false);
    run.Frames(2);
    EXPECT_EQ(DronesOut(weapon), 0);
    weapon.StartAttack(true);
    run.Frames(1);
    ASSERT_EQ(DronesOut(weapon), c.drones);
    // The first drone stands at 0, so the second one's angle is exactly one step.
    EXPECT_FLOAT_EQ(weapon.parentDrones->GetChild(1)->localEulerAngles().z, static_cast<float>(c.step));
    auto* drone = weapon.parentDrones->GetChild(0)->gameObject().GetComponent<Player19Laser>();
    // The tolerance allows for the frame that passed since the launch.
    EXPECT_NEAR(drone->timeToHide - Now(), c.seconds, 0.02f);
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship19Test, DronesBurnALiveEnemyEveryFrameButNeverAShieldOrAFixedEnemy) {
  Player_Attack_19& weapon = Ship19(2, 6);
  weapon.maincannonActived = true;
  // The shield and the fixed enemy stand alone in reach for the first second, so the drones have
  // nothing better to choose and must still leave both untouched.
  auto& shield = Enemy({0, -8});
  shield.gameObject().SetTag("Shield");
  auto& fixedEnemy = Enemy({1, -8}, 1e6f, 30015);
  weapon.StartAttack(true);
  Seconds(1);  // out at its post 8.8 below the ship, in reach of all three
  EXPECT_TRUE(shield.hits.empty());
  EXPECT_TRUE(fixedEnemy.hits.empty());
  // Added once the drones are in place, so the ten frames below are all burning time. Several
  // drones may pick it in the same frame, hence at least ten hits.
  auto& prey = Enemy({-1, -8});
  run.Frames(10);
  EXPECT_GE(prey.hits.size(), 10u);
  EXPECT_GE(prey.hits.back(), weapon.GetMainCannonDamage());

  weapon.StopAttack();  // every drone flies home and goes off
  // The drones are told to hide and then need time to get back, so the count is taken after half a
  // second.
  Seconds(0.5f);
  EXPECT_EQ(DronesOut(weapon), 0);
}

}  // namespace
