/*
 * Checks ship 2's flame weapon: its reach by level, device and super power, the burns and hits it
 * deals, and the aim of its turret. Ship2 builds a turret with a flame under it, and BurningEnemy
 * places targets whose pool id the turret can filter on. Some tests invoke the particle callbacks
 * or UpdateParticle directly, while the aiming tests let frames run and then read the turret's
 * angle, where 90 is straight up.
 */
#include "game/ship_weapons/ships/Player_Attack_2.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/IBurn.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

// An enemy that records the burns put on it.
class BurningTarget : public combat_testing::RecordingTarget, public IBurn {
 public:
  using RecordingTarget::RecordingTarget;
  std::vector<float> burns;  // burn damage per second of each burn
  // Stores the product, not the bare factor, so a test can compare it with a share of the wing
  // damage.
  void Burn(Damager& damager, float burnDamage, float) override { burns.push_back(damager.damage * burnDamage); }
};

class Ship2Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({80010, 88002, 88003}); }

  Player_Attack_2& Ship2(int rank = 2) {
    Player_Attack_2& weapon = MakeWeapon<Player_Attack_2>(10002, [](Player_Attack_2& w) {
      auto& turret = engine::GameObject::Create("Turret", &w.transform());
      w.parentRotate = &turret.transform();
      w.lerpAngle = 1000;  // turns at once
      auto& flame = engine::GameObject::Create("Flame", &turret.transform());
      auto& system = flame.AddComponent<engine::ParticleSystem>();
      w.flameParticles = flame.AddComponent<FlameParticles>();
      w.flameParticles->part = system;
    });
    weapon.rank = rank;
    return weapon;
  }
  BurningTarget& BurningEnemy(engine::Vector2 at, int poolId = 30001) {
    auto& go = run.Target(at);
    // The pool id lets a test pose as an enemy kind the turret skips; the default is one it does
    // aim at.
    go.AddComponent<ObjectPool>().id = poolId;
    auto& target = go.AddComponent<BurningTarget>(1e6f);
    go.AddComponent<Obj_Collider>().rootTransform = &go.transform();
    return target;
  }
};

TEST_F(Ship2Test, ReachAndFlameGrowWithTheLevelDevicesAndSuperPower) {
  Player_Attack_2& weapon = Ship2();
  ingame->SetLevel(10);
  weapon.UpdateParticle();
  // Level 10 adds 3 to the base reach of 5.6; super power below replaces the sum with 12 and does
  // not add to it.
  EXPECT_FLOAT_EQ(weapon.checkRange, 5.6f + 3);
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.checkRange, 12);

  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{{3011, 20, 0}}; };
  Player_Attack_2& ranged = Ship2();
  // Emptied once the weapon is built, as the hook is shared by all weapons. The values below still
  // show the bonus, so the devices were read during MakeWeapon.
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{}; };
  ingame->SetLevel(0);
  ranged.UpdateParticle();
  // The device's 20 percent scales the base: 5.6 * 1.2 = 6.72. Flame size and lifetime grow by the
  // same factor.
  EXPECT_FLOAT_EQ(ranged.radiusCheck, 6.72f);
  EXPECT_FLOAT_EQ(ranged.normalSize.min, 1.5f * 1.2f);
  EXPECT_FLOAT_EQ(ranged.supermodeLifetime.min, 0.97f * 1.2f);

  struct Case {
    int rank, shell;
  } const cases[] = {{2, 80010}, {3, 88002}, {4, 88003}, {6, 88003}};
  // Rank 6 keeps the shell of rank 4.
  for (const Case& c : cases) EXPECT_EQ(Player_Attack_2::ShellOfRank(c.rank), c.shell);
}

TEST_F(Ship2Test, EveryContactAndSplashBurnsAndHits) {
  Player_Attack_2& weapon = Ship2();
  auto& enemy = BurningEnemy({0, 3});
  // The two callbacks stand for a direct contact and a splash. The contact hits with the full wing
  // damage and burns for 0.4 of it; the splash uses 0.3 for both.
  weapon.flameParticles->collisionCallback.Invoke(enemy.gameObject());
  weapon.flameParticles->collisionCallback2.Invoke(enemy.gameObject());
  const float wing = weapon.GetWingCannonDamage();
  ASSERT_EQ(enemy.burns.size(), 2u);
  EXPECT_FLOAT_EQ(enemy.burns[0], wing * 0.4f);
  EXPECT_FLOAT_EQ(enemy.burns[1], wing * 0.3f);
  ASSERT_EQ(enemy.hits.size(), 2u);
  EXPECT_FLOAT_EQ(enemy.hits[0], wing);
  EXPECT_FLOAT_EQ(enemy.hits[1], wing * 0.3f);
}

TEST_F(Ship2Test, TheTurretSkipsFixedEnemiesAndRestsUpWithoutATarget) {
  // Both enemies stand 3 units away, inside the normal reach of 5.6, so only their pool ids can
  // keep the turret from aiming at them.
  BurningEnemy({3, 0}, Player_Attack_2::kIgnoredByTurret);
  BurningEnemy({-3, 0}, Enemy_Data_Balance::listStaticEmemies.front());
  Player_Attack_2& weapon = Ship2();
  weapon.StartAttack(false);
  Seconds(0.2f);
  EXPECT_NEAR(weapon.parentRotate->eulerAngles().z, 90, 1e-3);
  auto& enemy = BurningEnemy({2, 2});
  Seconds(0.2f);
  EXPECT_EQ(weapon.target.get(), &enemy.transform());
  // An enemy at (2, 2) seen from the origin lies at 45 degrees.
  EXPECT_NEAR(weapon.parentRotate->eulerAngles().z, 45, 1e-2);
}

TEST_F(Ship2Test, ATouchAbilityStopsTheFlameButADroneSkillDoesNot) {
  Player_Attack_2& weapon = Ship2();
  weapon.StartAttack(false);
  EXPECT_TRUE(weapon.flameParticles->gameObject().activeSelf());
  // Stays set until the end of the test, so the argument of SkillOn and SkillOff is what switches
  // the flame.
  ingame->skillActived = true;
  weapon.SkillOn(false);
  EXPECT_TRUE(weapon.flameParticles->gameObject().activeSelf());
  weapon.SkillOn(true);
  EXPECT_FALSE(weapon.flameParticles->gameObject().activeSelf());
  weapon.SkillOff(true);
  EXPECT_TRUE(weapon.flameParticles->gameObject().activeSelf());
}

TEST_F(Ship2Test, TheFrameThatEndsSuperPowerAimsWithTheNormalReach) {
  auto& far = BurningEnemy({7, 7});  // within the super reach of 12, beyond the normal 5.6
  Player_Attack_2& weapon = Ship2();
  weapon.StartAttack(false);
  weapon.SuperPowerUp();
  Seconds(0.2f);
  ASSERT_EQ(weapon.target.get(), &far.transform());
  EXPECT_NEAR(weapon.parentRotate->eulerAngles().z, 45, 1e-2);
  // Puts the end of super power a millisecond into the past, so the very next frame ends it.
  ingame->timeToResetSuperPowerUp = static_cast<float>(engine::Time::time()) - 0.001f;
  run.Frames(1);
  EXPECT_FALSE(ingame->isSupperPower);
  // Super power has to end before the turret picks its target within a frame. In the other order
  // the enemy, about 9.9 away, would still be held here.
  EXPECT_EQ(weapon.target.get(), nullptr);
  EXPECT_NEAR(weapon.parentRotate->eulerAngles().z, 90, 1e-2) << "back at rest in that very frame";
}

}  // namespace
