/*
 * Steps a simulated world frame by frame and judges ship 12 by what it leaves there: active
 * blades, the hits each enemy has recorded, and the weapon's public timers and lists. The tests
 * build a weapon through the fixture, place enemies around it, call StartAttack and let time pass.
 * Where one attack is to be seen alone, the others are switched off or the test ends before they
 * can land. Damage checks accept the expected amount or its double.
 */
#include "game/ship_weapons/ships/Player_Attack_12.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/LineRenderer.h"
#include "game/combat/trajectories/Bullet_Wind.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship12Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterTestBullet<Bullet_Wind>(Player_Attack_12::kBlade); }

  // Three bolts on lines of their own.
  Player_Attack_12& Ship12(int rank = 2) {
    Player_Attack_12& weapon = MakeWeapon<Player_Attack_12>(10012, [](Player_Attack_12& w) {
      w.layerOnlyEnemy = kEnemyMask;
      for (int i = 0; i < 3; ++i) {
        auto& line = engine::GameObject::Create("Bolt");
        auto& lightning = line.AddComponent<Lightning>();
        lightning.lineRenderer = line.AddComponent<engine::LineRenderer>();
        w.allLightningScript.emplace_back(&lightning);
      }
    });
    // Written after the weapon is built; BladeCuts reads the field on every call, so blades fired
    // later cut by this rank.
    weapon.rank = rank;
    return weapon;
  }
  std::vector<Bullet_Wind*> BladesOut() {
    std::vector<Bullet_Wind*> out;
    for (auto* blade : run.world.FindObjectsOfType<Bullet_Wind>())
      if (blade->gameObject().activeSelf()) out.push_back(blade);
    return out;
  }
};

// Four sectors are 90 degrees each, counted from +x: 135 / 90 gives 1 and 315 / 90 gives 3.
// Exactly 90 already belongs to sector 1, and an enemy on the ship itself counts as angle 0,
// sector 0.
TEST_F(Ship12Test, TheSideOfASlashFollowsTheEnemysSector) {
  struct Case {
    engine::Vector3 enemy;
    float angle;
    int sector;
  } const cases[] = {{{3, 0, 0}, 0, 0},     {{0, 3, 0}, 90, 1},   {{-3, 3, 0}, 135, 1},
                     {{-3, -3, 0}, 225, 2}, {{3, -3, 0}, 315, 3}, {{0, 0, 0}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(Player_Attack_12::AngleTo({0, 0, 0}, c.enemy), c.angle, 1e-3);
    EXPECT_EQ(Player_Attack_12::GetZoneAttackIndex({0, 0, 0}, c.enemy, 4), c.sector);
  }
}

TEST_F(Ship12Test, ABladeFollowsEachSlashAFifthOfASecondLaterCuttingByRank) {
  struct Case {
    int rank, cuts;
  } const cases[] = {{2, 3}, {3, 5}, {4, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_12& weapon = Ship12(c.rank);
    auto& enemy = Enemy({3, 0.2f});  // to the right: a right-hand slash
    weapon.StartAttack(false);
    run.Frames(1);
    EXPECT_TRUE(BladesOut().empty());
    Seconds(0.2f);
    std::vector<Bullet_Wind*> blades = BladesOut();
    ASSERT_EQ(blades.size(), 1u);
    EXPECT_EQ(blades[0]->targetMaxCount, c.cuts);
    EXPECT_FLOAT_EQ(blades[0]->transform().localScale().x, -1);  // mirrored for the right side
    // Clears the stage for the next rank: with weapon and enemy off and a second gone by, no old
    // blade is left to upset the empty check or the count of one.
    weapon.gameObject().SetActive(false);
    enemy.gameObject().SetActive(false);
    Seconds(1);
  }
}

TEST_F(Ship12Test, SlashesComeFasterWithTheLevelAndNoneWithoutATarget) {
  Player_Attack_12& weapon = Ship12();
  weapon.StartAttack(false);
  run.Frames(1);
  // The timer moves on though there is no enemy to slash at; the tolerance leaves room for one
  // frame of 1/60 s.
  EXPECT_NEAR(weapon.timeToAttackNormal - Now(), 0.5f, 0.02f);
  Seconds(1);
  EXPECT_TRUE(BladesOut().empty());  // nothing on the screen
  ingame->SetLevel(10);
  // Makes the next slash due at once so that the new interval shows: ten levels take 0.1 s off the
  // 0.5.
  weapon.timeToAttackNormal = 0;
  run.Frames(1);
  EXPECT_NEAR(weapon.timeToAttackNormal - Now(), 0.4f, 0.02f);
}

TEST_F(Ship12Test, BoltsLockOneEnemyAFrameAndWeakenAQuarterFromBoltToBolt) {
  Player_Attack_12& weapon = Ship12();
  auto& a = Enemy({0, 2});
  auto& b = Enemy({2, 0});
  auto& c = Enemy({-2, -2});
  auto& fixedEnemy = Enemy({0, -2}, 1e6f, 30015);
  weapon.StartAttack(false);
  run.Frames(1);
  EXPECT_EQ(weapon.listEnemies.size(), 1u);
  run.Frames(2);
  ASSERT_EQ(weapon.listEnemies.size(), 3u);
  // Lets all three locked bolts strike. Four frames are about 0.07 s, so no blade, due 0.2 s after
  // its slash, has added a hit that would spoil the last entries read below.
  run.Frames(1);
  const float wing = weapon.GetWingCannonDamage();
  // The last strike of each: bolt 0 on the first locked, then 0.75 and 0.5625.
  for (auto [enemy, share] : {std::pair{&a, 1.f}, {&b, 0.75f}, {&c, 0.5625f}}) {
    const float last = enemy->hits.back();
    EXPECT_TRUE(std::abs(last - share * wing) < 1e-2f || std::abs(last - 2 * share * wing) < 1e-2f) << last;
  }
  EXPECT_TRUE(fixedEnemy.hits.empty());
}

TEST_F(Ship12Test, AShieldBeforeTheFirstBoltsTargetTakesAFifthAndStopsEveryBolt) {
  Player_Attack_12& weapon = Ship12();
  auto& behind = Enemy({0, 3});
  auto& shield = Enemy({0, 1.5f});
  shield.gameObject().SetTag("Shield");
  auto& other = Enemy({3, 0});
  weapon.StartAttack(false);
  run.Frames(4);
  // A bolt may strike this enemy before the shield comes into play, so the count is taken now and
  // must not grow in the next five frames.
  const std::size_t otherHits = other.hits.size();
  run.Frames(5);
  EXPECT_TRUE(behind.hits.empty());
  EXPECT_EQ(other.hits.size(), otherHits);  // no bolt strikes past the shield's frame
  ASSERT_FALSE(shield.hits.empty());
  const float wing = weapon.GetWingCannonDamage();
  EXPECT_TRUE(std::abs(shield.hits.back() - 0.2f * wing) < 1e-2f || std::abs(shield.hits.back() - 0.4f * wing) < 1e-2f);
}

TEST_F(Ship12Test, TheSuperAuraHitsEveryEnemyWithinSixTenTimesASecond) {
  Player_Attack_12& weapon = Ship12();
  weapon.allLightningScript.clear();  // the aura alone
  auto& near = Enemy({0, 5.5f});
  auto& far = Enemy({0, 7});
  weapon.StartAttack(false);
  weapon.timeToAttackNormal = 1e9f;  // no slashes
  weapon.SuperPowerUp();
  // One hit per 0.1 s makes ten; one either way allows for where the frames fall.
  Seconds(1);
  EXPECT_NEAR(static_cast<float>(near.hits.size()), 10, 1);
  EXPECT_TRUE(far.hits.empty());
  const float pulse = weapon.GetWingCannonMaxPowerDamage();
  EXPECT_NEAR(pulse, 0.56f * weapon.GetWingCannonDamage(), 1e-3f);
  for (float hit : near.hits) EXPECT_TRUE(std::abs(hit - pulse) < 1e-2f || std::abs(hit - 2 * pulse) < 1e-2f) << hit;
}

TEST_F(Ship12Test, TheMainCannonSendsTwoBladesOutAfterAStartThatArmsIt) {
  // A count of 2 for ability 4 yields three moves, one more than the count.
  abilities = [](int ability) { return ability == 4 ? 2 : 0; };
  Player_Attack_12& weapon = Ship12();
  weapon.maincannonActived = true;
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_TRUE(BladesOut().empty());
  weapon.StartAttack(true);
  // Three moves 0.2 s apart, two blades each; a blade leaves the screen in about 0.4 s.
  for (int move = 0; move < 4; ++move) {
    SCOPED_TRACE(move);
    // Twelve frames are 0.2 s, the gap between moves, so each pass meets one new pair and the
    // fourth meets none.
    run.Frames(move == 0 ? 2 : 12);
    int fresh = 0;
    for (Bullet_Wind* blade : BladesOut()) {
      EXPECT_EQ(blade->targetMaxCount, 99);
      // The remainder folds 350 to -10, so the blades of both sides compare as 10.
      EXPECT_NEAR(std::abs(std::remainder(blade->transform().eulerAngles().z, 360.f)), 10, 1e-3);
      // New blades are told by height: at 45 units a second two frames lift one about 1.5, while
      // the pair before it is some 9 units further up.
      fresh += blade->transform().position().y < 3;
    }
    EXPECT_EQ(fresh, move < 3 ? 2 : 0);
  }
}

TEST_F(Ship12Test, OnlyTouchAbilitiesStopIt) {
  Player_Attack_12& weapon = Ship12();
  weapon.StartAttack(false);
  weapon.SkillOn(false);
  EXPECT_FALSE(weapon.stopAttack);
  weapon.SkillOn(true);
  EXPECT_TRUE(weapon.stopAttack);
  EXPECT_TRUE(ingame->IsBusy);
  weapon.SkillOff(true);
  EXPECT_FALSE(weapon.stopAttack);
}

}  // namespace
