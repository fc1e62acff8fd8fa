/*
 * Plays mini-boss 15 in the shared Fight harness and checks its attack clock, its spray's bullets
 * and its death. Each test starts with OnItsPath(), which sets `director` and makes the moment the
 * aim comes on time zero. The Seconds() calls after it add up, so changing one shifts each later
 * check in that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb15/MB15_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

class MiniBoss15Fight : public mini_boss_testing::Fight {
 protected:
  // Brought out and on its path (the aim goes off with the warning and on at the path's start).
  MB15_Director& OnItsPath() {
    director = &Bring<MB15_Director>(15, {0, 9});
    // The caps of 30 s and 5 s let a boss that never gets there fail the check below instead of
    // hanging the test. The health object is awaited first, because before the warning the aim may
    // still be on.
    for (int frame = 0; frame < 60 * 30 && !director->parentHealth->activeSelf(); ++frame) Seconds(1.f / 60);
    for (int frame = 0; frame < 60 * 5 && !director->lookatPlayer->enabled(); ++frame) Seconds(1.f / 60);
    EXPECT_TRUE(director->lookatPlayer->enabled());
    return *director;
  }
  bool LasersOn() const {
    // False means at least one laser is off, not that both are. `director` must be set before this
    // is called.
    for (const auto& laser : director->laserGuns)
      if (!laser->activeSelf()) return false;
    return true;
  }
  std::string State() const { return director->animatorParent->GetCurrentAnimatorStateInfo(0).name; }

  MB15_Director* director = nullptr;
};

TEST_F(MiniBoss15Fight, HandGunsTwiceThenSixSecondsOfLasersAndMixedGunsInTheSecondSprayPause) {
  OnItsPath();
  Seconds(2.9f);
  EXPECT_EQ(Out(80212) + Out(80213), 0) << "the hand guns wait 3 s";
  Seconds(0.3f);
  EXPECT_GT(Out(80212), 0) << "the rapid stream";
  EXPECT_GT(Out(80213), 0) << "the heavy shots";
  // 2.9 + 0.3 + 10.6 = 13.8 s, just short of the 3 + 5 + 5 + 1 = 14 s at which the lasers start.
  Seconds(13.8f - 3.2f);
  EXPECT_FALSE(LasersOn()) << "3 s and two 5 s gun turns, then 1 s to turn back";
  Seconds(0.4f);  // 14.2 s
  EXPECT_TRUE(LasersOn());
  EXPECT_EQ(State(), "Attack");
  // The spray runs 6 s and rests 4 s, so its second pause opens at 10 + 6 = 16 s and the second
  // group may fire from 18 s.
  Seconds(3.5f);  // 17.7 s: the mixed guns' second group waits 1 s + 1 s into the pause at 16 s
  EXPECT_EQ(Out(80217) + Out(80218), 0);
  Seconds(0.5f);
  EXPECT_GT(Out(80217), 0);
  EXPECT_GT(Out(80218), 0);
  Seconds(2);  // 20.2 s
  EXPECT_FALSE(LasersOn()) << "6 s of lasers";
}

TEST_F(MiniBoss15Fight, ItsSprayLeavesInWholeDegreesFrom120To239AtSpeedsFrom28To6) {
  OnItsPath();
  const std::vector<BulletInfo> spray = LaunchedDuring(director->bltAttack1, 6);
  // 6 / 0.035 is about 171 bullets, so 100 leaves slack.
  EXPECT_GE(spray.size(), 100u) << "one every 0.035 s for 6 s";
  float low = 360, high = 0;
  for (const BulletInfo& bullet : spray) {
    EXPECT_EQ(bullet.startAngle, std::round(bullet.startAngle));
    EXPECT_TRUE(bullet.startAngle >= 120 && bullet.startAngle <= 239) << bullet.startAngle;
    EXPECT_TRUE(bullet.startSpeed >= 2.8f && bullet.startSpeed <= 6) << bullet.startSpeed;
    EXPECT_EQ(bullet.startLifetime, 8);
    low = std::min(low, bullet.startAngle);
    high = std::max(high, bullet.startAngle);
  }
  // The spray must come within 10 degrees of both its limits, not just stay between them.
  EXPECT_LE(low, 130);
  EXPECT_GE(high, 229);
  EXPECT_TRUE(LaunchedDuring(director->bltAttack1, 3.9f).empty()) << "a 4 s pause";
}

TEST_F(MiniBoss15Fight, ADeathDuringTheLasersLeavesThemOnThroughTheEnd) {
  MB15_Director& boss = OnItsPath();
  Seconds(15);
  ASSERT_TRUE(LasersOn());
  Break(*boss.parentHealth);
  // Marked after the break, so events sent during the break itself are not in the list compared
  // below.
  const std::size_t before = heard.size();
  Seconds(2);
  EXPECT_TRUE(LasersOn());
  Seconds(0.3f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
}

}  // namespace
