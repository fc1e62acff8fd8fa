/*
 * Checks ship 14's spray and its clones from launch to return. Bullets are read from the records
 * made when they are armed, by id, angle and time, and clones from the weapon's own list, which
 * must be empty again once they are home. Timing checks count in frames of 1/60 s, since a shot
 * can only leave on a frame.
 */
#include "game/ship_weapons/ships/Player_Attack_14.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/core/PhysicsLayers.h"
#include "game/ship_weapons/ships/Player14_Clone.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship14Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    // The clones' bullet is registered with the ship's two, so their fire can be counted apart by
    // its id.
    RegisterShipBullets({88026, 88028, Player14_Clone::kBullet});
    ShipWeaponLayouts::RegisterAll();  // the clone's template
  }
  // Two muzzles, and formations of 1, 2 and 3 points 4 above the ship.
  Player_Attack_14& Ship14(int rank = 2) {
    Player_Attack_14& weapon = MakeWeapon<Player_Attack_14>(10014, [](Player_Attack_14& w) {
      w.barrel = Muzzles(w.transform(), {-0.4f, 0.4f});
      w.parentPoints = Formations(w.transform(), 1, 4);
    });
    weapon.rank = rank;
    return weapon;
  }
  // Goes by the weapon's list and not by the world, and leaves out entries that are gone or
  // inactive.
  static std::vector<Player14_Clone*> ClonesOut(Player_Attack_14& weapon) {
    std::vector<Player14_Clone*> out;
    for (const auto& clone : weapon.allMainBullets)
      if (clone && clone->activeSelf()) out.push_back(clone->GetComponent<Player14_Clone>());
    return out;
  }
};

TEST_F(Ship14Test, OneShotAVolleyAtEveryLevelWithItsRateFloorAndSpeed) {
  Player_Attack_14& weapon = Ship14();
  struct Case {
    int level;
    float rate, speed;
  } const cases[] = {{0, 0.075f, 12}, {4, 0.055f, 12.4f}, {8, 0.036f, 12.8f}, {10, 0.036f, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, 1);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-6);
    EXPECT_NEAR(weapon.btlSpeed, c.speed, 1e-5);
  }
  ingame->SetLevel(0);
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_EQ(Fired(88026) % 2, 0);  // one bullet per muzzle
  // Halved because two muzzles fire at once: 0.5 / 0.075 is about 6.7 shots. The wide margin is
  // for waits that stretch to whole frames, here 5 frames instead of 4.5.
  EXPECT_NEAR(Fired(88026) / 2, 0.5f / 0.075f, 1.5f);
  for (const Armed& a : RecordingBullet::armed) EXPECT_LE(std::abs(a.angle), 68.f + 1e-3f);
}

TEST_F(Ship14Test, SuperVolleysAreTwoShotsAQuarterIntervalApartSprayedWider) {
  Player_Attack_14& weapon = Ship14();
  weapon.StartAttack(false);
  weapon.SuperPowerUp();
  Seconds(1);
  std::vector<double> times;
  for (const Armed& a : RecordingBullet::armed) {
    EXPECT_LE(std::abs(a.angle), 86.f + 1e-3f);
    // Both muzzles fire in the same frame with the same time, so equal neighbours are merged and
    // each entry stands for one shot.
    if (times.empty() || a.time != times.back()) times.push_back(a.time);
  }
  ASSERT_GE(times.size(), 4u);
  const double rate = weapon.superPowerUpShotRate;  // 0.035 floored to... 0.035
  // Shots at frames of 1/60 s: the second of a volley one frame after the first (>= rate / 4),
  // the next volley a full interval after it.
  EXPECT_NEAR(times[1] - times[0], std::ceil(rate / 4 * 60) / 60, 1e-4);
  // With a rate of 0.035 the gap inside a volley is 0.00875 s, rounded up to 1 frame, and the wait
  // for the next volley is 2.1 frames, rounded up to 3.
  EXPECT_NEAR(times[2] - times[1], std::ceil(rate * 60) / 60, 1e-4);
}

TEST_F(Ship14Test, ClonesGoToTheRanksFormationOnlyAfterAStartThatArmsThem) {
  struct Case {
    int rank, ability4, clones;
  } const cases[] = {{2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {6, 0, 3}, {2, 2, 3}};
  // In the last case rank 2 has a formation of one point, and the three clones come from three
  // launches, at about 0, 0.2 and 0.4 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank * 10 + c.ability4);
    abilities = [&c](int ability) { return ability == 4 ? c.ability4 : 0; };
    Player_Attack_14& weapon = Ship14(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(false);
    Seconds(0.3f);
    // The cannon flag alone launches nothing; it takes a start with true.
    EXPECT_TRUE(weapon.allMainBullets.empty());
    weapon.StartAttack(true);
    Seconds(0.5f);  // a burst of count(4) + 1 launches, 0.2 s apart
    EXPECT_EQ(ClonesOut(weapon).size(), static_cast<std::size_t>(c.clones));
    weapon.gameObject().SetActive(false);
    // At 12 units a second the way home from a point some 4 units off takes well under a second.
    Seconds(3);  // sent home at once, pooled on arrival
    EXPECT_TRUE(weapon.allMainBullets.empty());
  }
}

TEST_F(Ship14Test, ACloneFiresDuringItsFlightAndStayThenFliesHomeSilent) {
  Player_Attack_14& weapon = Ship14(2);
  weapon.maincannonActived = true;
  auto& enemy = Enemy({3, 6});
  enemy.gameObject().SetLayer(PhysicsLayers::enemyHitBoxes);  // where the clone's template looks
  weapon.StartAttack(true);
  run.Frames(1);
  ASSERT_EQ(ClonesOut(weapon).size(), 1u);
  Player14_Clone& clone = *ClonesOut(weapon)[0];
  Seconds(1.5f);  // 4 units at 6 a second: arrived
  EXPECT_NEAR(clone.transform().position().y, 4, 0.5f);
  EXPECT_TRUE(clone.isAttack);
  EXPECT_GT(Fired(Player14_Clone::kBullet), 0);
  EXPECT_EQ(clone.target.get(), &enemy.transform());
  // Arrival takes about 0.7 s and the stay 5.5 s, so the recall comes near 6.2 s. At 7 s in all
  // the clone has turned silent and had time to get home.
  Seconds(5.5f);
  EXPECT_FALSE(clone.isAttack);
  // The count is taken after the recall and must stand still for another second.
  const int fired = Fired(Player14_Clone::kBullet);
  Seconds(1);
  EXPECT_EQ(Fired(Player14_Clone::kBullet), fired);
  EXPECT_TRUE(weapon.allMainBullets.empty());
}

}  // namespace
