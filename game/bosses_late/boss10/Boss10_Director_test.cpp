/*
 * Plays the boss in a simulated fight and checks its clip order, charge, streams and bullets.
 * Bring puts the boss in, Seconds and Until let time pass, and BreakPart takes the fight on to the
 * next phase. Clip order is read from the recorded states, and shots from the bullets in flight.
 * Attacks are started either by the clips themselves or by a direct call to an event or a director
 * method.
 */
#include "game/bosses_late/boss10/Boss10_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/bosses_late/boss10/Boss10_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using late_boss_testing::Fight;

class Boss10Test : public ::testing::Test, protected Fight {
 protected:
  // The clips after the phase's opening clip `opening`, over `seconds` more.
  std::vector<std::string> AttacksAfter(const std::string& opening, float seconds) {
    Seconds(seconds);
    // Searches from the back for the latest opening clip. base() of a reverse iterator points one
    // past the element found, so the opening itself is left out. If it was not played at all, the
    // whole list comes back.
    const auto at = std::find(states.rbegin(), states.rend(), opening);
    return {at.base(), states.end()};
  }
  int ActiveWithId(int id) {
    // Objects waiting in the pool are inactive and add 0.
    int active = 0;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      active += pooled->id == id && pooled->gameObject().activeInHierarchy();
    return active;
  }
};

TEST_F(Boss10Test, PhaseOneOpensWithAttack2Or3ThenMixesOnceOrTwiceAroundAttack1) {
  Bring<Boss10_Director>(10);
  std::vector<std::string> clips = AttacksAfter("Appear", 30);
  ASSERT_GE(clips.size(), 9u);
  // Nine clips make one whole round, from one opening draw to the next; the draws at 0 and 8 are
  // random, so only the seven between are compared exactly.
  clips.resize(9);
  for (std::size_t i : {0u, 8u}) EXPECT_TRUE(clips[i] == "Attack2" || clips[i] == "Attack3") << clips[i];
  const std::vector<std::string> between(clips.begin() + 1, clips.end() - 1);
  EXPECT_EQ(between, (std::vector<std::string>{"Mix1", "Attack1", "Mix1", "Mix1", "Attack1", "Mix1", "Mix1"}));
}

TEST_F(Boss10Test, LaterPhasesDrawFromTheirListsAndPhaseThreeChargesThirdInItsRound) {
  Bring<Boss10_Director>(10);
  ASSERT_TRUE(BreakPart());
  const std::set<std::string> phaseTwo = {"Attack4", "Attack5", "Attack6", "Attack7"};
  // The draws are random, so the test asks only that each clip is on the list, not that all four
  // turn up.
  const std::vector<std::string> drawn = AttacksAfter("Transform2", 14);
  EXPECT_GE(drawn.size(), 5u);
  for (const std::string& clip : drawn) EXPECT_TRUE(phaseTwo.count(clip)) << clip;

  ASSERT_TRUE(BreakPart());
  std::vector<std::string> clips = AttacksAfter("Transform3", 16);
  ASSERT_GE(clips.size(), 5u);
  // The fifth clip shows that the round starts again at "Attack8".
  clips.resize(5);
  EXPECT_EQ(clips, (std::vector<std::string>{"Attack8", "Attack9", "Attack11.1", "Attack10", "Attack8"}));
}

TEST_F(Boss10Test, PhaseThreeGoesOnPastTheChargeWhenNothingIsThereToCharge) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  // With no part to move, AttackPlayer must still play its clip and call back, or the phase would
  // wait for ever at its third step.
  boss.moveObject.reset();
  ASSERT_TRUE(BreakPart());
  ASSERT_TRUE(BreakPart());
  std::vector<std::string> clips = AttacksAfter("Transform3", 16);
  ASSERT_GE(clips.size(), 4u);
  clips.resize(4);
  EXPECT_EQ(clips, (std::vector<std::string>{"Attack8", "Attack9", "Attack11.1", "Attack10"}));
}

TEST_F(Boss10Test, TheChargeGoesToTheShipsSideAndItsSpeedGrowsByOneUpTo25) {
  struct Case {
    float shipX;
    // The cases sit on and just past both bounds, to pin down that 1 and -1 belong to the middle
    // lane.
    float targetX;
  } const cases[] = {{1, 0}, {1.01f, 3.5f}, {-1, 0}, {-1.01f, -3.5f}, {4, 3.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Boss10_Director::ChargeTarget(c.shipX), (engine::Vector3{c.targetX, -6, 0})) << c.shipX;
  }
  EXPECT_EQ(Boss10_Director::NextChargeSpeed(0), 1);
  // 25 is not above the limit, so it still gains one; 26 is, and drops back.
  EXPECT_EQ(Boss10_Director::NextChargeSpeed(25), 26);
  EXPECT_EQ(Boss10_Director::NextChargeSpeed(26), 25);
}

TEST_F(Boss10Test, StreamsRunFromTheirStartEventToTheirStopOrTheNextPartDeath) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  // Called directly, so no clip has to reach its start event first, and no stop event is sent: the
  // part's death must end the stream.
  boss.StartAttack8();
  Seconds(0.5f);
  const int flying = ActiveWithId(boss.bltIdAttack8);
  // Shots at 0, 0.12, 0.24, 0.36 and 0.48 s would make 20; asking for 16 leaves room for one shot
  // fewer.
  EXPECT_GE(flying, 16);  // 4 a shot every 0.12 s
  ASSERT_TRUE(BreakPart());
  const int atDeath = ActiveWithId(boss.bltIdAttack8);
  Seconds(0.5f);
  EXPECT_LE(ActiveWithId(boss.bltIdAttack8), atDeath);  // what flies flies on; nothing new
  EXPECT_GT(ActiveWithId(boss.bltIdAttack8), 0);
}

TEST_F(Boss10Test, BulletsHurtTheShipByTheirNominalDamageScaledAtTheHit) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  Seconds(0.1f);
  boss.knifeLeft->SetPosition({0, -4, 7});
  boss.KnifeAttack(*boss.knifeLeft);  // straight at the ship below
  boss.dmgBltIdAttackKnife = 1000;    // the hit reads the damage when it lands
  ASSERT_TRUE(Until([this] { return !shipHits->hits.empty(); }, 3));
  // The result for the old 350 would mean that the damage was fixed when the shot was fired.
  EXPECT_FLOAT_EQ(shipHits->hits.front(), Enemy_Get_Datas::GetDamagePowered(1000));
}

TEST_F(Boss10Test, TheHandAttacksFireTheirCountsAnglesAndSpeeds) {
  Boss10_Director& boss = Bring<Boss10_Director>(10);
  Seconds(0.1f);  // the bridge is filled; the warning fires nothing
  auto sortedAngles = [this](int id) {
    std::vector<float> angles;
    for (const BulletInfo& shot : Flying(id)) angles.push_back(shot.startAngle);
    std::sort(angles.begin(), angles.end());
    return angles;
  };
  auto speeds = [this](int id, float low, float high) {
    for (const BulletInfo& shot : Flying(id)) {
      EXPECT_GE(shot.startSpeed, low) << id;
      EXPECT_LE(shot.startSpeed, high) << id;
    }
  };

  boss.animEvents->AttackHandLeft();  // six at -150 + 5k, k from -10 to 10
  ASSERT_EQ(Flying(boss.bltIdAttack23).size(), 6u);
  for (float angle : sortedAngles(boss.bltIdAttack23)) {
    // Ten steps of 5 degrees are the furthest a shot may stray from the base.
    EXPECT_LE(std::abs(angle + 150), 50) << angle;
    EXPECT_EQ(std::remainder(angle, 5.f), 0) << angle;
  }
  speeds(boss.bltIdAttack23, 14, 20);

  boss.animEvents->AttackHand1Right();  // one big shot down, two rounds of four 0.2 s apart
  EXPECT_EQ(sortedAngles(boss.bltIdAttack1TwoHandBig), (std::vector<float>{180}));
  speeds(boss.bltIdAttack1TwoHandBig, 10, 10);
  EXPECT_EQ(sortedAngles(boss.bltIdAttack1TwoHandSmall), (std::vector<float>{156, 172, 188, 204}));
  speeds(boss.bltIdAttack1TwoHandSmall, 8, 8);
  // The first round left with the event itself, so only the second falls within this window.
  EXPECT_EQ(FiredDuring(boss.bltIdAttack1TwoHandSmall, 0.6f), 4);

  boss.animEvents->KnifeRight();
  ASSERT_EQ(Flying(boss.bltIdAttackKnife).size(), 1u);
  EXPECT_FLOAT_EQ(Flying(boss.bltIdAttackKnife).front().startAngle, boss.knifeRight->eulerAngles().z);
  speeds(boss.bltIdAttackKnife, 8, 8);

  // Three bullet circles 0.5 s apart, each one ring of 16 (the ring shares the small bullet).
  const std::size_t before = Flying(boss.bltIdAttack1TwoHandSmall).size();
  boss.animEvents->AttackCircle();
  // Barrel burst bullets with the same id may still be in flight, so they are taken off the count.
  const int atOnce = static_cast<int>(Flying(boss.bltIdAttack1TwoHandSmall).size() - before);
  // The rings come at 0, 0.5 and 1 s. This window takes in the second, and atOnce covers whatever
  // was fired during the call: 2 x 16 = 32.
  EXPECT_EQ(atOnce + FiredDuring(boss.bltIdAttack1TwoHandSmall, 0.9f), 32);
  // Only the third ring falls in this window.
  EXPECT_EQ(FiredDuring(boss.bltIdAttack1TwoHandSmall, 0.6f), 16);
}

}  // namespace
