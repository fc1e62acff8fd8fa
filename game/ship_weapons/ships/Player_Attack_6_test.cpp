/*
 * Tests ship 6's two weapons: the spinning saw for its size, reach and damage, and the main cannon
 * for how many saws it sends and whom they visit. The fixture adds the spinning saw to the weapon
 * by hand, while the cannon's saws come from the registered layouts and are counted through their
 * pool component.
 */
#include "game/ship_weapons/ships/Player_Attack_6.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/ship_weapons/shared/Saw_Physics.h"
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship6Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTestEffect(SawWeapon::kHitSpark);
    ShipWeaponLayouts::RegisterAll();  // the main-cannon saw
  }
  Player_Attack_6& Ship6(int rank = 2) {
    Player_Attack_6& weapon = MakeWeapon<Player_Attack_6>(10006, [](Player_Attack_6& w) {
      w.layerOnlyEnemy = kEnemyMask;
      // One layer more than layerOnlyEnemy, so a test can tell which of the two masks the saw was
      // given.
      w.layerBltAndEnemy = kEnemyMask | engine::LayerMask{1} << 0;
      SawAndLightningLayouts::AddSaw(w.gameObject(), w.saw);
    });
    weapon.rank = rank;
    return weapon;
  }
  // Saws resting in the pool are inactive and not counted, so 0 means that each one launched has
  // been put back.
  int SawsOut() const {
    int out = 0;
    for (ObjectPool* pooled : run.world.FindObjectsOfType<ObjectPool>())
      out += pooled->id == Player_Attack_6::kSaw && pooled->gameObject().activeInHierarchy();
    return out;
  }
};

TEST_F(Ship6Test, SawSizeAndLayersByLevelDevicesSuperPowerAndShowCopy) {
  Player_Attack_6& weapon = Ship6();
  // A level adds 0.1 up to 3.0: level 4 would give 3.089. The device share is applied after that
  // limit, as 2.689 * 1.5 = 4.0335 shows.
  struct Case {
    int level;
    float device, size;
  } const cases[] = {{0, 0, 2.689f}, {1, 0, 2.789f}, {3, 0, 2.989f}, {4, 0, 3.0f}, {10, 0, 3.0f}, {0, 0.5f, 4.0335f}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.addRangeByDevice = c.device;
    weapon.SetSizeSaw();
    EXPECT_FLOAT_EQ(weapon.saw.size, c.size) << c.level;
    EXPECT_EQ(weapon.saw.sawPhysics->layerMask, weapon.layerOnlyEnemy);
  }
  // Without this the device bonus could blur the fixed sizes that follow.
  weapon.addRangeByDevice = 0;
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.saw.size, 3.1f);
  EXPECT_EQ(weapon.saw.sawPhysics->layerMask, weapon.layerBltAndEnemy) << "in super power the saw takes bullets";
  // The show copy has sizes of its own: 1.56 in super power and 1.25 outside it.
  weapon.demo = true;
  weapon.SetSizeSaw();
  EXPECT_FLOAT_EQ(weapon.saw.size, 1.56f);
  ingame->SetPowerUp(false);
  weapon.SetSizeSaw();
  EXPECT_FLOAT_EQ(weapon.saw.size, 1.25f);
}

TEST_F(Ship6Test, TheSawComesOutFullSizeGrowsFourAsecondAndNeverTrailsByMoreThanHalf) {
  Player_Attack_6& weapon = Ship6();
  weapon.StartAttack(false);
  engine::Transform& saw = weapon.saw.sawParent->transform();
  EXPECT_FLOAT_EQ(saw.localScale().x, 2.689f);
  weapon.LevelUp();
  run.Frames(1);
  // The step from 2.689 to 2.789 takes 0.025 s at 4 a second, so one frame of 1/60 s ends short of
  // it, at about 2.756.
  EXPECT_NEAR(saw.localScale().x, 2.689f + 4.f / 60, 1e-3f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(saw.localScale().x, 2.789f);
  // A jump far beyond the allowed 0.5 on both axes; a single frame must bring the saw back within
  // it.
  ingame->transform().SetPosition({3, -2, 0});
  run.Frames(1);
  EXPECT_LE(std::abs(saw.position().x - 3), 0.5f + 1e-4f);
  EXPECT_LE(std::abs(saw.position().y + 2), 0.5f + 1e-4f);
  weapon.StopAttack();
  // Stopping shrinks the saw to nothing.
  EXPECT_EQ(saw.localScale().x, 0);
}

TEST_F(Ship6Test, TheSawHurtsWhatItTouchesEveryPhysicsStepAndSkillsDoNotStopIt) {
  auto& enemy = Enemy({1, 0});
  Player_Attack_6& weapon = Ship6();
  weapon.StartAttack(false);
  // The skill begins after the attack has started; close to 50 hits in the second show that no
  // physics steps were lost to it.
  ingame->skillActived = true;
  weapon.SkillOn(false);
  Seconds(1);
  EXPECT_NEAR(static_cast<double>(enemy.hits.size()), 50, 3);
  EXPECT_FLOAT_EQ(enemy.hits.back(), weapon.GetWingCannonDamage());
}

TEST_F(Ship6Test, MainCannonSawsByRankEachVisitingEnemiesInTurnButNoFixedOne) {
  struct Case {
    int rank, saws;
  } const ranks[] = {{2, 1}, {3, 2}, {6, 3}};
  for (const Case& c : ranks) {
    SCOPED_TRACE(c.rank);
    Player_Attack_6& weapon = Ship6(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    // The third saw waits 0.4 s and the flight off the top takes about 1.7 s, so at 0.5 s all are
    // out and after 3 s all are back.
    Seconds(0.5f);
    EXPECT_EQ(SawsOut(), c.saws);
    Seconds(2.5f);
    EXPECT_EQ(SawsOut(), 0) << "without an enemy each flew off the top";
    weapon.gameObject().SetActive(false);
  }

  // The fixed enemy is the nearest to the ship, 2 away against 3, so a search by distance alone
  // would pick it first. The huge health keeps the others alive under the saw.
  auto& fixed = Enemy({-2, 0}, 1e9f, Enemy_Data_Balance::listStaticEmemies.front());
  auto& first = Enemy({0, 3}, 1e9f);
  auto& second = Enemy({0, 6}, 1e9f);
  Enemy({0, 9}, 1e9f);  // the last visit, barely touched before the saw is put away
  Player_Attack_6& weapon = Ship6();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  // Nine units at 15 a second take 0.6 s, so the saw has long run out of targets.
  Seconds(2);
  EXPECT_FALSE(first.hits.empty());
  EXPECT_FALSE(second.hits.empty());
  EXPECT_TRUE(fixed.hits.empty());
  EXPECT_EQ(SawsOut(), 0);
}

}  // namespace
