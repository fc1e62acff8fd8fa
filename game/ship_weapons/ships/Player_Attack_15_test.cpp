/*
 * Exercises the weapon in a simulated world: range values, the guns' choice of target and hit
 * rate, the shield rule, and the number of main-cannon lasers per rank. Each test builds its
 * weapon through `Ship15`, places targets that record their hits, lets time run and then reads the
 * records.
 */
#include "game/ship_weapons/ships/Player_Attack_15.h"

#include <gtest/gtest.h>

#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship15Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { ShipWeaponLayouts::RegisterAll(); }

  // Two guns, no lines, and three formations of 1, 2 and 3 laser points.
  Player_Attack_15& Ship15(int rank = 2) {
    Player_Attack_15& weapon = MakeWeapon<Player_Attack_15>(10015, [](Player_Attack_15& w) {
      w.layerOnlyEnemy = kEnemyMask;
      w.targetLayer = kEnemyMask;
      for (std::size_t i = 0; i < Player_Attack_15::kGuns; ++i)
        w.allGuns[i] = &engine::GameObject::Create("Gun", &w.transform()).transform();
      // The sizes differ so that the laser count alone tells which set a rank picked.
      for (int points : {1, 2, 3}) {
        auto& set = engine::GameObject::Create("Points", &w.transform());
        for (int p = 0; p < points; ++p) engine::GameObject::Create("Point", &set.transform());
        w.allParentPoints.emplace_back(&set.transform());
      }
    });
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship15Test, RangeByLevelDevicesAndSuperPower) {
  Player_Attack_15& weapon = Ship15();
  struct Case {
    int level;
    // The device share multiplies the level's range: 8 x 1.25 = 10.
    float device, range;
  } const cases[] = {{0, 0, 6}, {5, 0, 8}, {10, 0, 8}, {10, 0.25f, 10}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.addRangeByDevice = c.device;
    EXPECT_FLOAT_EQ(weapon.RangeInUse(), c.range) << c.level;
  }
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.range, 13.75f);
}

TEST_F(Ship15Test, BothGunsHitTheNearestEnemyEveryPhysicsStepButNotFixedEnemies) {
  // This enemy is the nearer one, so it would take the hits if the filter on fixed enemies failed.
  auto& fixed = Enemy({0, 1}, 1e9f, Enemy_Data_Balance::listStaticEmemies.front());
  auto& enemy = Enemy({0, 3}, 1e9f);
  Player_Attack_15& weapon = Ship15();
  weapon.StartAttack(false);
  ingame->skillActived = true;  // a ship skill does not stop the guns
  weapon.SkillOn(false);
  Seconds(1);
  EXPECT_TRUE(fixed.hits.empty());
  EXPECT_NEAR(static_cast<double>(enemy.hits.size()), 2 * 50, 4);  // two guns, 50 steps
  EXPECT_FLOAT_EQ(enemy.hits.back(), weapon.GetWingCannonDamage());
  weapon.SkillOn(true);  // a touch ability does
  const std::size_t held = enemy.hits.size();
  Seconds(0.5f);
  EXPECT_EQ(enemy.hits.size(), held);
}

TEST_F(Ship15Test, AShieldInTheWayLetsATenthThroughOnlyNearTheAimPoint) {
  // Every aim point (the enemy at y 4, jittered by up to 0.5) lies beyond the shield.
  struct Case {
    float shieldY;
    // At 3.3 the shield lets damage through only when the jitter pulls the aim low: an aim at y
    // 3.6 is about 0.3 from the shield, one at 4.5 about 1.2. At 1 the lowest aim, 3.5, is still
    // about 2.5 away, so no draw can reach. One second gives enough draws for a low one.
    bool reached;
  } const cases[] = {{3.3f, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shieldY);
    auto& enemy = Enemy({0, 4}, 1e9f);
    engine::GameObject& shield = run.Target({0, c.shieldY}, {3, 0.1f}, "Shield");
    Player_Attack_15& weapon = Ship15();
    weapon.StartAttack(false);
    Seconds(1);
    EXPECT_EQ(!enemy.hits.empty(), c.reached);
    for (float damage : enemy.hits) EXPECT_FLOAT_EQ(damage, weapon.GetWingCannonDamage() * 0.1f);
    // Left active, the first case's enemy, shield and weapon would take part in the second.
    for (engine::GameObject* used : {&enemy.gameObject(), &shield, &weapon.gameObject()}) used->SetActive(false);
  }
}

TEST_F(Ship15Test, MainCannonPutsALaserOnEachPointOfTheRanksFormation) {
  Enemy({1, 5}, 1e9f);
  struct Case {
    int rank;
    // Rank 6 is beyond the last set and must fall back to it, hence 3.
    std::size_t lasers;
  } const cases[] = {{2, 1}, {3, 2}, {6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_15& weapon = Ship15(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(0.1f);
    EXPECT_EQ(weapon.allLasers.size(), c.lasers);
    weapon.gameObject().SetActive(false);  // returns its lasers
    EXPECT_TRUE(weapon.allLasers.empty());
  }
}

}  // namespace
