/*
 * Runs ship 3's weapon for short spans and checks the recorded bullets for number, angle and
 * shield passing. Ship3 places four missile points in a fixed order, and a lower rank uses only
 * the first of them. Tests that fire more than once clear RecordingBullet::armed in between, since
 * the records pile up.
 */
#include "game/ship_weapons/ships/Player_Attack_3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship3Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({80007, 80008, 80009, 88001}); }

  Player_Attack_3& Ship3(int rank = 2) {
    Player_Attack_3& weapon = MakeWeapon<Player_Attack_3>(10003, [](Player_Attack_3& w) {
      for (float x : {-2.f, 2.f, -1.f, 1.f}) {
        auto& point = engine::GameObject::Create("MissilePoint", &w.transform());
        point.transform().SetPosition({x, 1, 0});
        w.mainCannonPoints.emplace_back(&point.transform());
      }
    });
    weapon.rank = rank;
    return weapon;
  }
  // The signed distance of an angle from straight up, in degrees.
  static float FromUp(float angle) { return std::remainder(angle, 360.f); }
};

TEST_F(Ship3Test, BarrelSetsByLevelAndTheNarrowSuperSet) {
  Player_Attack_3& weapon = Ship3();
  struct Case {
    int level;
    std::size_t barrels;
  } const cases[] = {{0, 3}, {1, 4}, {2, 5}, {3, 5}, {4, 6}, {10, 9}};
  // Levels 2 and 3 share a set of 5 barrels, so both are listed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    RecordingBullet::armed.clear();
    // Makes the next volley due at once; the previous case has left the timer in the future.
    weapon.timeToShot = 0;
    weapon.StartAttack(false);
    Seconds(0.05f);  // one volley
    EXPECT_EQ(RecordingBullet::armed.size(), c.barrels);
  }
  EXPECT_NEAR(weapon.shotRate, weapon.startShotRate - 0.01f, 1e-6);
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 38);  // 30 + 11.5 capped

  RecordingBullet::armed.clear();
  weapon.timeToShot = 0;
  weapon.SuperPowerUp();
  Seconds(0.05f);
  ASSERT_EQ(Fired(80008), 12);
  // Barrel angles such as 349 have to be folded to -11 before they can be compared with the limit
  // of 11.
  for (const Armed& a : RecordingBullet::armed) EXPECT_LE(std::abs(FromUp(a.angle)), 11.f + 1e-3f);
}

TEST_F(Ship3Test, ShellsPassShieldsAndSuperBulletsOnlyWithTheItem) {
  PlayerPreferences::SetInt("DROPITEMS_POINTS2_4", 1);
  abilities = [](int) { return 0; };
  Player_Attack_3& weapon = Ship3(3);
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(0.1f);
  for (const Armed& a : RecordingBullet::armed) {
    // Missiles are left out here, as they follow the super bullets' rule and not the shells'.
    if (a.id == 80009 || a.id == 80007) {
      EXPECT_EQ(a.throughShield, a.id == 80009);
    }
  }
  EXPECT_EQ(Fired(80009), 1);
  EXPECT_EQ(Fired(88001), 2);  // rank 3: two missiles toward the first two points
  weapon.SuperPowerUp();
  // Drops the shots from before super power, among them normal bullets that do not pass shields.
  RecordingBullet::armed.clear();
  Seconds(0.2f);
  ASSERT_GT(Fired(80008), 0);
  for (const Armed& a : RecordingBullet::armed) EXPECT_TRUE(a.throughShield);
}

TEST_F(Ship3Test, MissilesHeadTowardTheirPoints) {
  Player_Attack_3& weapon = Ship3(4);
  weapon.maincannonActived = true;
  // Angles count from straight up, positive to the left, hence the 90 taken off atan2: the point
  // at (-2, 1) gives about 63.4 and the one at (2, 1) about -63.4.
  weapon.StartAttack(true);
  Seconds(0.05f);
  std::vector<float> angles;
  for (const Armed& a : RecordingBullet::armed)
    if (a.id == 88001) angles.push_back(a.angle);
  // Points at (-2, 1), (2, 1), (-1, 1), (1, 1) from a ship at the origin.
  ExpectAngles(angles, {std::atan2(1.f, -2.f) * 57.29578f - 90, std::atan2(1.f, 2.f) * 57.29578f - 90, 45, -45});
}

}  // namespace
