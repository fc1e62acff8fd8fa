/*
 * Checks Boss 22's clip order, its guns' angles, counts, damage and stops, and its delayed defeat
 * in a simulated fight. The gun tests act 0.1 s into the warning, when the boss fires nothing
 * itself, and call the director's public gun methods in place of clip events.
 */
#include "game/bosses_late/boss22/Boss22_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using late_boss_testing::Fight;

class Boss22Test : public ::testing::Test, protected Fight {
 protected:
  // Sorting makes the comparison independent of the order in which the bullets are listed, and
  // rounding removes float noise.
  std::vector<float> ActiveAngles(int id) {
    std::vector<float> angles;
    for (engine::GameObject* bullet : Active(id)) angles.push_back(std::round(bullet->transform().eulerAngles().z));
    std::sort(angles.begin(), angles.end());
    return angles;
  }
};

TEST_F(Boss22Test, AfterAppearTheFourAttackClipsPlayInTurn) {
  Bring<Boss22_Director>(22);
  Seconds(0.1f);
  EXPECT_FALSE(Hittable());  // off from before the warning
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  Seconds(10.5f);
  ASSERT_GE(states.size(), 6u);
  // Comparing the first six states covers the wrap from "Attack4" to "Attack1"; states recorded
  // after them don't matter.
  EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 6),
            (std::vector<std::string>{"Appear", "Attack1", "Attack2", "Attack3", "Attack4", "Attack1"}));
}

TEST_F(Boss22Test, TheBigGunFansOver120DegreesAndTheMainGunStopsAfterFourBursts) {
  Boss22_Director& boss = Bring<Boss22_Director>(22);
  Seconds(0.1f);
  boss.BigGunShoot();
  // The muzzle faces 180, so offsets of -60, -20, 20 and 60 give these angles. No time has passed,
  // so just the first fan is out.
  EXPECT_EQ(ActiveAngles(boss.bltBigGunBullet), (std::vector<float>{120, 160, 200, 240}));
  boss.BigGunStop();
  boss.MainGunShoot();  // never told to stop
  Seconds(3);
  // Four bursts of four make 16. The last burst leaves at 1.35 s and the bullets live 15 s, so
  // after 3 s all of them still fly and a fifth burst would show.
  EXPECT_EQ(ActiveAngles(boss.bltMainGunSmallBullet).size(), 16u);
}

TEST_F(Boss22Test, ItsPartsDeathExplodesAtOnceBurstsTheDropsAfter2sAndReportsTheDefeatAfter4s) {
  Boss22_Director& boss = Bring<Boss22_Director>(22);
  ASSERT_TRUE(BreakPart());
  EXPECT_FALSE(Hittable());
  EXPECT_FALSE(boss.offWhenDie->activeSelf());
  // The two event counts are read before the helper starts running, so they serve as its
  // baselines.
  ExpectTheDelayedDefeat(boss, Heard(EventID::OnEnemyDie), Heard(EventID::BusrtItems));
  // Unlike Boss 18, this boss must be defeated without a "Die" state.
  EXPECT_TRUE(std::find(states.begin(), states.end(), "Die") == states.end());
}

TEST_F(Boss22Test, TheRainFallsFromAboveTheFieldWithTheBigGunsDamageAndTheHandShotFollowsItsMuzzle) {
  // A fixed seed makes the drops' random x positions repeat, so the wait below for a drop to hit
  // the ship has the same outcome on each run.
  engine::Random::Global().Seed(22);
  Boss22_Director& boss = Bring<Boss22_Director>(22);
  Seconds(0.1f);  // the warning: the boss fires nothing of its own yet
  // Values this far apart show which field the rain reads: the hit below must match 1000, though
  // the bullet id is the circle gun's.
  boss.damageBigGunBullet = 1000;
  boss.damageCircleGunBullet = 1;
  boss.GunCircleShoot();
  const std::vector<engine::GameObject*> first = Active(boss.bltCircleGunBullet);
  ASSERT_EQ(first.size(), 1u);
  const engine::Vector3 at = first.front()->transform().position();
  EXPECT_EQ(at.y, 12);
  EXPECT_EQ(at.z, 5);
  EXPECT_LE(std::abs(at.x), 5.4f);
  const BulletInfo drop = Flying(boss.bltCircleGunBullet).front();
  EXPECT_EQ(drop.startAngle, -180);
  EXPECT_EQ(drop.startSpeed, 18);
  EXPECT_EQ(drop.startLifetime, 5);
  // Three drops 0.06 s apart, then 0.15 s more: three rounds in about a second.
  EXPECT_EQ(FiredDuring(boss.bltCircleGunBullet, 1.f) + 1, 9);
  ASSERT_TRUE(Until([this] { return !shipHits->hits.empty(); }, 2));
  // The ship receives the nominal damage after GetDamagePowered has scaled it, so the expectation
  // goes through the same function.
  EXPECT_FLOAT_EQ(shipHits->hits.front(), Enemy_Get_Datas::GetDamagePowered(1000));
  boss.GunCircleStop();
  EXPECT_EQ(FiredDuring(boss.bltCircleGunBullet, 0.5f), 0);

  boss.HandShoot();
  ASSERT_EQ(Flying(boss.bltHand).size(), 1u);
  EXPECT_FLOAT_EQ(Flying(boss.bltHand).front().startAngle, boss.pointHand->eulerAngles().z);
  EXPECT_EQ(Flying(boss.bltHand).front().startSpeed, 18);
  // Exact equality also proves that the hand shot isn't shifted in z, as the bullets of a volley
  // are.
  EXPECT_EQ(Active(boss.bltHand).front()->transform().position(), boss.pointHand->position());
}

}  // namespace
