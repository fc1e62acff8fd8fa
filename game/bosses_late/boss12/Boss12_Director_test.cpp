/*
 * Plays whole fights of Boss 12 and Boss 13 and checks what comes out of them: the order of
 * states, where the children stand, how much part three heals and when shots fly or land. The
 * fixture gets its running fight from the shared late-boss harness, whose recorded states list is
 * what the pattern test reads. Some tests let the phases run by themselves, while others switch on
 * a part or raise a clip event directly. Waits are in seconds of the fight, so the expected
 * numbers hang on the timings in the director.
 */
#include "game/bosses_late/boss12/Boss12_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bosses_late/boss12/Boss12_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/IHealth.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

class Boss12Test : public ::testing::Test, protected Fight {
 protected:
  // The states entered from the first `from` on, `count` of them.
  std::vector<std::string> StatesFrom(const std::string& from, std::size_t count) {
    // Counts from the first time the state was entered. A state never entered gives an empty list,
    // which then fails the comparison with the expected one.
    const auto first = std::find(states.begin(), states.end(), from);
    if (first == states.end()) return {};
    const std::size_t left = static_cast<std::size_t>(states.end() - first);
    // Cut to what was recorded, so a fight that got too short a time yields a shorter list and a
    // plain mismatch, not a read past the end.
    return {first, first + static_cast<std::ptrdiff_t>(std::min(count, left))};
  }
  // Works on its own copy, so the recorded list keeps the real attack names.
  static std::vector<std::string> Masked(std::vector<std::string> seen) {
    // Which attack a draw gave does not matter here.
    for (std::string& s : seen)
      if (s == "Attack1" || s == "Attack2" || s == "Attack3") s = "AttackN";
    return seen;
  }
};

// The length of each list also decides how many recorded states are compared.
struct Pattern {
  int number;
  std::vector<std::string> phase1;  // from "Appear"
  std::vector<std::string> phase2;  // from "Mix2"
};

class Boss12PatternTest : public Boss12Test, public ::testing::WithParamInterface<Pattern> {};

TEST_P(Boss12PatternTest, EachBossKeepsItsOwnCountsOfAttacksAndIdles) {
  const Pattern& pattern = GetParam();
  Bring<Boss12_Director>(pattern.number);
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  // Long enough for every phase 1 state in the lists to be entered; slower clips or longer lists
  // need more.
  Seconds(12);
  EXPECT_EQ(Masked(StatesFrom("Appear", pattern.phase1.size())), pattern.phase1);

  // One blow big enough to end phase 1, so the next wait for a hittable boss ends in phase 2.
  ASSERT_TRUE(Hit(1e9f));
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  Seconds(16);
  EXPECT_EQ(StatesFrom("Mix2", pattern.phase2.size()), pattern.phase2);
}

// The lists follow from the director's Timings. Boss 12 has one idle after the rockets and then
// {1, 1, 2} after the repeats of Attack4, hence the double Idle2 before its last entry. Boss 13
// has three idles first and then two each time, and one attack between the Idle1 clips where Boss
// 12 has two.
INSTANTIATE_TEST_SUITE_P(
    Bosses, Boss12PatternTest,
    ::testing::Values(Pattern{12,
                              {"Appear", "Idle1", "AttackN", "AttackN", "Idle1", "AttackN", "AttackN", "Idle1"},
                              {"Mix2", "Idle2", "Attack4", "Idle2", "Attack4", "Idle2", "Attack4", "Idle2", "Idle2",
                               "Attack4"}},
                      Pattern{13,
                              {"Appear", "Idle1", "AttackN", "Idle1", "AttackN", "Idle1"},
                              {"Mix2", "Idle2", "Idle2", "Idle2", "Attack4", "Idle2", "Idle2", "Attack4"}}),
    [](const auto& info) { return "Boss" + std::to_string(info.param.number); });

TEST_F(Boss12Test, TheRocketsRaiseOneChildOfEachKindPerPairAndThePairsSwapStations) {
  Boss12_Director& boss = Bring<Boss12_Director>(12);
  ASSERT_TRUE(BreakPart());
  ASSERT_TRUE(Until([&] { return boss.countChilds == 4; }));
  // Pairs go by index parity: 0 and 2 are near and far, 1 and 3 are far and near, so either pair
  // holds one of each kind.
  const int kinds[] = {Boss12_Director::kChildNearId, Boss12_Director::kChildFarId, Boss12_Director::kChildFarId,
                       Boss12_Director::kChildNearId};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(boss.allChilds[i]) << i;
    EXPECT_EQ(boss.allChilds[i]->GetComponent<ObjectPool>()->id, kinds[i]) << i;
    EXPECT_LT(Vector3::Distance(boss.allChilds[i]->transform().position(), boss.pointTargets[i]->position()), 1e-3f);
  }
  // After the odd pair's bout the even pair takes the attacking stations 1 and 3.
  Seconds(6);
  // The tolerance fits only a finished move, so the six seconds have to end after the first swap
  // and before the next one.
  EXPECT_LT(Vector3::Distance(boss.allChilds[0]->transform().position(), boss.pointTargets[1]->position()), 1e-3f);
  EXPECT_LT(Vector3::Distance(boss.allChilds[2]->transform().position(), boss.pointTargets[3]->position()), 1e-3f);
  EXPECT_LT(Vector3::Distance(boss.allChilds[1]->transform().position(), boss.pointTargets[0]->position()), 1e-3f);
  EXPECT_LT(Vector3::Distance(boss.allChilds[3]->transform().position(), boss.pointTargets[2]->position()), 1e-3f);
}

TEST_F(Boss12Test, PartThreeHealsOnlyBelow80PercentAndOnlyOnceATenthOfASecond) {
  Boss12_Director& boss = Bring<Boss12_Director>(12);
  Seconds(0.1f);
  // Part three is switched on directly, without playing the two phases before it.
  boss.allHpParents[2]->SetActive(true);
  IHealth& part = *boss.allHpParents[2]->GetComponent<IHealth>();
  const float start = part.GetStartHealth();
  Damager blow(start * 0.5f);
  boss.allHpParents[2]->GetComponent<IDamageable>()->TakeDamage(blow, false);
  const float hurt = part.GetCurrentHealth();
  // Guards the premise: at 80 percent or more there would be no healing to measure.
  ASSERT_LT(hurt, 0.8f * start);
  boss.IsBossHealHp();
  boss.IsBossHealHp();  // the same moment: no second step
  EXPECT_FLOAT_EQ(part.GetCurrentHealth(), hurt + 6000);
  Seconds(1.05f);
  // Sixty calls over one second allow about ten steps of 6000, which has to be enough to climb
  // from the hurt level to the mark.
  for (int frame = 0; frame < 60; ++frame) {
    boss.IsBossHealHp();
    Seconds(1.f / 60);
  }
  EXPECT_GE(part.GetCurrentHealth(), 0.8f * start);  // healed up to the mark and no further step
  // The last step starts below the mark, so the overshoot stays under one step of 6000.
  EXPECT_LT(part.GetCurrentHealth(), 0.8f * start + 6000);
}

TEST_F(Boss12Test, TheBeamMarkerTrailsTheShipAndBurstsAQuarterSecondAfterTheFireEvent) {
  Boss12_Director& boss = Bring<Boss12_Director>(12);
  Seconds(0.1f);
  boss.StartBeamMarker(0);
  ASSERT_TRUE(boss.shootObj);
  // The director lets go of shootObj on the fire event, so the marker is kept here to check later
  // that it was switched off.
  engine::GameObject* marker = boss.shootObj.get();
  Seconds(1);
  EXPECT_LT(Vector3::Distance(marker->transform().position(), GP_Datas::Instance().player->position()), 0.5f);
  boss.Attack12Shoot();
  EXPECT_FALSE(boss.shootObj);
  // 0.2 s is still inside the 0.25 s delay, and the further 0.1 s passes it, so the one hit has to
  // fall between the two checks.
  Seconds(0.2f);
  EXPECT_TRUE(shipHits->hits.empty());
  Seconds(0.1f);
  ASSERT_EQ(shipHits->hits.size(), 1u);
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(Boss12Test, TheAimedShotAndTheTripleStreamFlyAtTheShipAndTheStreamRestartsOnASecondStart) {
  Boss12_Director& boss = Bring<Boss12_Director>(12);
  Seconds(0.1f);  // the warning: nothing of its own flies yet
  GP_Datas::Instance().player->SetPosition({3, -6, 0});
  const Vector3 muzzle = boss.pointAttack6->position();
  // Start angles lie 90 degrees below aim angles: a ship straight under the muzzle has an aim
  // angle of -90 and a start angle of -180.
  const float atShip = Boss12_Director::AimAngle(muzzle, {3, -6, 0}) - 90;

  boss.animEvents->OnCallAttack6Event();
  ASSERT_EQ(Flying(boss.bltIdAttack6).size(), 1u);
  EXPECT_NEAR(Flying(boss.bltIdAttack6).front().startAngle, atShip, 1e-3f);
  EXPECT_EQ(Flying(boss.bltIdAttack6).front().startSpeed, 16);
  EXPECT_NEAR(Active(boss.bltIdAttack6).front()->transform().position().z, muzzle.z - 0.5f, 1e-4f);

  struct Bullet {
    int id;
    float offset;
  };
  boss.animEvents->OnCallAttack9StartEvent();
  // One volley is a bullet at the ship and one 30 degrees to either side, each with its own id, so
  // a count per id is a count of volleys.
  for (const Bullet b :
       {Bullet{boss.bltIdAttack9[0], 0}, Bullet{boss.bltIdAttack9[1], -30}, Bullet{boss.bltIdAttack9[2], 30}}) {
    ASSERT_EQ(Flying(b.id).size(), 1u) << b.id;
    EXPECT_NEAR(Flying(b.id).front().startAngle, atShip + b.offset, 1e-3f) << b.id;
    EXPECT_EQ(Flying(b.id).front().startSpeed, 12) << b.id;
  }
  boss.animEvents->OnCallAttack9StartEvent();  // restarts: one stream, not two
  // The volley fired by the restart itself comes before the count; those at 0.2, 0.4, 0.6 and 0.8
  // s make four. A first stream still running would add its own.
  EXPECT_EQ(FiredDuring(boss.bltIdAttack9[0], 0.9f), 4) << "a volley every 0.2 s";
  boss.animEvents->OnCallAttack9EndEvent();
  EXPECT_EQ(FiredDuring(boss.bltIdAttack9[0], 0.5f), 0);
}

TEST_F(Boss12Test, AimAnglesRunFromPlusXAndTurnNegativeBelowThePoint) {
  struct Case {
    Vector3 from, ship;
    float angle;
  };
  // Covers the edges too: straight left is 180, a ship on the very point gives 0, and (-5, -5)
  // away gives -135.
  const Case cases[] = {{{0, 0, 0}, {1, 0, 0}, 0},    {{0, 0, 0}, {0, 1, 0}, 90}, {{0, 0, 0}, {0, -1, 0}, -90},
                        {{0, 0, 0}, {-1, 0, 0}, 180}, {{1, 1, 0}, {1, 1, 0}, 0},  {{0, 5, 0}, {-5, 0, 0}, -135}};
  for (const Case& c : cases) EXPECT_NEAR(Boss12_Director::AimAngle(c.from, c.ship), c.angle, 1e-3f);
}

}  // namespace
