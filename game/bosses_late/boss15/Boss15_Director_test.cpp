/*
 * Plays the boss in a simulated fight and checks what can be seen from outside: clip order,
 * bullets fired, levels posted and objects active in the pools. The fixture brings the boss and a
 * ship, and the tests either let time pass until a clip or state comes up or call an attack
 * directly. Many checks count what is fired or active within short time windows, so their numbers
 * depend on the gaps and pauses set in the boss's code.
 */
#include "game/bosses_late/boss15/Boss15_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/bosses_late/boss15/Boss15_AnimationEvents.h"
#include "game/bosses_late/boss15/MultiLaserPoint.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/combat/trajectories/Bullet_Sine.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/stage_content/pooled/PooledPickups.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

// The power-ups are in the pools the fight's pooling manager reads when it starts.
struct WithPickups {
  WithPickups() { RegisterPickupTemplates(); }
};

// Bases are constructed in the order written, so WithPickups must stay before Fight; the other way
// round the power-up templates would be registered too late.
class Boss15Test : public ::testing::Test, protected WithPickups, protected Fight {
 protected:
  // Static ship state is reset first so that one test's level does not carry over into the next.
  // The listener records each level the drain posts, in order.
  Boss15Test() {
    Player_Ingame::ResetStaticVariables();
    ship = &GP_Datas::Instance().player->gameObject().AddComponent<Player_Ingame>();
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::OnPlayerUpdateLevel, Observer::EventCallback<int>([this](int level) { levels.push_back(level); }));
  }

  // Waits out the boss's arrival. Tests that go on to kill a part need this, as Hit has to land.
  Boss15_Director& BringHittable() {
    Boss15_Director& boss = Bring<Boss15_Director>(15);
    EXPECT_TRUE(Until([this] { return Hittable(); }, 12));
    return boss;
  }
  bool Saw(const char* state) { return std::find(states.begin(), states.end(), state) != states.end(); }
  // Counts slots, not walls' lines: one joined pair counts as 2, so 12 means all six pairs.
  static int Joined(const Boss15_Director& boss) {
    return static_cast<int>(std::count_if(boss.listPoints.begin(), boss.listPoints.end(),
                                          [](const auto& slot) { return slot.isConnected; }));
  }

  Player_Ingame* ship = nullptr;
  std::vector<int> levels;  // posted by the drain
};

TEST_F(Boss15Test, PhaseOneFiresRocketsOnlyThroughAttack1AndDrawsItsOtherClipsFrom3To5) {
  Boss15_Director& boss = BringHittable();
  ASSERT_TRUE(Until([&] { return states.size() >= 9; }, 40));
  // Eight clips are two full cycles of four. "Idle" does not show up among them because it first
  // comes after the third cycle.
  const std::vector<std::string> seen(states.begin() + 1, states.begin() + 9);  // after "Appear"
  for (int cycle = 0; cycle < 2; ++cycle) {
    const auto* step = &seen[static_cast<std::size_t>(cycle) * 4];
    EXPECT_EQ(step[0], "Attack1");
    EXPECT_EQ(step[2], "Attack2");
    for (const std::string& drawn : {step[1], step[3]})
      EXPECT_TRUE(drawn == "Attack3" || drawn == "Attack4" || drawn == "Attack5") << drawn;
  }
  // A drawn clip always stands between "Attack2" and the next "Attack1", so this window should
  // stay free of rockets.
  ASSERT_TRUE(Until([&] { return states.back() == "Attack2"; }, 20));
  EXPECT_EQ(FiredDuring(boss.idBulletRocket, 2), 0);
  ASSERT_TRUE(Until([&] { return states.back() == "Attack1"; }, 20));
  // Bursts of three, 0.3 s apart (the first left with the clip), every 1.7 s.
  EXPECT_EQ(FiredDuring(boss.idBulletRocket, 0.65f), 2);
  // Traced from the clip's start: the first window, up to 0.65 s, holds the shots at 0.3 and 0.6.
  // This one runs to 1.55 s and holds none, and the last, to 1.85 s, catches the next burst's
  // first rocket at 1.7.
  EXPECT_EQ(FiredDuring(boss.idBulletRocket, 0.9f), 0);
  EXPECT_EQ(FiredDuring(boss.idBulletRocket, 0.3f), 1);
}

TEST_F(Boss15Test, TheFirstPhaseTwoCycleEndsWithTheDrainWhichTakesEveryLevelAndTheLanternGivesTheFirstOnesBack) {
  ship->SetLevel(3);  // the level the boss meets
  Boss15_Director& boss = BringHittable();
  EXPECT_EQ(boss.lv, 3);
  // Arrival level and drained level differ on purpose, 3 against 5, so the test can tell which of
  // them the lantern gives back.
  ship->SetLevel(5);
  ASSERT_TRUE(Hit(1e9f));
  // Drops phase 1's clips, so the record compared below starts with "Transform2".
  states.clear();
  ASSERT_TRUE(Until([&] { return Saw("Attack11"); }, 60));
  const std::vector<std::string> cycle{"Transform2", "Idle2", "Attack6",  "Attack7", "Idle2",   "Attack9.2",
                                       "Attack8",    "Idle2", "Attack10", "Attack9", "Attack11"};
  EXPECT_EQ(states, cycle);
  EXPECT_EQ(boss.countTurnReset, -1);

  // The clip's event drains one level each 0.2 s; the lantern stands only once all are gone.
  ASSERT_TRUE(Until([&] { return boss.isPowered; }, 3));
  // The first level goes at once and five steps take 1 s in all. At 0.9 s every level is gone but
  // the last wait is still running; at 1.1 s the lantern stands.
  Seconds(0.9f);
  EXPECT_FALSE(boss.lanternHp->activeSelf());
  Seconds(0.2f);
  EXPECT_EQ(levels, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(ship->Level(), 0);
  EXPECT_TRUE(boss.lanternHp->activeSelf());

  // While the lantern stands no further drain comes, however many cycles pass.
  states.clear();
  // Long enough for phase 2 to go on through its clips; seeing "Attack9", the cycle's last step,
  // shows that the point where a drain could come was reached.
  Seconds(25);
  EXPECT_FALSE(Saw("Attack11"));
  EXPECT_TRUE(Saw("Attack9"));

  // Power-ups already in the field are counted first, so only the lantern's own burst is measured.
  const int powerUps = static_cast<int>(Active(Boss15_Director::kPowerUpId).size());
  Damager shot(1e9f);
  // Damages the lantern's own object, not the boss's part, so phase 2 goes on.
  ASSERT_TRUE(Obj_Collider::Damage(&*boss.lanternHp, shot));
  EXPECT_EQ(static_cast<int>(Active(Boss15_Director::kPowerUpId).size()), powerUps + 3);
  EXPECT_FALSE(boss.isPowered);
  EXPECT_EQ(boss.countTurnReset, 0);
}

TEST_F(Boss15Test, ALevelLostDuringTheDrainIsNeverDrainedBelowZero) {
  Boss15_Director& boss = BringHittable();
  ship->SetLevel(3);
  boss.GetPower();
  // The drain's first step has already run inside GetPower, hence the 2 at the head of the
  // expected list. The two steps left still post, each held at 0.
  ship->SetLevel(0);  // the ship died after the first step
  // Three steps last 0.6 s, so the drain is over and the lantern is up by then.
  Seconds(1);
  EXPECT_EQ(levels, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(ship->Level(), 0);
  EXPECT_TRUE(boss.lanternHp->activeSelf());
}

TEST_F(Boss15Test, PhaseTwoEndingWhileTheLanternStandsHidesItAndBurstsThePowerOut) {
  // Set before the boss comes, so `lv` is 2 and two power-ups are expected back.
  ship->SetLevel(2);
  Boss15_Director& boss = BringHittable();
  ASSERT_TRUE(Hit(1e9f));
  // The hit boxes are off during the transformation, so a second hit can count only after this
  // wait.
  ASSERT_TRUE(Until([this] { return Hittable(); }, 5));
  boss.GetPower();
  ASSERT_TRUE(Until([&] { return boss.lanternHp->activeSelf(); }, 2));
  const int powerUps = static_cast<int>(Active(Boss15_Director::kPowerUpId).size());
  // Kills the phase's part and not the lantern, which takes the path through OnPartDie.
  ASSERT_TRUE(Hit(1e9f));
  EXPECT_FALSE(boss.lanternHp->activeSelf());
  EXPECT_EQ(static_cast<int>(Active(Boss15_Director::kPowerUpId).size()), powerUps + 2);
  EXPECT_FALSE(boss.isPowered);
}

TEST_F(Boss15Test, TheHandFansStomachWavesAndRootLaserFansFireTheirAnglesAndRhythms) {
  Boss15_Director& boss = Bring<Boss15_Director>(15);
  Seconds(0.1f);  // the warning: nothing of its own flies yet
  // Angles are rounded and sorted, so neither float error nor the order of the bullets affects the
  // comparison.
  auto angles = [this](int id) {
    std::vector<float> seen;
    for (const BulletInfo& shot : Flying(id)) seen.push_back(std::round(shot.startAngle));
    std::sort(seen.begin(), seen.end());
    return seen;
  };

  // A hand fan: six from 150 to 200 spread 0.1 apart across the muzzle, three fans 0.2 s apart.
  boss.Attack1TwoEvent();
  // Both hands fire the same six angles, so each one is expected twice.
  std::vector<float> expected;
  for (float a : {150.f, 160.f, 170.f, 180.f, 190.f, 200.f}) expected.insert(expected.end(), {a, a});
  EXPECT_EQ(angles(boss.bltHandAttack1), expected);
  for (const BulletInfo& shot : Flying(boss.bltHandAttack1)) EXPECT_EQ(shot.startSpeed, 8);
  // Bullets with negative x are the left hand's. Six bullets 0.1 apart span 0.5, the lowest 0.3
  // left of the muzzle; no time has passed since the event, so they have not moved yet.
  float lowX = 99, highX = -99;
  for (engine::GameObject* bullet : Active(boss.bltHandAttack1))
    if (bullet->transform().position().x < 0) {
      lowX = std::min(lowX, bullet->transform().position().x);
      highX = std::max(highX, bullet->transform().position().x);
    }
  EXPECT_NEAR(highX - lowX, 0.5f, 1e-4f);
  EXPECT_NEAR(boss.handParentPoints[0]->position().x - lowX, 0.3f, 1e-4f);
  // The later fans leave at 0.2 and 0.4 s: two fans of six from two hands make 24, and a fourth
  // fan within the window would break the count.
  EXPECT_EQ(FiredDuring(boss.bltHandAttack1, 0.6f), 24) << "two more fans from each hand";

  // Stomach waves: seven over a quarter circle centred straight down, every other one mirrored.
  boss.StartAttack2();
  EXPECT_EQ(angles(boss.bltAttack2), (std::vector<float>{135, 150, 165, 180, 195, 210, 225}));
  for (engine::GameObject* bullet : Active(boss.bltAttack2))
    EXPECT_EQ(bullet->GetComponent<Bullet_Sine>()->startTime, 0);
  // The second wave comes 0.35 s after the first, within this limit.
  ASSERT_TRUE(Until([&] { return Active(boss.bltAttack2).size() > 7; }, 0.5f));
  int mirrored = 0;
  for (engine::GameObject* bullet : Active(boss.bltAttack2))
    mirrored += bullet->GetComponent<Bullet_Sine>()->startTime != 0;
  // Fourteen bullets are active, and only the second wave's seven have a start time other than 0.
  EXPECT_EQ(mirrored, 7);
  // The waves have no end of their own and would go on firing through the checks below.
  boss.EndAttack2();

  // Root-laser fans: six shots 0.08 s apart, one way or the other.
  struct Fan {
    bool rtol;
    std::vector<float> angles;
  };
  for (const Fan& fan : {Fan{true, {150, 160, 170, 180, 190, 200}}, Fan{false, {160, 170, 180, 190, 200, 210}}}) {
    // Root-laser bullets live for 20 s, so the first fan's would otherwise be counted with the
    // second's.
    for (engine::GameObject* bullet : Active(boss.bltAttack9)) bullet->SetActive(false);
    fan.rtol ? boss.Attack9Event() : boss.Attack92Event();
    // The sixth shot leaves at 0.4 s, so the fan is complete.
    Seconds(0.5f);
    EXPECT_EQ(angles(boss.bltAttack9), fan.angles) << fan.rtol;
    for (const BulletInfo& shot : Flying(boss.bltAttack9)) EXPECT_FLOAT_EQ(shot.startSpeed, 0.8f);
  }
}

TEST_F(Boss15Test, LaserSlotRowsRiseEvenlyFromAboveTheBottomEdgeTo2Point5) {
  Boss15_Director& boss = Bring<Boss15_Director>(15);
  // Lays the slots out again from a fixed bottom edge, so the expected rows do not depend on the
  // screen. The lowest row is -9.6 + 1.5 = -8.1, and five equal steps of 2.12 lead up to 2.5. The
  // count of 12 also shows that the earlier slots are replaced, not added to.
  boss.InitLaserSlots(-9.6f);
  const float rows[] = {-8.1f, -5.98f, -3.86f, -1.74f, 0.38f, 2.5f};
  ASSERT_EQ(boss.listPoints.size(), 12u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(boss.listPosY[static_cast<std::size_t>(k)], rows[k], 5e-3f);
    EXPECT_EQ(boss.listPoints[static_cast<std::size_t>(2 * k)].position.x, -5.4f);
    EXPECT_EQ(boss.listPoints[static_cast<std::size_t>(2 * k + 1)].position.x, 5.4f);
  }
}

TEST_F(Boss15Test, WallsJoinAtMostSixPairsOnlyOnceTheirEffectsArriveHurtTheShipAndFreeTheirSlots) {
  Boss15_Director& boss = BringHittable();
  const Vector3 root{0, -9, 5};
  boss.StartRoutine(boss.IESpawnBulletWall(root));
  boss.StartRoutine(boss.IESpawnBulletWall(root));  // the two walls of one falling bullet
  // Each wall takes three of the six pairs, so the first two use up all of them, and the count
  // stays at twelve effects, one for each laser end.
  boss.StartRoutine(boss.IESpawnBulletWall(root));  // nothing left for a third
  EXPECT_EQ(Active(Boss15_Director::kTravellingLaserId).size(), 12u);
  EXPECT_TRUE(Active(MultiLaserPoint::kPoolId).empty());  // placed, hidden until reached
  // At a speed of 12 the effects cover about 2.4 units in this time, while the slots lie at least
  // 5.4 to either side of the root, so none can have arrived.
  Seconds(0.2f);
  EXPECT_EQ(Joined(boss), 0);
  ASSERT_TRUE(Until([&] { return Joined(boss) == 12; }, 3));
  EXPECT_EQ(Active(MultiLaserPoint::kPoolId).size(), 12u);

  // The ship on a line takes the scaled damage each frame while the line is armed and wide.
  const auto& left = boss.listPoints[0];
  // On a joined left slot `connectIndex` names its right partner, so `a` and `b` are the two ends
  // of one line.
  const Vector3 a = left.position, b = boss.listPoints[static_cast<std::size_t>(left.connectIndex)].position;
  // The middle of the line puts the ship squarely on it.
  GP_Datas::Instance().player->SetPosition((a + b) * 0.5f);
  shipHits->hits.clear();
  Seconds(0.6f);
  // More than ten hits in 0.6 s shows that the line hurts again and again, not once on contact.
  EXPECT_GT(shipHits->hits.size(), 10u);

  ASSERT_TRUE(Until([&] { return Joined(boss) == 0; }, 3));
  EXPECT_TRUE(Active(MultiLaserPoint::kPoolId).empty());
  // Free needs both no laser and no join, so a slot that kept either one would fail here.
  for (const auto& slot : boss.listPoints) EXPECT_TRUE(slot.Free());
}

TEST_F(Boss15Test, TheLastPartsDeathTakesEveryLaserAndTravellingEffectAway) {
  Boss15_Director& boss = BringHittable();
  ASSERT_TRUE(Hit(1e9f));
  ASSERT_TRUE(Until([this] { return Hittable(); }, 5));
  ASSERT_TRUE(Hit(1e9f));
  ASSERT_TRUE(Until([this] { return Hittable(); }, 5));
  // The two walls start half a second apart, so the last part dies while the second wall's effects
  // are still on their way.
  boss.StartRoutine(boss.IESpawnBulletWall({0, -9, 5}));
  Seconds(0.5f);
  boss.StartRoutine(boss.IESpawnBulletWall({0, -9, 5}));
  Seconds(0.1f);
  ASSERT_FALSE(Active(Boss15_Director::kTravellingLaserId).empty());
  // Counted before the final hit, so that only the events of the defeat make the numbers grow.
  const int deaths = Heard(EventID::OnEnemyDie), bursts = Heard(EventID::BusrtItems);
  ASSERT_TRUE(Hit(1e9f));
  // Checked with no time passed since the hit: the clearing belongs to the part's death itself and
  // does not wait for the "Die" clip.
  EXPECT_TRUE(Active(Boss15_Director::kTravellingLaserId).empty());
  EXPECT_TRUE(Active(MultiLaserPoint::kPoolId).empty());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Die");
  Seconds(2);
  EXPECT_TRUE(boss.defeated());
  EXPECT_GT(Heard(EventID::BusrtItems), bursts);
  EXPECT_GT(Heard(EventID::OnEnemyDie), deaths);
}

}  // namespace
