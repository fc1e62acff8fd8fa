/*
 * Checks ship 8's saw sizes, its locking bolts and its main-cannon fan. Ship8 builds the weapon
 * with a real saw from the layouts and three bolt lines, all acting on the enemy mask. The bolt
 * tests place enemies or a shield, let the weapon fire and compare the last hit on each with the
 * wing damage. The fan test reads the recorded shells, then the hits on a distant enemy.
 */
#include "game/ship_weapons/ships/Player_Attack_8.h"

#include <gtest/gtest.h>

#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"
#include "game/ship_weapons/ships/SawAndLightningTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship8Test : public SawAndLightningTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88008, 88009, 88010});
    RegisterTestEffect(SawWeapon::kHitSpark);
  }
  Player_Attack_8& Ship8(int rank = 2) {
    Player_Attack_8& weapon = MakeWeapon<Player_Attack_8>(10008, [](Player_Attack_8& w) {
      w.layerOnlyEnemy = kEnemyMask;
      w.layerBltAndEnemy = kEnemyMask;
      SawAndLightningLayouts::AddSaw(w.gameObject(), w.saw);
      w.bolts.allLightningScript = Lines(w.gameObject(), 3);
    });
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship8Test, SawSizeByLevelAndInSuperPower) {
  Player_Attack_8& weapon = Ship8();
  EXPECT_FLOAT_EQ(weapon.saw.speedSawLerp, 60);
  struct Case {
    int level;
    // The size grows by 0.1 a level from 2.0 and stops at 2.3, which level 3 reaches; super power
    // has its own size, 2.6.
    float size;
  } const cases[] = {{0, 2.0f}, {1, 2.1f}, {2, 2.2f}, {3, 2.3f}, {10, 2.3f}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.SetSizeSaw();
    EXPECT_FLOAT_EQ(weapon.saw.size, c.size) << c.level;
  }
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.saw.size, 2.6f);
}

TEST_F(Ship8Test, BoltsLockOneNewTargetAStepAndEachBoltStrikesAQuarterLess) {
  auto& first = Enemy({0, 3});
  auto& second = Enemy({2, 3.5f});
  auto& third = Enemy({-3, 3.5f});
  // Counted from the origin it is nearer (4.5) than the third enemy (about 4.61), so if it takes
  // no hit, that is due to its kind and not to a lack of bolts.
  auto& fixed = Enemy({0, 4.5f}, 1e6f, Enemy_Data_Balance::listStaticEmemies.front());
  Player_Attack_8& weapon = Ship8();
  weapon.StartAttack(false);
  Seconds(1);
  const float full = weapon.GetWingCannonDamage();
  ASSERT_FALSE(third.hits.empty());
  EXPECT_FLOAT_EQ(first.hits.back(), full);
  EXPECT_FLOAT_EQ(second.hits.back(), full * 0.75f);
  // Each further bolt keeps three quarters of the one before: 0.75 x 0.75 = 0.5625.
  EXPECT_FLOAT_EQ(third.hits.back(), full * 0.5625f);
  // Bolts lock on one step after another, so each later target has missed exactly one strike more
  // than the one before it.
  EXPECT_EQ(first.hits.size(), second.hits.size() + 1);
  EXPECT_EQ(second.hits.size(), third.hits.size() + 1);
  EXPECT_TRUE(fixed.hits.empty());
  EXPECT_EQ(Shown(weapon.bolts.allLightningScript), 3);
}

TEST_F(Ship8Test, AShieldOnTheFirstBoltsLineTakesAFifthAndNoOtherBoltStrikes) {
  auto& behind = Enemy({0, 4});
  // Nothing stands before this enemy. It stays unhurt only because a shield on the first bolt's
  // line ends the whole step.
  auto& aside = Enemy({3, 3});
  auto& shield = Shield({0, 2});
  Player_Attack_8& weapon = Ship8();
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_TRUE(behind.hits.empty());
  EXPECT_TRUE(aside.hits.empty());
  ASSERT_FALSE(shield.hits.empty());
  EXPECT_FLOAT_EQ(shield.hits.back(), weapon.GetWingCannonDamage() * 0.2f);
}

TEST_F(Ship8Test, MainCannonFansByRankHitFiveTimesAsHard) {
  struct Case {
    int rank, shell, count, extraFans;
    float firstAngle;
  } const cases[] = {{2, 88008, 6, 0, -20}, {3, 88009, 10, 0, -30}, {5, 88010, 14, 2, -40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The recorder is shared by the cases; without this, front() would still be a shell of the
    // previous rank.
    RecordingBullet::armed.clear();
    abilities = [&c](int ability) { return ability == 4 ? c.extraFans : 0; };
    Player_Attack_8& weapon = Ship8(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(0.7f);
    // Every extra fan repeats the whole count: at rank 5, 14 x (2 + 1) = 42 shells.
    EXPECT_EQ(Fired(c.shell), c.count * (c.extraFans + 1));
    ASSERT_FALSE(RecordingBullet::armed.empty());
    EXPECT_FLOAT_EQ(RecordingBullet::armed.front().angle, c.firstAngle);
    EXPECT_TRUE(RecordingBullet::armed.front().throughShield);
    weapon.gameObject().SetActive(false);
  }
  // Drops the two extra fans of the last case, so the damage part runs with a plain rank 2 fan.
  abilities = [](int) { return 0; };
  auto& target = Enemy({0, 7}, 1e9f);  // beyond the bolts
  Player_Attack_8& weapon = Ship8();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(0.5f);
  const float blow = weapon.GetMainCannonDamage() * 5;
  ASSERT_FALSE(target.hits.empty());
  for (float hit : target.hits) EXPECT_TRUE(hit == blow || hit == 2 * blow) << hit;
}

}  // namespace
