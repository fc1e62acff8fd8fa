/*
 * Checks ship 1's weapon from its derived numbers to the hits it lands. The firing cases build a
 * weapon through the fixture, start it, let time pass with Seconds and then read what the
 * recording bullets or the enemy collected. The bullet record is static and shared by all weapons,
 * so a case that measures a second phase or another rank clears it first.
 */
#include "game/ship_weapons/ships/Player_Attack_1.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship1Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({80001, 80002, 80003, 88004}); }

  // The four points stand at 0, 30, 60 and 90 degrees, enough for the four missiles per shell
  // expected from rank 4 on. The rank is written straight to the field once the weapon is built,
  // so SetPlayerRank does not run for it.
  Player_Attack_1& Ship1(int rank = 2) {
    Player_Attack_1& weapon = MakeWeapon<Player_Attack_1>(10001, [this](Player_Attack_1& w) {
      for (int i = 0; i < 4; ++i) {
        auto& point = engine::GameObject::Create("MissilePoint", &w.transform());
        point.transform().SetEulerAngles({0, 0, 30.f * static_cast<float>(i)});
        w.mainCannonPoints.emplace_back(&point.transform());
      }
    });
    weapon.rank = rank;
    return weapon;
  }
};

// The expected values follow 0.08 - 0.0035 * level for the interval and 31 + 1.1 * level for the
// speed: level 9 gives 0.0485 and 40.9.
TEST_F(Ship1Test, LevelPatternByPowerLevel) {
  Player_Attack_1& weapon = Ship1();
  struct Case {
    int level, shots;
    float fan, rate, speed;
  } const cases[] = {
      {0, 3, 5, 0.08f, 31},     {2, 5, 5, 0.073f, 33.2f},  {3, 5, 5, 0.0695f, 34.3f},
      {4, 6, 5, 0.066f, 35.4f}, {9, 8, 5, 0.0485f, 40.9f}, {10, 9, 8, 0.045f, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.shots);
    EXPECT_FLOAT_EQ(weapon.angleDelta, c.fan);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-5);
    EXPECT_NEAR(weapon.btlSpeed, c.speed, 1e-4);
  }
}

TEST_F(Ship1Test, DeviceBonusesMeetTheirFloorsAndCaps) {
  // The hook is filled only while the weapon is built and emptied right after, so the bonuses must
  // be taken in during creation.
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{{4011, 50, 100}}; };
  Player_Attack_1& weapon = Ship1();
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{}; };
  EXPECT_FLOAT_EQ(weapon.startShotRate, 0.06f);
  EXPECT_FLOAT_EQ(weapon.startBltSpeed, 50);
  EXPECT_FLOAT_EQ(weapon.superPowerUpShotRate, 0.03f);
  EXPECT_FLOAT_EQ(weapon.superPowerUpBltSpeed, 50);
  // The start speed of 50 lies above the level cap of 42, so SetBarrels has to pull it down even
  // at level 0.
  for (int level : {0, 5, 10}) {
    ingame->SetLevel(level);
    weapon.SetBarrels();
    EXPECT_FLOAT_EQ(weapon.btlSpeed, 42) << level;
  }
}

TEST_F(Ship1Test, VolleysFireTwoBulletsAShotAndThreeInSuperPower) {
  Player_Attack_1& weapon = Ship1();
  weapon.StartAttack(false);
  Seconds(0.5f);
  const int normal = Fired(80001);
  EXPECT_GT(normal, 0);
  EXPECT_EQ(normal % 2, 0);
  for (const Armed& a : RecordingBullet::armed) {
    EXPECT_LE(std::abs(a.angle), 5.f);
    EXPECT_NEAR(a.position.y, 0.5f, 1e-4);
    EXPECT_FALSE(a.throughShield);
  }
  // Without this, bullets of the normal phase would still be counted and front() would return one
  // of them.
  RecordingBullet::armed.clear();
  weapon.SuperPowerUp();
  Seconds(0.5f);
  EXPECT_EQ(Fired(80001), 0);
  EXPECT_GT(Fired(80002), 0);
  EXPECT_EQ(Fired(80002) % 3, 0);
  EXPECT_FLOAT_EQ(RecordingBullet::armed.front().speed, 36);
}

TEST_F(Ship1Test, MainCannonBurstsAfterAStartAttackTrueWithMissilesByRank) {
  // Ability 4 returns 2, so a burst has 2 + 1 = 3 shells, and rank 3 then launches 3 * 2 = 6
  // missiles.
  abilities = [](int ability) { return ability == 4 ? 2 : 0; };
  struct Case {
    int rank, missilesPerShell;
  } const cases[] = {{2, 0}, {3, 2}, {4, 4}, {6, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    RecordingBullet::armed.clear();
    Player_Attack_1& weapon = Ship1(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(false);  // the stage start: no main cannon
    Seconds(1);
    EXPECT_EQ(Fired(80003), 0);
    weapon.StartAttack(true);  // a revive: one burst of count(4) + 1 shells, 0.2 s apart
    Seconds(1.5f);
    EXPECT_EQ(Fired(80003), 3);
    EXPECT_EQ(Fired(88004), 3 * c.missilesPerShell);
    // The weapon outlives the loop pass, so it is switched off to keep its shots out of the next
    // rank's counts.
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship1Test, WingHitsDealTheShipHitRule) {
  PlayerPreferences::SetInt("PLAYER_LEVEL10001", 0);
  auto& enemy = Enemy({0, 3}, 1e6f);
  Player_Attack_1& weapon = Ship1(2);
  weapon.StartAttack(false);
  Seconds(1);
  // With no hits the loop below would pass without checking anything.
  ASSERT_FALSE(enemy.hits.empty());
  for (float damage : enemy.hits) EXPECT_FLOAT_EQ(damage, weapon.GetWingCannonDamage());
  EXPECT_FLOAT_EQ(weapon.GetWingCannonDamage(), 218);  // catalogue damage at level 0, rank 2
  EXPECT_FLOAT_EQ(weapon.GetMainCannonDamage(), 4500);
}

TEST_F(Ship1Test, ShowCopyLevelsByFourAndWraps) {
  Player_Attack_1& weapon = Ship1();
  weapon.demo = true;
  ingame->SetLevel(1);
  std::vector<int> levels;
  // From level 1 the steps go to 1 + 4 = 5, then to 9, which restarts at 0 without carrying the
  // excess over, then to 0 + 4 = 4.
  for (int i = 0; i < 3; ++i) {
    weapon.LevelUp();
    levels.push_back(ingame->Level());
  }
  EXPECT_EQ(levels, (std::vector<int>{5, 0, 4}));  // max level 6: 9 wraps to 0
}

}  // namespace
