/*
 * Checks ship 9's rows, the shape function behind them, its clones and its pauses during skills.
 * Rows are read from the recorded bullets, either by id or as the last row armed, while Ship9Row
 * is also called directly with chosen times. The clone test follows one clone from the main
 * cannon's call, past the ship's own stop, to its return to the pool. The last test drives the
 * skill flag and the skill calls together.
 */
#include "game/ship_weapons/ships/Player_Attack_9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/ships/Player9_Clone.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship9Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88012, 88013, 88014, Player9_Clone::kBullet});
    ShipWeaponLayouts::RegisterAll();
  }
  void SetUp() override {
    ShipWeaponTest::SetUp();
    // Static values outlive a test, so what one test leaves in Player_Ingame would otherwise leak
    // into the next.
    Player_Ingame::ResetStaticVariables();
  }
  Player_Attack_9& Ship9(int rank = 2) {
    Player_Attack_9& weapon = MakeWeapon<Player_Attack_9>(10009);
    weapon.rank = rank;
    return weapon;
  }
  // The bullets of the last row: those armed at the latest time.
  static std::vector<Armed> LastRow() {
    std::vector<Armed> row;
    if (RecordingBullet::armed.empty()) return row;
    const double last = RecordingBullet::armed.back().time;
    // Comparing doubles exactly works here because the bullets of a row are armed in one frame and
    // carry the same clock value.
    for (const Armed& a : RecordingBullet::armed)
      if (a.time == last) row.push_back(a);
    return row;
  }
};

TEST_F(Ship9Test, BulletsPerRowByLevelAndInSuperPowerWithTheLevelRates) {
  Player_Attack_9& weapon = Ship9();
  struct Case {
    // Level n reads entry n - 1: level 3 gives the third entry, 5, and level 8 the eighth, 7.
    // Level 0 falls back to the first.
    int level, perRow;
  } const cases[] = {{0, 4}, {1, 4}, {2, 4}, {3, 5}, {4, 5}, {5, 6}, {7, 6}, {8, 7}, {10, 7}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, c.perRow) << c.level;
  }
  // Ten levels x 0.0035 = 0.035 off the interval. The loop ended at level 10, and the rows fired
  // below rely on that level as well.
  EXPECT_NEAR(weapon.shotRate, weapon.startShotRate - 0.035f, 1e-6);  // level 10
  EXPECT_FLOAT_EQ(weapon.btlSpeed, 24);                               // 20 + 4, below the cap of 45

  weapon.StartAttack(false);
  Seconds(0.05f);
  const std::vector<Armed> normal = LastRow();
  ASSERT_EQ(normal.size(), 7u);
  for (std::size_t i = 0; i < normal.size(); ++i) EXPECT_EQ(normal[i].id, i % 2 == 0 ? 88012 : 88014) << i;

  weapon.SuperPowerUp();
  Seconds(0.2f);
  const std::vector<Armed> super = LastRow();
  ASSERT_EQ(super.size(), 8u);
  // In super power even and odd bullets share one id, unlike the alternating pair of a normal row.
  for (const Armed& a : super) EXPECT_EQ(a.id, 88013);
  EXPECT_FLOAT_EQ(weapon.shotRate, weapon.superPowerUpShotRate);
}

TEST_F(Ship9Test, RowsSwingWithTimeOddBulletsSitHigherAndOneBulletFliesFromTheCentre) {
  struct Case {
    int number;
    // A row reaches from -width to +width, scaled by sin(3 x now), hence the factor 2: for width
    // 1.2 at 0.5 seconds, 2 x 1.2 x 0.997 = about 2.39.
    float width, now, span;
  } const cases[] = {
      {4, 0.6f, 0, 0},                                       // sin 0: no width
      {8, 1.2f, 0.5f, 2 * 1.2f * std::abs(std::sin(1.5f))},  // super power's width
      {7, 1.05f, 0.5236f, 2 * 1.05f},                        // sin(3 x now) = 1: the widest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const std::vector<engine::Vector2> row = Ship9Row(c.number, c.width, c.now);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(c.number));
    EXPECT_NEAR(row.back().x - row.front().x, c.span, 1e-3f);
    EXPECT_NEAR(row.front().x + row.back().x, 0, 1e-5f);  // centred on the shooter
    for (std::size_t i = 0; i < row.size(); ++i) EXPECT_FLOAT_EQ(row[i].y, i % 2 == 1 ? 0.25f : 0);
  }
  // A lone bullet has no gaps to share the width among, so spacing by number - 1 would divide by
  // zero; it must sit at the centre instead.
  const std::vector<engine::Vector2> single = Ship9Row(1, 0.15f, 0.5f);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(std::isfinite(single[0].x));
  EXPECT_FLOAT_EQ(single[0].x, 0);
  EXPECT_TRUE(Ship9Row(0, 1, 1).empty());
}

TEST_F(Ship9Test, TheMainCannonCallsAClonePerBurstShotWhoseDamageFollowsTheRank) {
  struct Case {
    int rank;
    // The table ends at rank 4, so rank 6 must give the same factor and not read past the end.
    float factor;
  } const cases[] = {{2, 1.35f}, {3, 1.6f}, {4, 1.86f}, {6, 1.86f}};
  for (const Case& c : cases) {
    Player_Attack_9& weapon = Ship9(c.rank);
    EXPECT_FLOAT_EQ(weapon.CloneDamage(), c.factor * weapon.GetWingCannonDamage()) << c.rank;
    weapon.gameObject().SetActive(false);
  }

  Player_Attack_9& weapon = Ship9(3);
  weapon.maincannonActived = true;
  auto& enemy = Enemy({0, 4});
  weapon.StartAttack(false);
  Seconds(0.5f);
  // Having the main cannon activated is not enough; the attack must also be started with true.
  EXPECT_EQ(Fired(Player9_Clone::kBullet), 0) << "no clone before StartAttack(true)";
  weapon.StartAttack(true);
  Seconds(0.5f);
  ASSERT_TRUE(weapon.shipClone);
  Player9_Clone* clone = weapon.shipClone->GetComponent<Player9_Clone>();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->isAttack);
  EXPECT_FLOAT_EQ(clone->damage, weapon.CloneDamage());
  EXPECT_GT(Fired(Player9_Clone::kBullet), 0);
  weapon.StopAttack();
  Seconds(1);
  EXPECT_TRUE(clone->isAttack) << "stopping the ship does not recall its clone";
  // With the 1.5 seconds already run since the main cannon started, this outlasts the clone's
  // lifetime and the time it takes to hide.
  Seconds(2 + Player9_Clone::kHideSeconds);
  EXPECT_FALSE(clone->isAttack);
  EXPECT_FALSE(clone->gameObject().activeSelf()) << "back in the pool";
  (void)enemy;
}

TEST_F(Ship9Test, AnySkillStopsTheRowsAndARunningSkillKeepsThemStopped) {
  Player_Attack_9& weapon = Ship9();
  weapon.StartAttack(false);
  weapon.SkillOn(false);
  ingame->skillActived = true;
  // Cleared after the skill begins, so any bullet found below was fired during it.
  RecordingBullet::armed.clear();
  Seconds(0.5f);
  // A fresh start must also be refused while skillActived is set, not just the running attack be
  // stopped.
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  // The flag goes down before SkillOff, since a start is refused while it is up.
  ingame->skillActived = false;
  weapon.SkillOff(false);
  Seconds(0.3f);
  EXPECT_GT(Fired(88012), 0);
}

}  // namespace
