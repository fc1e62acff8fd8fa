/*
 * Runs Boss 18 in a simulated fight and checks which bullets, effects, clip states and events come
 * out. Most tests bring the boss up, let 0.1 s of its warning pass so that it fires nothing by
 * itself, then call a clip callback or attack method directly and count what flies. Immediate
 * results are read before time moves on, later ones by stepping the clock over the attack's waits.
 * Only the phase and defeat tests let damage drive the boss through its parts.
 */
#include "game/bosses_late/boss18/Boss18_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/bosses_late/boss18/Boss18_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

// Inheriting from the fight harness lets the tests use its helpers and its recorded states without
// a prefix. GoogleTest builds a new fixture for each test, so bullets and events from one fight
// don't reach the next.
class Boss18Test : public ::testing::Test, protected Fight {};

TEST_F(Boss18Test, EachPhaseOpensInTheFrameItsPartDiesWithTheFirstClipOfItsList) {
  Boss18_Director& boss = Bring<Boss18_Director>(18);
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  // The size is unsigned, so size() - 2 on a shorter list would wrap round to a huge index; the
  // assert ends the test before that.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2], "Appear");
  EXPECT_EQ(states.back(), "Attack1");
  // Attack1 (3 s) flies one triplet of rockets (its first left with the clip): the next would
  // come 3.4 s on.
  EXPECT_EQ(FiredDuring(boss.idBulletRocket, 2.8f), 2);
  for (const char* first : {"Attack8", "Attack2"}) {
    // The huge damage kills the current part in one blow. Hittable is asked before the clock
    // moves, which proves that the next part opens in that same frame; one frame of 1/60 s then
    // lets the new clip's state be recorded.
    ASSERT_TRUE(Hit(1e9f));
    EXPECT_TRUE(Hittable()) << first;
    Seconds(1.f / 60);
    EXPECT_EQ(states.back(), first);
  }
}

TEST_F(Boss18Test, HandShotsFansShoulderGunsAndBombsFireTheirCountsAnglesAndSpeeds) {
  Boss18_Director& boss = Bring<Boss18_Director>(18);
  Seconds(0.1f);  // the warning: nothing of its own flies yet

  boss.animEvents->onCallAttack1Event();  // the left hand's single shot, straight up
  ASSERT_EQ(Flying(boss.bltHandAttack1).size(), 1u);
  EXPECT_EQ(Flying(boss.bltHandAttack1).front().startAngle, 0);
  EXPECT_EQ(Flying(boss.bltHandAttack1).front().startSpeed, 14);
  const Vector3 shot = Active(boss.bltHandAttack1).front()->transform().position();
  EXPECT_EQ(shot.x, boss.handParentPoints[0]->position().x);
  EXPECT_EQ(shot.z, 5);

  boss.animEvents->onCallAttack3Event();  // both hands' fans, from their muzzles' angles
  // A multiset keeps duplicates, so two muzzles at the same angle need two bullets. Rounding to
  // whole degrees hides the float noise of the angle conversion.
  std::multiset<int> expected, fired;
  for (const auto& hand : boss.handParentPoints)
    for (int c = 0; c < hand->childCount(); ++c)
      expected.insert(static_cast<int>(std::lround(hand->GetChild(c)->eulerAngles().z)));
  for (const BulletInfo& bullet : Flying(boss.bltHandAttack2)) {
    fired.insert(static_cast<int>(std::lround(bullet.startAngle)));
    EXPECT_EQ(bullet.startSpeed, 8);
  }
  EXPECT_EQ(fired, expected);

  // Shoulder guns: three bursts of three volleys, 0.2 s apart and 0.6 s more after each burst.
  int muzzles = 0;
  // Counting the muzzles from the loaded boss keeps the expectations right when groups change. The
  // assert rules out zero muzzles, where the comparisons below would hold with nothing fired.
  for (const auto& group : boss.shoulderGunPoints) muzzles += group->childCount();
  ASSERT_GT(muzzles, 0);
  boss.animEvents->onCallAttackBigBulletEvent();
  // The volley fired inside the callback has to be counted before the clock runs. The burst's
  // volleys come at 0, 0.2 and 0.4 s and the next burst starts at 1.2 s, so a window of 1.1 s
  // holds exactly one burst.
  int shoulder = static_cast<int>(Active(boss.bltShoulderGun).size());
  shoulder += FiredDuring(boss.bltShoulderGun, 1.1f);
  EXPECT_EQ(shoulder, 3 * muzzles) << "one burst in the first 1.2 s";
  // The later bursts start at 1.2 and 2.4 s, and the last volley leaves at 2.8 s. This window
  // reaches 4.1 s, so a fourth burst would show up as a wrong total.
  shoulder += FiredDuring(boss.bltShoulderGun, 3);
  EXPECT_EQ(shoulder, 9 * muzzles);

  // Bombs: three volleys from every bomb point, 0.2 s apart.
  boss.animEvents->onAttackBomb();
  const int points = static_cast<int>(boss.allBombPoints.size());
  EXPECT_EQ(static_cast<int>(Active(boss.bltBombId).size()) + FiredDuring(boss.bltBombId, 1), 3 * points);
  for (const BulletInfo& bomb : Flying(boss.bltBombId)) EXPECT_EQ(bomb.startSpeed, 5);
}

TEST_F(Boss18Test, TheTurretsFastBulletSideFollowsTheHalfOfTheCircleItPointsInto) {
  struct Case {
    float angle;
    float left, centre, right;  // speeds of i = -1, 0, 1
  };
  // 180 sits on the border and goes with 90. 190 and -90, which is 270, lie in the other half,
  // where the fast side swaps. 540 is 180 plus a full turn and must give the same speeds as 180.
  const Case cases[] = {{180, 8, 6, 4}, {190, 4, 6, 8}, {-90, 4, 6, 8}, {90, 8, 6, 4}, {540, 8, 6, 4}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Boss18_Director::TurretSpeed(c.angle, -1), c.left) << c.angle;
    EXPECT_FLOAT_EQ(Boss18_Director::TurretSpeed(c.angle, 0), c.centre) << c.angle;
    EXPECT_FLOAT_EQ(Boss18_Director::TurretSpeed(c.angle, 1), c.right) << c.angle;
  }
}

TEST_F(Boss18Test, BlackHoleRingsCloseInFrom20UnitsInTheirOwn45DegreeSlots) {
  Boss18_Director& boss = Bring<Boss18_Director>(18);
  Seconds(0.1f);
  boss.Attack9StartEvent();
  const std::vector<engine::GameObject*> ring = Active(Boss18_Director::kBlackHoleBulletId);
  ASSERT_EQ(ring.size(), 8u);
  const Vector3 hole = boss.blackHoldPoint->position();
  std::set<int> slots;
  for (engine::GameObject* bullet : ring) {
    const Vector3 at = bullet->transform().position();
    // No time has passed since the start event, so the bullets are still at the distance where
    // they were placed; the tolerance covers rounding alone.
    EXPECT_NEAR(engine::Vector3::Distance(at, hole), 20, 1e-3f);
    // Slot k holds 45 k - 10 to 45 k + 9 degrees.
    const float d = std::atan2(at.y - hole.y, at.x - hole.x) / engine::kDeg2Rad;
    // atan2 gives -180 to 180 degrees. Adding 360 keeps the value positive and adding 10 moves
    // each slot's start onto a multiple of 45. For example -10 becomes 360, wraps to 0 and lands
    // in slot 0, while -55 becomes 315 and lands in slot 7.
    slots.insert(static_cast<int>(std::floor(std::fmod(d + 360 + 10, 360.f) / 45)));
  }
  EXPECT_EQ(slots.size(), 8u);  // one per slot
  boss.Attack9EndEvent();
  // This counts newly fired bullets, so the eight of the first ring may still be flying without
  // failing the check.
  EXPECT_EQ(FiredDuring(Boss18_Director::kBlackHoleBulletId, 1), 0);
}

TEST_F(Boss18Test, TheTargetMarksComeThreeSecondsApartEachOfItsOwnKind) {
  Boss18_Director& boss = Bring<Boss18_Director>(18);
  Seconds(0.1f);
  boss.animEvents->OnTargetPlayer();
  std::set<int> kinds;
  // Each of the four kinds has its own effect id, counted up from kFirstTargetEffect, so the
  // offset of an active id tells the kind.
  for (int mark = 0; mark < 4; ++mark)
    if (!Active(Boss18_Director::kFirstTargetEffect + mark).empty()) kinds.insert(mark);
  EXPECT_EQ(kinds.size(), 1u);
  for (int wait = 0; wait < 2; ++wait) {
    Seconds(3);
    // The set gathers kinds over the whole test. A mark that is still showing from an earlier look
    // adds nothing, and a repeated kind would leave the final size below 3.
    for (int mark = 0; mark < 4; ++mark)
      if (!Active(Boss18_Director::kFirstTargetEffect + mark).empty()) kinds.insert(mark);
  }
  EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(Boss18Test, TheLastPartDeathPlaysDieAndDefeatsTheBossOnce) {
  Boss18_Director& boss = Bring<Boss18_Director>(18);
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(BreakPart()) << part;
  EXPECT_FALSE(Hittable());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Die");
  // The baseline is taken after the last part has broken and "Die" has begun, so the difference of
  // exactly one below belongs to the boss's defeat and not to anything raised earlier.
  const int deaths = Heard(EventID::OnEnemyDie);
  Seconds(2.5f);
  EXPECT_TRUE(boss.defeated());
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
}

}  // namespace
