/*
 * Checks ship 7's volleys, rates, damage and kunai through a simulated scene. The fixture
 * registers the bullets and the kunai layout once, and Ship7 builds a weapon of the wanted rank
 * whose kunai act on the enemy mask. The tests then set the level, rank or abilities, let time run
 * with Seconds, and read either the recorded bullets, the kunai still out or the hits stored on
 * the enemies.
 */
#include "game/ship_weapons/ships/Player_Attack_7.h"

#include <gtest/gtest.h>

#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/ships/Kunai.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship7Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({80131, 80132, 80133});
    ShipWeaponLayouts::RegisterAll();  // the kunai
  }
  Player_Attack_7& Ship7(int rank = 2) {
    Player_Attack_7& weapon =
        MakeWeapon<Player_Attack_7>(10007, [](Player_Attack_7& w) { w.layerBltAndEnemy = kEnemyMask; });
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship7Test, BulletsPerVolleyByLevelAndInSuperPower) {
  Player_Attack_7& weapon = Ship7();
  struct Case {
    // Level n reads entry n - 1 of allNumberBullets, so level 4 gives the fourth entry, 7; level 0
    // must give the first entry too.
    int level, bullets;
  } const cases[] = {{0, 3}, {1, 3}, {2, 5}, {3, 5}, {4, 7}, {6, 7}, {7, 9}, {10, 9}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.bullets) << c.level;
  }
  ingame->SetLevel(2);
  weapon.SetBarrels();
  weapon.StartAttack(false);
  Seconds(0.05f);  // one volley
  EXPECT_EQ(Fired(80132), 1);
  EXPECT_EQ(Fired(80131), 4);
  // Forgets the normal volley, so that the counts below hold the super volley alone: 1 middle
  // bullet + 14 others = numberSuper, 15.
  RecordingBullet::armed.clear();
  weapon.SuperPowerUp();
  Seconds(0.13f);
  EXPECT_EQ(Fired(80132), 1);
  EXPECT_EQ(Fired(80133), 14);
}

TEST_F(Ship7Test, RateAndSpeedIgnoreTheLevelAndTheNormalSpeedStopsAt45) {
  Player_Attack_7& weapon = Ship7();
  weapon.SetBarrels();
  const float rate = weapon.shotRate;
  EXPECT_FLOAT_EQ(rate, Player_Get_Datas::p7_.startShotRate);
  EXPECT_FLOAT_EQ(weapon.btlSpeed, Player_Get_Datas::p7_.startBltSpeed);
  ingame->SetLevel(9);
  weapon.startBltSpeed = 50;  // the devices' bound
  weapon.SetBarrels();
  EXPECT_FLOAT_EQ(weapon.shotRate, rate);
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 45);
}

TEST_F(Ship7Test, WingDamageFallsOneAndAHalfPercentALevel) {
  Player_Attack_7& weapon = Ship7();
  const float atLevel0 = weapon.GetWingCannonDamage();
  ingame->SetLevel(10);
  // The fall is linear: 10 levels x 1.5% leave 0.85. Compounding would leave about 0.86, which the
  // tolerance rejects.
  EXPECT_NEAR(weapon.GetWingCannonDamage() / atLevel0, 0.85f, 1e-4f);
  EXPECT_FLOAT_EQ(weapon.GetWingCannonMaxPowerDamage(), 1.5f * weapon.GetWingCannonDamage());
}

TEST_F(Ship7Test, KunaiReachAndFansByRank) {
  struct Reach {
    // 9.6 - 0 lies within the bounds; 9.6 - 8 = 1.6 is raised to 2; 9.6 + 1 = 10.6 is cut to 10.
    float shipY, reach;
  } const reaches[] = {{0, 9.6f}, {8, 2}, {-1, 10}};
  for (const Reach& r : reaches) EXPECT_FLOAT_EQ(Player_Attack_7::Reach(r.shipY), r.reach) << r.shipY;

  struct Case {
    // Extra fans come on top of the first: at rank 4, 7 kunai x (1 + 2) = 21.
    int rank, extraFans, kunai;
  } const cases[] = {{2, 0, 3}, {3, 0, 5}, {4, 2, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    abilities = [&c](int ability) { return ability == 4 ? c.extraFans : 0; };
    Player_Attack_7& weapon = Ship7(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    // Long enough for the extra fans to be thrown too, yet too short for a kunai to have come back
    // and left the list.
    Seconds(0.5f);
    EXPECT_EQ(weapon.allBullets.size(), static_cast<std::size_t>(c.kunai));
    Seconds(4);
    EXPECT_TRUE(weapon.allBullets.empty()) << "every kunai came back";
    // Switched off so that this ship throws nothing more while the next case runs.
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship7Test, AKunaiHurtsWhatItOverlapsEveryFrameWithTheMainCannonDamage) {
  auto& onTheWay = Enemy({0, 5});
  auto& aside = Enemy({4, 0});
  Player_Attack_7& weapon = Ship7();
  weapon.allNumberBullets.fill(0);  // no wing volleys
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(2);
  // A single hit would also come from a kunai that strikes once; more than one shows that the
  // overlap goes on hurting.
  ASSERT_GT(onTheWay.hits.size(), 1u);
  const float blow = weapon.GetMainCannonDamage();
  for (float hit : onTheWay.hits) EXPECT_TRUE(hit == blow || hit == 2 * blow) << hit;
  EXPECT_TRUE(aside.hits.empty());
}

}  // namespace
