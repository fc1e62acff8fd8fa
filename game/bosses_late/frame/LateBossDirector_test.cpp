#include "game/bosses_late/frame/LateBossDirector.h"

#include <gtest/gtest.h>

#include "game/bosses_late/boss10/Boss10_AnimationEvents.h"
#include "game/bosses_late/boss10/Boss10_Director.h"
#include "game/bosses_late/templates/LateBossFight_test.h"

namespace {

using late_boss_testing::Fight;

class LateBossDirectorTest : public ::testing::Test, protected Fight {};

TEST_F(LateBossDirectorTest, TheWarningComesFirstAndTheBossIsHittableOnlyAfterItsAppearClip) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  Seconds(0.1f);
  EXPECT_FALSE(boss.allHpParents[0]->activeSelf());
  EXPECT_TRUE(states.empty());  // the warning runs: no clip yet
  Seconds(3.4f);
  EXPECT_TRUE(states.empty());
  Seconds(0.2f);
  ASSERT_EQ(states, (std::vector<std::string>{"Appear"}));
  EXPECT_FALSE(Hittable());
  Seconds(2.1f);
  EXPECT_TRUE(Hittable());
  EXPECT_TRUE(boss.allHpParents[0]->activeSelf());
  EXPECT_EQ(TargetPart(), boss.allHpParents[0].get());
}

TEST_F(LateBossDirectorTest, EachPartDeathStopsTheAttacksAndOpensTheNextPhaseBehindItsTransformation) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  ASSERT_TRUE(BreakPart());
  EXPECT_FALSE(Hittable());  // off until the transformation has played
  EXPECT_FALSE(boss.allHpParents[0]->activeSelf());
  EXPECT_TRUE(boss.allHpParents[1]->activeSelf());
  EXPECT_EQ(TargetPart(), boss.allHpParents[1].get());
  EXPECT_EQ(boss.countTurn, 1);
  EXPECT_EQ(boss.countGunCanHit, 2);
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Transform2");
  Seconds(1.8f);
  EXPECT_FALSE(Hittable());
  Seconds(0.3f);
  EXPECT_TRUE(Hittable());

  ASSERT_TRUE(BreakPart());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Transform3");
  EXPECT_EQ(TargetPart(), boss.allHpParents[2].get());
}

TEST_F(LateBossDirectorTest, TheLastPartDeathPlaysDieAndTheBossIsDefeatedOnceThoughTwoWaysLeadThere) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(BreakPart()) << part;
  EXPECT_FALSE(Hittable());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Die");
  // The parts are enemies of their own and have told their deaths; the boss's comes on top.
  const int deaths = Heard(EventID::OnEnemyDie), bursts = Heard(EventID::BusrtItems);
  // The clip's die event at 1.8 s and the call 2 s after "Die" both ask for the defeat.
  Seconds(2.5f);
  EXPECT_TRUE(boss.defeated());
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
  EXPECT_EQ(Heard(EventID::BusrtItems), bursts + 1);
  boss.Defeat();
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
  EXPECT_TRUE(boss.gameObject().activeSelf());  // a defeated late boss is not pooled
  EXPECT_FALSE(boss.gameObject().transform().Find("Body")->gameObject().activeSelf());
}

TEST_F(LateBossDirectorTest, RoutinesWithoutAHandlePlayOutAfterTheLastPartDeath) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  for (int part = 0; part < 2; ++part) ASSERT_TRUE(BreakPart()) << part;
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  boss.AttackCircle();  // three rings of 16, 0.5 s apart
  ASSERT_TRUE(Hit(1e9f));
  EXPECT_GE(FiredDuring(boss.bltIdAttack1TwoHandSmall, 1.2f), 32) << "the last two rings still come";
}

TEST_F(LateBossDirectorTest, AClipThatNeverEndsHoldsItsRoutineOnlyUntilTheHandshakeGivesUp) {
  struct Case {
    const char* name;
    bool withAnimator;
    float givesUpBefore;  // the clip entered and its length + 1 s, or 10 s when no state is entered
  };
  for (const Case c : {Case{"entered", true, 2 + 1.2f}, Case{"no state", false, 10.2f}}) {
    SCOPED_TRACE(c.name);
    Fight fight;
    Boss10_Director& boss = fight.Bring<Boss10_Director>(10);
    fight.Seconds(0.1f);  // after Appear has filled the bridge
    boss.animEvents->onAnimationEndedEvent = nullptr;
    if (!c.withAnimator) boss.animatorParent = nullptr;
    fight.Seconds(3.5f);  // the warning, then "Appear" is asked for
    fight.Seconds(c.givesUpBefore - 0.5f);
    EXPECT_FALSE(fight.Hittable());
    fight.Seconds(0.5f);
    EXPECT_TRUE(fight.Hittable());
  }
}

}  // namespace
