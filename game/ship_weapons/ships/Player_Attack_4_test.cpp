/*
 * Plays ship 4's chain of lightning in stepped game time and reads what each target recorded. The
 * fixture builds the weapon with a chosen rank and number of segment lines; a test then places
 * enemies or a shield, starts the attack, lets some seconds pass and compares hits, shown lines or
 * fired shells. Range and shells by rank are checked against small tables, and the Lightning_Ball
 * is also tested by itself, without the weapon.
 */
#include "game/ship_weapons/ships/Player_Attack_4.h"

#include <gtest/gtest.h>

#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/ships/Lightning_Ball.h"
#include "game/ship_weapons/ships/SawAndLightningTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship4Test : public SawAndLightningTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({80011, 88005, 88006}); }

  // `segments` is the number of lines handed to the weapon and so the longest chain it can make:
  // with 3, a fourth enemy within reach stays unhurt.
  Player_Attack_4& Ship4(int rank = 2, int segments = 3) {
    Player_Attack_4& weapon = MakeWeapon<Player_Attack_4>(
        10004, [segments](Player_Attack_4& w) { w.allLightningScript = Lines(w.gameObject(), segments); });
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship4Test, RangeGrowsAThirdOfItsBaseALevelUpToTenAndIsTenInSuperPower) {
  Player_Attack_4& weapon = Ship4();
  EXPECT_FLOAT_EQ(weapon.radiusCheck, Player_Get_Datas::p4_radiusCheck);
  // A fixed base replaces the record's value, so the table below does not change with the balance
  // data.
  weapon.radiusCheck = 5;
  // Each level adds 30 % of the base: level 3 gives 5 + 3 * 1.5 = 9.5. Level 4 would give 11 and
  // is held at 10.
  struct Case {
    int level;
    float range;
  } const cases[] = {{0, 5}, {1, 6.5f}, {2, 8}, {3, 9.5f}, {4, 10}, {10, 10}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.ApplyRange();
    EXPECT_FLOAT_EQ(weapon.checkRange, c.range) << c.level;
  }
  // At level 0 the normal range is 5, so a range of 10 can come from super power alone.
  ingame->SetLevel(0);
  weapon.SuperPowerUp();
  EXPECT_FLOAT_EQ(weapon.checkRange, 10);
}

// The hops are about 1.75 from the nose, then 2.06 and 1.58. The last enemy is just 1.5 from the
// third, nearer than any hop before it, so the segment count and not the distance keeps it out.
TEST_F(Ship4Test, TheChainHopsToTheNearestNewEnemyAndEachHopStrikesAQuarterLess) {
  auto& first = Enemy({0, 2});
  auto& second = Enemy({2, 2.5f});
  auto& third = Enemy({3.5f, 3});
  auto& beyond = Enemy({3.5f, 4.5f});  // no segment is left for a fourth hop
  Player_Attack_4& weapon = Ship4();
  weapon.StartAttack(false);
  Seconds(1);
  const float full = weapon.GetWingCannonDamage();
  // One hit per 0.02 s step makes 50 in a second; the tolerance covers the steps at either end.
  ASSERT_NEAR(static_cast<double>(first.hits.size()), 50, 2);  // every physics step
  EXPECT_FLOAT_EQ(first.hits.back(), full);
  EXPECT_FLOAT_EQ(second.hits.back(), full * 0.75f);
  EXPECT_FLOAT_EQ(third.hits.back(), full * 0.5625f);
  EXPECT_TRUE(beyond.hits.empty());
  EXPECT_EQ(Shown(weapon.allLightningScript), 3);
}

// The shield stands at 1.5, between the nose and the enemy at 3. It takes the hit in the enemy's
// place, and no further segment is drawn in that step.
TEST_F(Ship4Test, AShieldOnTheFirstSegmentTakesAFifthAndEndsTheStep) {
  auto& enemy = Enemy({0, 3});
  auto& shield = Shield({0, 1.5f});
  Player_Attack_4& weapon = Ship4();
  weapon.StartAttack(false);
  Seconds(0.5f);
  EXPECT_TRUE(enemy.hits.empty());
  ASSERT_FALSE(shield.hits.empty());
  EXPECT_FLOAT_EQ(shield.hits.back(), weapon.GetWingCannonDamage() * 0.2f);
  EXPECT_EQ(Shown(weapon.allLightningScript), 1);
}

// The readings fall at 0.1, 0.3 and 0.7 s: the first two lie within one half second and must
// agree, the third lies past the next draw.
TEST_F(Ship4Test, WithoutAnEnemyTheIdleArcTakesANewPointAboveTheShipEveryHalfSecond) {
  Player_Attack_4& weapon = Ship4();
  weapon.StartAttack(false);
  Seconds(0.1f);
  EXPECT_EQ(Shown(weapon.allLightningScript), 1);
  const engine::Vector3 point = weapon.posFake;
  EXPECT_GT(point.y, 0);
  EXPECT_NEAR(point.magnitude(), weapon.checkRange / 1.5f, 1e-3f);
  Seconds(0.2f);
  EXPECT_EQ(weapon.posFake, point);
  Seconds(0.4f);
  EXPECT_NE(weapon.posFake, point);
}

// With true the chain is held for 0.168 s, so it has not struck at 0.1 s but has by 0.3 s.
TEST_F(Ship4Test, TheStartingChainWaitsAfterStartAttackTrueOnly) {
  struct Case {
    bool isStart;
    bool struckAt0_1;
  } const cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    auto& enemy = Enemy({0, 2});
    Player_Attack_4& weapon = Ship4();
    weapon.StartAttack(c.isStart);
    Seconds(0.1f);
    EXPECT_EQ(!enemy.hits.empty(), c.struckAt0_1) << c.isStart;
    Seconds(0.2f);
    EXPECT_FALSE(enemy.hits.empty()) << c.isStart;
    // Both go inactive before the next case; otherwise this weapon could strike the next enemy, or
    // this enemy draw the next chain.
    for (engine::GameObject* used : {&enemy.gameObject(), &weapon.gameObject()}) used->SetActive(false);
  }
}

TEST_F(Ship4Test, MainCannonShellsByRankInVolleysOfAbilityFourPlusOne) {
  // Ability 4 adds shots to a volley: 0, 2 and 1 extra give 1, 3 and 2 shells within the second.
  struct Case {
    int rank, shell, extraShots;
  } const cases[] = {{2, 80011, 0}, {3, 88005, 2}, {6, 88006, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    RecordingBullet::armed.clear();
    abilities = [&c](int ability) { return ability == 4 ? c.extraShots : 0; };
    Player_Attack_4& weapon = Ship4(c.rank);
    weapon.SetPlayerRank(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    Seconds(1);
    EXPECT_EQ(Fired(c.shell), c.extraShots + 1);
    weapon.gameObject().SetActive(false);
  }
}

TEST_F(Ship4Test, ALightningBallStrikesThreeTargetsAnEightiethOfTheMainCannonEachStep) {
  auto& near1 = Enemy({0.5f, 0});
  auto& near2 = Enemy({-0.5f, 0});
  auto& near3 = Enemy({0, 1});
  auto& fourth = Enemy({0, -1.5f});
  auto& ballObject = engine::GameObject::Create("Shell");
  // The object stays inactive while its layer and lines are filled in, so the ball starts work
  // with both in place.
  ballObject.SetActive(false);
  auto& ball = ballObject.AddComponent<Lightning_Ball>();
  ball.targetLayer = kEnemyMask;
  auto& point = engine::GameObject::Create("Point", &ballObject.transform());
  ball.allBallLightning.push_back({point, Lines(point, 3)});
  ballObject.SetActive(true);
  Seconds(0.5f);
  const float bolt = Player_Get_Datas::GetMainCannonDamage(3) / 80;
  // Just the number struck is checked, not which three. Comparing the fourth's hits before and
  // after the death then shows that it is struck from there on.
  int struck = 0;
  for (auto* enemy : {&near1, &near2, &near3, &fourth}) {
    struck += !enemy->hits.empty();
    if (!enemy->hits.empty()) {
      EXPECT_FLOAT_EQ(enemy->hits.back(), bolt);
    }
  }
  EXPECT_EQ(struck, 3);
  const std::size_t before = fourth.hits.size();
  near1.health = 0;  // one dies: the fourth takes its place
  Seconds(0.1f);
  EXPECT_GT(fourth.hits.size(), before);
  EXPECT_EQ(Shown(ball.allBallLightning[0].allLightnings), 3);
}

TEST_F(Ship4Test, TheStepThatEndsSuperPowerStrikesWithTheNormalRange) {
  auto& far = Enemy({0, 8.25f});  // 8 from the nose: inside the super range only
  Player_Attack_4& weapon = Ship4();
  weapon.StartAttack(false);
  weapon.SuperPowerUp();
  Seconds(0.5f);
  ASSERT_FALSE(far.hits.empty());
  EXPECT_FLOAT_EQ(far.hits.back(), weapon.GetWingCannonMaxPowerDamage());
  far.hits.clear();
  // The end time is set just before the present, so the next step finds super power over. If the
  // chain ran ahead of that check, it would strike once more at 8 and leave a hit in the cleared
  // list.
  ingame->timeToResetSuperPowerUp = static_cast<float>(engine::Time::time()) - 0.001f;
  Seconds(0.2f);
  EXPECT_FALSE(ingame->isSupperPower);
  EXPECT_TRUE(far.hits.empty()) << "no strike at the super range once super power is over";
}

}  // namespace
