/*
 * Plays the boss's fight in simulated time and checks what a player would meet: the entry, the
 * streams, eggs, sword fans and phase changes. Each test brings a boss through the shared fight
 * fixture, advances the clock by seconds and then counts active pooled objects or reads positions
 * and clip states. The waits are chosen just before or after a timed step, so changing a duration
 * in the director means changing them too.
 */
#include "game/bosses_late/boss16/Boss16_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/bosses_late/boss16/Boss16_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/combat/bullets/Bullet_Linearly.h"

namespace {

using late_boss_testing::Fight;

class Boss16Test : public ::testing::Test, protected Fight {
 protected:
  int CountActive(int id) { return static_cast<int>(Active(id).size()); }
  // Brings the boss and waits through its entry until it can be hit.
  Boss16_Director& BringHittable() {
    Boss16_Director& boss = Bring<Boss16_Director>(16);
    // Twelve seconds must cover the warning, the flight to the path and the 2 s hold.
    EXPECT_TRUE(Until([this] { return Hittable(); }, 12));
    return boss;
  }
};

TEST_F(Boss16Test, ItWaitsAboveTheFieldFliesToItsPathHolds2sAndOnlyThenCanBeHit) {
  Boss16_Director& boss = Bring<Boss16_Director>(16);
  Seconds(0.1f);
  EXPECT_EQ(boss.transform().position(), Boss16_Director::kStartPosition);
  EXPECT_FALSE(Hittable());
  Seconds(3.5f);  // the warning
  const engine::Vector2 start = boss.path.GetPointAtDistance(0, EndOfPathInstruction::Stop);
  const engine::Vector3 pathStart{start.x, start.y, 6};
  // Distance over the approach speed of 5 gives the flight time, so the test follows the path's
  // start point if it moves.
  const float approach = engine::Vector3::Distance(Boss16_Director::kStartPosition, pathStart) / 5;
  Seconds(approach + 0.1f);
  EXPECT_LT(engine::Vector3::Distance(boss.transform().position(), pathStart), 1e-3f);
  // With the 0.1 s above, about 1.9 s of the 2 s hold have passed; the 0.3 s further down carries
  // the test beyond it.
  Seconds(1.8f);
  EXPECT_FALSE(Hittable());
  EXPECT_LT(engine::Vector3::Distance(boss.transform().position(), pathStart), 1e-3f);  // still holding
  Seconds(0.3f);
  EXPECT_TRUE(Hittable());
  EXPECT_TRUE(boss.allHpParents[0]->activeSelf());
  Seconds(1);
  EXPECT_GT(engine::Vector3::Distance(boss.transform().position(), pathStart), 0.5f);  // on its path
  // Phase 1 holds "Attack1" 12 s by time alone, its clip long over, before "Attack7".
  EXPECT_EQ(states.front(), "Attack1");
  // About 11.7 s into the 12 s hold, counting the time already spent since it began; the next 0.6
  // s brings it to about 12.3 s.
  Seconds(10.5f);
  EXPECT_EQ(states.back(), "Attack1");
  Seconds(0.6f);
  EXPECT_EQ(states.back(), "Attack7");
}

TEST_F(Boss16Test, OneStreamRunsAtATimeAndASoundWaveBurstLeavesTheSlotEmpty) {
  Boss16_Director& boss = BringHittable();  // phase 1 starts on the drop stream
  const int drops = CountActive(boss.idBulletDrop);
  Seconds(1.25f);
  EXPECT_EQ(CountActive(boss.idBulletDrop), drops + 1);  // one every 1.2 s
  // Each drop bullet leaves an explosion where its 1.5-2.5 s flight ends.
  const int blasts = CountActive(boss.idExpl);
  // Longer than the longest flight of 2.5 s, so the bullets in the air at the start have ended.
  Seconds(2.6f);
  EXPECT_GT(CountActive(boss.idExpl), blasts);

  const int waves = CountActive(boss.idBulletSoundWave);
  boss.animEvents->EventSoundWaveStart();
  // The three waves leave at 0, 0.3 and 0.6 s, so one second covers the whole burst.
  Seconds(1);
  EXPECT_EQ(CountActive(boss.idBulletSoundWave), waves + 3);
  const int dropsAfter = CountActive(boss.idBulletDrop);
  Seconds(1.3f);
  // 1.3 s is longer than the drop interval, so a surviving drop stream would have fired again. The
  // count may fall as older bullets expire.
  EXPECT_LE(CountActive(boss.idBulletDrop), dropsAfter);      // the burst replaced the drop stream
  EXPECT_EQ(CountActive(boss.idBulletSoundWave), waves + 3);  // and ended by itself
}

TEST_F(Boss16Test, RandomBulletsFanWholeDegreesAroundThePointAtWholeSpeedsFrom4To7) {
  Boss16_Director& boss = BringHittable();
  boss.SwitchStream(Boss16_Director::Stream::Random);
  Seconds(4);
  const std::vector<engine::GameObject*> fired = Active(boss.idBulletRandom);
  // At one bullet every 0.1 s about 40 are fired; 30 leaves room for frame timing.
  ASSERT_GE(fired.size(), 30u);
  const float point = boss.pointBulletRandom->eulerAngles().z;
  std::set<int> angles;
  std::set<float> speeds;
  for (engine::GameObject* bullet : fired) {
    // Brings the difference into -180 to 180, so a bullet at 5 with the point at 350 counts as 15
    // and not -345.
    const float offset = std::remainder(bullet->transform().eulerAngles().z - point, 360.f);
    EXPECT_NEAR(offset, std::round(offset), 1e-3f);
    angles.insert(static_cast<int>(std::lround(offset)));
    speeds.insert(bullet->GetComponent<Bullet_Linearly>()->rootBltSpd);
  }
  EXPECT_GE(*angles.begin(), -35);
  EXPECT_LE(*angles.rbegin(), 35);
  EXPECT_GT(angles.size(), 10u);
  EXPECT_TRUE(
      std::includes(std::begin({4.f, 5.f, 6.f, 7.f}), std::end({4.f, 5.f, 6.f, 7.f}), speeds.begin(), speeds.end()));
}

TEST_F(Boss16Test, EggsAlternateFromTheSecondKindSinkThenFallOnAfterTheBossIsGone) {
  Boss16_Director& boss = Bring<Boss16_Director>(16);
  Seconds(0.1f);
  struct Drop {
    int countBefore;
    int id;
    int countAfter;
  };
  // The last two rows cross the wrap: 98 gives the second kind, 99 the first, and the count
  // returns to 0.
  const Drop drops[] = {{0, boss.idEgg2, 1}, {1, boss.idEgg1, 2}, {98, boss.idEgg2, 99}, {99, boss.idEgg1, 0}};
  for (const Drop& drop : drops) {
    boss.countEgg = drop.countBefore;
    const int before = CountActive(drop.id);
    boss.DropEgg();
    EXPECT_EQ(CountActive(drop.id), before + 1) << drop.countBefore;
    EXPECT_EQ(boss.countEgg, drop.countAfter);
  }
  engine::GameObject* egg = Active(boss.idEgg1).front();
  const float dropped = boss.pointEgg->position().y;
  // With the boss switched off, the egg can move on only if its routine does not run on the boss.
  boss.gameObject().SetActive(false);
  Seconds(1);
  // The sink takes roughly half of this second and the fall at 1.5 per second the rest; the
  // tolerance absorbs the easing and frame steps.
  EXPECT_NEAR(egg->transform().position().y, dropped - 3.5f - 0.5f * 1.5f, 0.4f);  // sunk, then falling
  Seconds(2);
  EXPECT_LT(egg->transform().position().y, dropped - 3.5f - 2 * 1.5f + 0.4f);
  EXPECT_TRUE(egg->activeSelf());
}

TEST_F(Boss16Test, TheTwoHandsThrowSixSwordsThatFlyOnlyAfterTheirHalfSecond) {
  Boss16_Director& boss = BringHittable();
  boss.animEvents->EventAttack2Hands();
  std::vector<engine::GameObject*> swords = Active(boss.idBltSword);
  ASSERT_EQ(swords.size(), 6u);
  std::vector<engine::Vector3> placed;
  for (engine::GameObject* sword : swords) placed.push_back(sword->transform().position());
  // Still short of the 0.5 s launch delay, so exact equality of positions is expected.
  Seconds(0.4f);
  for (std::size_t i = 0; i < swords.size(); ++i) EXPECT_EQ(swords[i]->transform().position(), placed[i]);
  Seconds(2);
  int flown = 0;
  for (std::size_t i = 0; i < swords.size(); ++i)
    flown += engine::Vector3::Distance(swords[i]->transform().position(), placed[i]) > 1;
  EXPECT_EQ(flown, 6);
}

TEST_F(Boss16Test, PartDeathsOpenTheNextPhaseAtOnceKeepTheStreamAndTheLastHandsTheBossBackToThePool) {
  Boss16_Director& boss = BringHittable();
  Seconds(1);  // the drop stream fired as phase 1 opened; its next bullet is 0.2 s away
  // Far more damage than a part can have, so one hit kills it.
  ASSERT_TRUE(Hit(1e9f));
  EXPECT_TRUE(Hittable());  // no transformation clip: part 1 takes the hits at once
  EXPECT_EQ(TargetPart(), boss.allHpParents[1].get());
  // From 1 s to 1.25 s after the stream began, which spans the bullet due at 1.2 s. A stream
  // restarted by the death would have a different rhythm.
  EXPECT_EQ(FiredDuring(boss.idBulletDrop, 0.25f), 1);  // the stream runs on through the death
  EXPECT_EQ(states.back(), "Attack2");

  ASSERT_TRUE(Hit(1e9f));
  EXPECT_EQ(TargetPart(), boss.allHpParents[2].get());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Attack3");

  ASSERT_TRUE(Hit(1e9f));
  EXPECT_FALSE(Hittable());
  // Taken right after the last hit, as the baseline for the delayed defeat events.
  const int deaths = Heard(EventID::OnEnemyDie), bursts = Heard(EventID::BusrtItems);
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Die");
  EXPECT_EQ(FiredDuring(boss.idBulletDrop, 1.5f), 0);  // the stream stopped with it
  // 1.6 s is the time already spent since the last hit, 0.1 s and then 1.5 s.
  ExpectTheDelayedDefeat(boss, deaths, bursts, 1.6f);
  EXPECT_FALSE(boss.gameObject().activeSelf());  // back in the pool

  // Out of the pool again, it fights afresh.
  Boss16_Director& again = Bring<Boss16_Director>(16);
  // The pool returns the same object, so the checks below show that state from the lost fight was
  // reset.
  EXPECT_EQ(&again, &boss);
  EXPECT_EQ(again.countTurn, 0);
  EXPECT_FALSE(again.defeated());
}

}  // namespace
