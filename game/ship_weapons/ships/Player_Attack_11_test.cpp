/*
 * Checks the level table, the number of bullets per volley and the length of the main-cannon
 * spray, by counting the bullets recorded after a stretch of simulated time.
 */
#include "game/ship_weapons/ships/Player_Attack_11.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship11Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({88018, 88019, 88017}); }
  // With muzzles set to 0 the barrel object still exists but has no children, which is a different
  // case from a missing barrel.
  Player_Attack_11& Ship11(int rank = 2, int muzzles = 2) {
    Player_Attack_11& weapon = MakeWeapon<Player_Attack_11>(10011, [muzzles](Player_Attack_11& w) {
      auto& barrels = engine::GameObject::Create("Muzzles", &w.transform());
      for (int i = 0; i < muzzles; ++i)
        engine::GameObject::Create("Muzzle", &barrels.transform())
            .transform()
            .SetLocalPosition({static_cast<float>(i) - 0.5f, 0.4f, 0});
      w.barrel = barrels;
    });
    weapon.rank = rank;
    return weapon;
  }
};

// The interval falls by 0.005 and the speed grows by 1.5 per level: level 6 gives 0.08 - 0.03 =
// 0.05 and 31 + 9 = 40. Level 10 would reach 46 and is held at 42.
TEST_F(Ship11Test, LevelTableOfBurstsSpreadAndSpeed) {
  Player_Attack_11& weapon = Ship11();
  struct Case {
    int level, volleys;
    float spread, rate, speed;
  } const cases[] = {{0, 3, 3, 0.08f, 31}, {2, 4, 3, 0.07f, 34}, {6, 5, 3, 0.05f, 40}, {10, 5, 5, 0.03f, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.volleys);
    EXPECT_FLOAT_EQ(weapon.angleDelta, c.spread);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-6);
    EXPECT_FLOAT_EQ(weapon.btlSpeed, c.speed);
  }
}

TEST_F(Ship11Test, EachMuzzleFiresOneBulletAVolleyAndTwoInSuperPower) {
  Player_Attack_11& weapon = Ship11(2, 3);
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_GT(Fired(88018), 0);
  EXPECT_EQ(Fired(88018) % 3, 0);
  // The muzzles are not rotated, so the recorded angle is the random turn alone, limited to 3
  // degrees here.
  for (const Armed& a : RecordingBullet::armed) EXPECT_LE(std::abs(a.angle), 3.f + 1e-4f);
  RecordingBullet::armed.clear();
  weapon.SuperPowerUp();
  Seconds(0.5f);
  EXPECT_GT(Fired(88019), 0);
  EXPECT_EQ(Fired(88019) % 6, 0);

  Player_Attack_11& bare = Ship11(2, 0);  // no muzzles: nothing fires
  RecordingBullet::armed.clear();
  // The first weapon is switched off so that its bullets can't be counted against the one without
  // muzzles.
  weapon.gameObject().SetActive(false);
  bare.StartAttack(false);
  Seconds(0.5f);
  EXPECT_TRUE(RecordingBullet::armed.empty());
}

TEST_F(Ship11Test, MainCannonSprayLastsLongerAtHigherRanks) {
  struct Case {
    int rank;
    float seconds;
  } const cases[] = {{2, 0.4f}, {3, 0.6f}, {5, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    RecordingBullet::armed.clear();
    Player_Attack_11& weapon = Ship11(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(1.5f);
    // A wait of 0.04 s is 2.4 frames, so a salvo comes every third frame. The expected counts are
    // 24 / 3 + 1 = 9, 36 / 3 + 1 = 13 and 60 / 3 + 1 = 21, give or take 2.
    const int salvos = Fired(88017) / 3;
    EXPECT_EQ(Fired(88017) % 3, 0);
    // One salvo at once, then one at most every 0.04 s (frames of 1/60 s) until the end.
    EXPECT_NEAR(salvos, std::ceil(c.seconds * 60) / 3 + 1, 2);
    weapon.gameObject().SetActive(false);
  }
}

}  // namespace
