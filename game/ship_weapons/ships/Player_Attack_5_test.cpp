/*
 * Checks ship 5's level table, the angles and lives of its volleys and the beams of its laser.
 * Volleys are read from the shots that RecordingBullet notes when armed; the laser is built from
 * the registered layouts and looked up in the scene.
 */
#include "game/ship_weapons/ships/Player_Attack_5.h"

#include <gtest/gtest.h>

#include "game/ship_weapons/shared/Physics_Laser.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship5Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({80104, 80105});
    ShipWeaponLayouts::RegisterAll();
  }
  Player_Attack_5& Ship5(int rank = 2) {
    Player_Attack_5& weapon = MakeWeapon<Player_Attack_5>(10005);
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship5Test, PatternsByLevelAndTheirProjectilesFlyWhateverTheirLife) {
  Player_Attack_5& weapon = Ship5();
  // Level 3 gives 0.12 - 3 * 0.00689 = 0.09933 s and a speed of 30 + 3 * 0.5 = 31.5.
  struct Case {
    int level, pattern;
    float rate, speed;
  } const cases[] = {{0, 1, 0.12f, 30}, {1, 1, 0.11311f, 30.5f}, {3, 3, 0.09933f, 31.5f}, {10, 6, 0.0511f, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.pattern);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-5);
    EXPECT_FLOAT_EQ(weapon.btlSpeed, c.speed);
  }
  // Patterns 1 to 4 arm some projectiles with a life of 0: they fly until they leave the screen.
  EXPECT_FLOAT_EQ(Player_Attack_5::FlightLife(0), 10);
  EXPECT_FLOAT_EQ(Player_Attack_5::FlightLife(0.75f), 0.75f);

  ingame->SetLevel(0);
  weapon.SetBarrels();
  weapon.StartAttack(false);
  // Shorter than the 0.12 s interval, so exactly one volley is armed.
  Seconds(0.05f);
  ExpectAngles(ArmedAngles(), {-5, 5, -7, 7, -5, 5});
  for (const Armed& a : RecordingBullet::armed) EXPECT_FLOAT_EQ(a.lifetime, 10);
  RecordingBullet::armed.clear();
  // Lifts the wait left by the normal volley, so the super volley comes at once.
  weapon.timeToShot = 0;
  weapon.SuperPowerUp();
  Seconds(0.05f);
  // Twelve shots, column by column from the left: the narrow pair first, then the pair four times
  // as wide.
  ExpectAngles(ArmedAngles(), {-2, 2, -8, 8, -4, 4, -16, 16, -2, 2, -8, 8});
}

TEST_F(Ship5Test, TheMainCannonLaserShowsOneGroupPerRankStepEachBeamWithTheMainCannonDamage) {
  struct Case {
    int rank;
    std::size_t beams;
  } const cases[] = {{2, 1}, {3, 3}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_5& weapon = Ship5(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(0.05f);
    engine::Transform* body = &weapon.transform();
    std::size_t shown = 0;
    // The laser hangs beside the ship under the same parent, so the search goes through the
    // parent's children. Inactive beams are not counted, which leaves the groups shown for the
    // rank.
    for (engine::Transform* child : body->parent()->children())
      for (Physics_Laser* beam : child->gameObject().GetComponentsInChildren<Physics_Laser>()) {
        ++shown;
        ASSERT_TRUE(beam->damager.has_value());
        // At least, not equal: a critical beam carries double damage.
        EXPECT_GE(beam->damager->damage, weapon.GetMainCannonDamage());
      }
    EXPECT_EQ(shown, c.beams);
    // Switching off the shared parent removes ship and laser together, so the next case counts its
    // own beams alone.
    weapon.transform().parent()->gameObject().SetActive(false);
  }
}

}  // namespace
