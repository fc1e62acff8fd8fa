/*
 * Checks ship 22's shot geometry directly through Spread and RingAngles, and its firing by running
 * the weapon for a while and counting the recorded bullets. Ship22 builds a weapon with two barrel
 * points and known spacing, which the expected numbers rely on. Level, preference and ability
 * hooks are set by each test before the step that reads them.
 */
#include "game/ship_weapons/ships/Player_Attack_22.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship22Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({88046, 88047, 88048}); }
  Player_Attack_22& Ship22(int rank = 2) {
    Player_Attack_22& weapon = MakeWeapon<Player_Attack_22>(10022, [](Player_Attack_22& w) {
      auto& barrels = engine::GameObject::Create("Barrels", &w.transform());
      for (float x : {-0.5f, 0.5f}) {
        auto& point = engine::GameObject::Create("Point", &barrels.transform());
        point.transform().SetLocalPosition({x, 0.5f, 0});
      }
      w.barrel = barrels;
      w.spacing = {0.3f, 0.2f};
    });
    // Set after MakeWeapon has returned, so the setup itself runs with the weapon's initial rank.
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship22Test, SpreadsStandFartherOutHigherAndTurnFartherOutward) {
  Player_Attack_22& weapon = Ship22();
  auto near = [](const Player_Attack_22::SpreadShot& s, float x, float y, float turn) {
    return std::abs(s.x - x) < 1e-5f && std::abs(s.y - y) < 1e-5f && std::abs(s.turn - turn) < 1e-5f;
  };
  const auto three = weapon.Spread(3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(near(three[0], 0, 0.5f, 0));
  // The centre bullet takes step 0, so the pair starts at step 1: 0.3 sideways, 0.5 + 0.2 up, 5
  // degrees.
  EXPECT_TRUE(near(three[1], -0.3f, 0.7f, -5));
  EXPECT_TRUE(near(three[2], 0.3f, 0.7f, 5));
  const auto four = weapon.Spread(4);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_TRUE(near(four[0], -0.15f, 0.5f, -2.5f));
  // Outer right bullet: 0.3 + 0.15 sideways, 0.5 + 0.2 up, 5 + 2.5 degrees.
  EXPECT_TRUE(near(four[3], 0.45f, 0.7f, 7.5f));
  weapon.spacing.x = 0;
  EXPECT_EQ(weapon.Spread(4).size(), 5u);  // an even count without sideways spacing: one more
}

TEST_F(Ship22Test, BulletsPerPointByLevelRingByRankAndNoRankFactor) {
  Player_Attack_22& weapon = Ship22();
  struct Case {
    int level, perPoint;
  } const cases[] = {{0, 2}, {1, 3}, {3, 3}, {4, 4}, {7, 4}, {8, 5}, {10, 5}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    // SetLevel alone does not change numberNormal; SetBarrels reads the new level.
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.perPoint) << c.level;
  }
  // Level 10 adds 1.5 per level to 28, giving 43, which the cap cuts to 42.
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 42);  // 28 + 15 capped
  struct RankCase {
    int rank;
    std::size_t ring;
  } const ranks[] = {{2, 6}, {3, 7}, {4, 8}, {6, 8}};
  const float wingAtRank2 = weapon.GetWingCannonDamage();
  for (const RankCase& c : ranks) {
    weapon.rank = c.rank;
    EXPECT_EQ(weapon.RingAngles().size(), c.ring);
    EXPECT_FLOAT_EQ(weapon.GetWingCannonDamage(), wingAtRank2);
  }
}

TEST_F(Ship22Test, TheItemLetsEveryBulletPassShieldsAndAbilityFourDoublesTheRing) {
  PlayerPreferences::SetInt("DROPITEMS_POINTS2_4", 1);
  abilities = [](int ability) { return ability == 4 ? 1 : 0; };
  Player_Attack_22& weapon = Ship22(2);
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(0.5f);
  EXPECT_EQ(Fired(88048), 12);  // two rings of six, 0.2 s apart
  // Without wing bullets among the records, the loop below would prove the shield rule for the
  // ring only.
  ASSERT_GT(Fired(88046), 0);
  for (const Armed& a : RecordingBullet::armed) EXPECT_TRUE(a.throughShield);
}

}  // namespace
