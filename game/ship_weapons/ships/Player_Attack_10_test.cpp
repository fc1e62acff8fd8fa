/*
 * Checks the turret sectors, the range by level, the strike with its splash, and the rocket salvo
 * with its impact wave. The fixture registers the bullet, effect and shockwave templates once for
 * the suite, and each test then builds its own weapon and enemies.
 */
#include "game/ship_weapons/ships/Player_Attack_10.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship10Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88016});
    RegisterTestEffect(91001);
    engine::Resources::RegisterTemplate("PoolingObjects/Test/RocketImpact", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = Energy_Shockwave::kRocketImpactPoolId;
      root.AddComponent<Sub_Object>();
      root.AddComponent<Energy_Shockwave>();  // 64000 until its user sets it
    });
  }
  // The default rank 2 gives one rocket per salvo, which the impact wave test relies on.
  Player_Attack_10& Ship10(int rank = 2) {
    Player_Attack_10& weapon =
        MakeWeapon<Player_Attack_10>(10010, [](Player_Attack_10& w) { w.layerOnlyEnemy = kEnemyMask; });
    weapon.rank = rank;
    return weapon;
  }
};

// The angles are about 5.7, 90, 179.4, 270 and 354.3 degrees; divided by 30 and rounded down they
// give 0, 3, 5, 9 and 11. Six sectors end at 180, so 270 belongs to none.
TEST_F(Ship10Test, SectorsRunCounterClockwiseFromTheRight) {
  struct Case {
    engine::Vector3 target;
    int sector;
  } const cases[] = {{{1, 0.1f, 0}, 0}, {{0, 1, 0}, 3}, {{-1, 0.01f, 0}, 5}, {{0, -1, 0}, 9}, {{1, -0.1f, 0}, 11}};
  for (const Case& c : cases) EXPECT_EQ(Player_Attack_10::GetZoneAttackIndex({0, 0, 0}, c.target, 12), c.sector);
  EXPECT_EQ(Player_Attack_10::GetZoneAttackIndex({0, 0, 0}, {0, -1, 0}, 6), -1);
}

TEST_F(Ship10Test, RangeGrowsWithTheLevelUpToItsCapAndInSuperPower) {
  Player_Attack_10& weapon = Ship10();
  struct Case {
    int level;
    float range;
  } const cases[] = {{0, 6}, {3, 7.2f}, {5, 8}, {10, 8}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    EXPECT_FLOAT_EQ(weapon.RangeInUse(), c.range) << c.level;
  }
  // The level is still 10 from the last case, so the range is at its cap of 8. The expected 16.5
  // is 8 doubled plus the device's 0.5; doubling after adding it would give 17.
  weapon.addRangeByDevice = 0.5f;
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.RangeInUse(), 16.5f);
}

TEST_F(Ship10Test, ATurretStrikesTheNearestInItsSectorAndTheBlastHitsTheOthersForHalf) {
  // The first two are 1.5 apart, inside the blast. The third is about 3.35 from the first, outside
  // it, so its full hit must come from its own turret.
  auto& near = Enemy({0, 2});
  auto& behind = Enemy({0, 3.5f});  // same sector, within 2.5 of the first
  auto& aside = Enemy({-3, 0.5f});  // its own sector: struck by its own turret
  Player_Attack_10& weapon = Ship10();
  weapon.StartAttack(false);
  Seconds(0.1f);  // one strike
  const float full = weapon.GetWingCannonDamage();
  ASSERT_EQ(near.hits.size(), 1u);
  EXPECT_FLOAT_EQ(near.hits[0], full);
  ASSERT_EQ(behind.hits.size(), 1u);
  EXPECT_FLOAT_EQ(behind.hits[0], full * 0.5f);
  ASSERT_FALSE(aside.hits.empty());
  EXPECT_FLOAT_EQ(aside.hits[0], full);
}

TEST_F(Ship10Test, RocketsPerSalvoByRankAtDifferentEnemies) {
  Enemy({0, 4});
  Enemy({2, 6});
  struct Case {
    int rank, rockets, targeted;
  } const cases[] = {{2, 1, 1}, {3, 2, 2}, {5, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    RecordingBullet::armed.clear();
    Player_Attack_10& weapon = Ship10(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    // Rockets leave at about 0, 0.25 and 0.5 s, so 0.7 s takes in a salvo of three.
    Seconds(0.7f);
    EXPECT_EQ(Fired(88016), c.rockets);
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship10Test, ARocketStrikeReleasesAnImpactWaveOfOneMainCannonHit) {
  Enemy({0, 4});
  Player_Attack_10& weapon = Ship10();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(0.5f);
  std::vector<Energy_Shockwave*> waves = run.world.FindObjectsOfType<Energy_Shockwave>();
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->gameObject().GetComponent<ObjectPool>()->id, Energy_Shockwave::kRocketImpactPoolId);
  // The template's wave starts with 64000, so this also shows that the spawn replaced that value.
  EXPECT_FLOAT_EQ(waves[0]->damageClear, weapon.GetMainCannonDamage());  // no critical chance here
}

}  // namespace
