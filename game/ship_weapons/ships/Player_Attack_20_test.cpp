/*
 * Checks ship 20's speeds by level, the angles of its shell fan by rank and the double hit of each
 * exploding shell. The fan and blast cases switch the main cannon on and start with
 * StartAttack(true), and bullets fly in the same run, so shells have to be told apart by id or by
 * damage.
 */
#include "game/ship_weapons/ships/Player_Attack_20.h"

#include <gtest/gtest.h>

#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship20Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88039, 88040, 88037});
    // The id equals the weapon's idDestroyEfx, which the blast case counts.
    RegisterTestEffect(91015);
  }
  Player_Attack_20& Ship20(int rank = 2) {
    Player_Attack_20& weapon = MakeWeapon<Player_Attack_20>(10020);
    weapon.rank = rank;
    return weapon;
  }
};

// Speeds follow 25 + 1.1 * level: level 3 gives 28.3 and level 10 gives 36. The fitted device must
// leave the super-power interval and speed at 0.06 and 30.
TEST_F(Ship20Test, SpeedsSitBelowTheCatalogue) {
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{{4011, 90, 0}}; };
  Player_Attack_20& weapon = Ship20();
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{}; };
  EXPECT_FLOAT_EQ(weapon.superPowerUpShotRate, 0.06f);
  EXPECT_FLOAT_EQ(weapon.superPowerUpBltSpeed, 30);
  struct Case {
    int level, shots;
    float speed;
  } const cases[] = {{0, 6, 25}, {3, 8, 28.3f}, {10, 12, 36}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.shots) << c.level;
    EXPECT_NEAR(weapon.btlSpeed, c.speed, 1e-4) << c.level;
  }
}

TEST_F(Ship20Test, ShellFanGrowsWithTheRank) {
  struct Case {
    int rank;
    float first, step;
    std::size_t shells;
  } const cases[] = {{2, 20, 20, 8}, {3, 20, 15, 10}, {6, 20, 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    RecordingBullet::armed.clear();
    Player_Attack_20& weapon = Ship20(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(0.05f);
    std::vector<float> expected;
    // The fan is listed from +x and bullets from straight up, so rank 2 expects -70 to 70 in steps
    // of 20.
    for (std::size_t i = 0; i < c.shells; ++i) expected.push_back(c.first + c.step * static_cast<float>(i) - 90);
    std::vector<float> angles;
    for (const Armed& a : RecordingBullet::armed)
      if (a.id == 88037) angles.push_back(a.angle);
    ExpectAngles(angles, expected);
    // Switched off so that its shells do not mix with those of the next rank.
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship20Test, EachShellHitsItsTargetDirectlyAndInItsBlast) {
  auto& enemy = Enemy({0, 1.5f});
  Player_Attack_20& weapon = Ship20(2);
  weapon.maincannonActived = true;
  EffectProbe::Reset();
  weapon.StartAttack(true);
  Seconds(0.5f);
  int shellHits = 0;
  // Each hit at or above the main-cannon damage adds 1, which leaves out the weaker bullet hits.
  for (float damage : enemy.hits) shellHits += damage >= weapon.GetMainCannonDamage();
  // Only the shells' blasts: the bullets' hit sparks may be registered by another suite.
  const int blasts = EffectProbe::Shown(weapon.idDestroyEfx);
  // Without a blast the comparison below would hold as 0 = 0 and prove nothing.
  EXPECT_GT(blasts, 0);
  EXPECT_EQ(shellHits, 2 * blasts);
}

}  // namespace
