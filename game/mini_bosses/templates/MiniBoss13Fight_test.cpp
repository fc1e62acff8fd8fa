/*
 * Times mini-boss 13's late entry, its fans and sprays, and its two sorts of boomerang. OnItsPath
 * ends at the path's start, from which the attack times are counted. The wave's boomerangs are
 * tracked in the director's list, go back to the pool at their path's end and vanish with the
 * mini-boss, while the random ones live on without it. LaunchedDuring collects the launch data of
 * bullets, so that angles and speeds can be checked one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb13/MB13_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss13Fight : public mini_boss_testing::Fight {
 protected:
  MB13_Director& BringOut() {
    director = &Bring<MB13_Director>(13, {0, 9});
    return *director;
  }
  // Brought out and on its path (the aim goes off with the warning and on at the path's start).
  MB13_Director& OnItsPath() {
    BringOut();
    // The part comes out at about 10 + 3.5 + 2 = 15.5 s, well inside the 30 s allowed. It is
    // waited for before the aim, which could still be on from before the warning.
    for (int frame = 0; frame < 60 * 30 && !director->parentHealth->activeSelf(); ++frame) Seconds(1.f / 60);
    for (int frame = 0; frame < 60 * 5 && !director->lookatPlayer->enabled(); ++frame) Seconds(1.f / 60);
    EXPECT_TRUE(director->lookatPlayer->enabled());
    return *director;
  }
  bool HitBoxOn() const { return director->allColliders.front()->enabled(); }

  MB13_Director* director = nullptr;
};

TEST_F(MiniBoss13Fight, ItsHitBoxesStayOffThroughAWarningTenSecondsLateAndComeOnWithItsPart) {
  MB13_Director& boss = BringOut();
  Seconds(9.9f);
  EXPECT_EQ(Out(90005), 0) << "the warning waits 10 s";
  EXPECT_FALSE(HitBoxOn());
  Seconds(0.3f);
  EXPECT_EQ(Out(90005), 1);
  // This brings the clock to 10.2 + 5.1 = 15.3 s, just short of the 15.5 s at which the clip ends.
  Seconds(3.2f + 1.9f);  // the warning's 3.5 s and most of "Appear"
  EXPECT_FALSE(HitBoxOn());
  EXPECT_FALSE(boss.parentHealth->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(HitBoxOn());
  EXPECT_TRUE(boss.parentHealth->activeSelf());
  Seconds(0.5f);  // 30 units a second onto the path's start
  for (const auto& gun : boss.allGunAttacks) EXPECT_TRUE(gun->activeSelf());
}

TEST_F(MiniBoss13Fight, FansComeFirstThenABoomerangWaveEachCarriedOnceAlongItsPath) {
  MB13_Director& boss = OnItsPath();
  Seconds(0.5f);
  EXPECT_GT(Out(80206), 0) << "fans first";
  EXPECT_EQ(Out(90063), 0);
  Seconds(1);  // three passes of two muzzles, then the spray
  EXPECT_GT(Out(80205), 0) << "a spray after the step";
  Seconds(3 + 1 + 0.1f);  // the 3 s rest, then the wave's 1 s
  // What comes before the rest takes about 1.2 s, so the first boomerang leaves near 1.2 + 3 + 1 =
  // 5.2 s; the clock is at 5.6 s.
  ASSERT_EQ(Out(90063), 1);
  EXPECT_EQ(boss.listBoomerangObjects.size(), 1u);
  Seconds(4);  // 2 s apart
  // The list drops a boomerang when its flight ends, so it keeps matching the number out.
  EXPECT_EQ(Out(90063), static_cast<int>(boss.listBoomerangObjects.size()));
  EXPECT_GE(boss.listBoomerangObjects.size(), 2u);
  Seconds(8);  // every flight has reached its path's end
  EXPECT_EQ(Out(90063), 0) << "back in the pool at the end of its path";
  EXPECT_TRUE(boss.listBoomerangObjects.empty());
}

TEST_F(MiniBoss13Fight, FansSpreadFrom150To200AndTheSprayDrawsAroundItsSlots) {
  MB13_Director& boss = OnItsPath();
  const int muzzles = static_cast<int>(boss.pointAttack1.size());
  const std::vector<BulletInfo> fans = LaunchedDuring(boss.bltAttack1, 1.1f);
  // With two muzzles the three passes make 3 * 2 * 6 = 36 bullets; the six launched before the
  // recording began leave 30.
  ASSERT_EQ(static_cast<int>(fans.size()) + 6, 3 * muzzles * 6) << "three passes; the first fan left with the arrival";
  for (const BulletInfo& bullet : fans) {
    // An angle of 170 gives step 2 and passes; 175 would give 2.5 and fail.
    const float step = (bullet.startAngle - 150) / 10;
    EXPECT_TRUE(step >= 0 && step <= 5 && step == std::round(step)) << bullet.startAngle;
    EXPECT_EQ(bullet.startSpeed, 10);
  }
  std::vector<BulletInfo> spray = LaunchedDuring(boss.bltAttack2, 3);
  ASSERT_EQ(spray.size(), 5u * 6u * boss.pointAttack2.size()) << "five passes of six from each muzzle";
  for (const BulletInfo& bullet : LaunchedDuring(boss.bltAttack2, 40)) spray.push_back(bullet);  // more steps
  EXPECT_GE(spray.size(), 90u);
  // They start at the opposite ends, so the first bullet replaces both.
  float low = 360, high = 0;
  for (const BulletInfo& bullet : spray) {
    EXPECT_EQ(bullet.startAngle, std::round(bullet.startAngle));
    EXPECT_TRUE(bullet.startAngle >= 82 && bullet.startAngle <= 249) << bullet.startAngle;
    EXPECT_TRUE(bullet.startSpeed == 3 || bullet.startSpeed == 4 || bullet.startSpeed == 5) << bullet.startSpeed;
    low = std::min(low, bullet.startAngle);
    high = std::max(high, bullet.startAngle);
  }
  // Over at least 90 bullets the draws have to come within 6 degrees of both limits: 82 + 6 = 88
  // and 249 - 6 = 243.
  EXPECT_LE(low, 88);
  EXPECT_GE(high, 243);
}

TEST_F(MiniBoss13Fight, RandomBoomerangsComeInLineWithTheShipAndOutliveTheMiniBoss) {
  GP_Datas::Instance().player->SetPosition({2, -6, 0});
  MB13_Director& boss = OnItsPath();
  Seconds(11.9f);
  EXPECT_EQ(Out(90064) + Out(90065), 0) << "12 s before the first";
  Seconds(0.2f);
  ASSERT_GT(Out(90064) + Out(90065), 0);
  // Either kind may be absent, since the assert asks for one of the two; an empty list skips its
  // loop.
  for (engine::GameObject* falling : Active(90064)) {
    EXPECT_FLOAT_EQ(falling->transform().position().x, 2);
    EXPECT_NEAR(falling->transform().position().y, 11.5f, 0.5f);
  }
  for (engine::GameObject* running : Active(90065)) EXPECT_FLOAT_EQ(running->transform().position().y, -6);

  const int random = Out(90064) + Out(90065);
  Break(*boss.parentHealth);
  const std::size_t before = heard.size();
  EXPECT_EQ(Out(90064) + Out(90065), random) << "the random ones are not the director's";
  for (const auto& gun : boss.allGunAttacks) EXPECT_FALSE(gun->activeSelf());
  Seconds(2.3f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
}

TEST_F(MiniBoss13Fight, ADeathTakesTheWavesBoomerangsAway) {
  MB13_Director& boss = OnItsPath();
  // At 7.7 s the launches near 5.2 and 7.2 s have happened, and the next is due near 9.2 s.
  Seconds(1.2f + 3 + 1 + 2.5f);  // two boomerangs of the wave out
  ASSERT_GE(Out(90063), 1);
  Break(*boss.parentHealth);
  EXPECT_EQ(Out(90063), 0);
  EXPECT_TRUE(boss.listBoomerangObjects.empty());
}

TEST_F(MiniBoss13Fight, AWaveLeavesFromItsLaunchPointsAtTheirScaleAndOnlyFromThoseThatExist) {
  MB13_Director& boss = OnItsPath();
  ASSERT_EQ(boss.allPathBoomerang.size(), 3u);
  boss.pointAttack1Fast.front()->SetLocalScale({2, 2, 2});
  // The launch points alternate: paths 0 and 2 use point 0, and path 1 uses point 1, which is now
  // gone.
  boss.pointAttack1Fast = {boss.pointAttack1Fast.front()};  // the second launch point is missing
  Seconds(1.2f + 3 + 1 + 0.1f);
  const std::vector<engine::GameObject*> first = Active(90063);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(first.front()->transform().lossyScale().x, 2);
  // It has no parent, so the scale of 2 was taken over from the launch point and not inherited.
  EXPECT_EQ(first.front()->transform().parent(), nullptr);
  int launches = 1;
  for (std::size_t before = boss.listBoomerangObjects.size(), frame = 0; frame < 60 * 5; ++frame) {
    Seconds(1.f / 60);
    if (boss.listBoomerangObjects.size() > before) ++launches;
    // Updated on every frame, also when the list shrinks, so that a flight's end does not hide a
    // later launch.
    before = boss.listBoomerangObjects.size();
  }
  EXPECT_EQ(launches, 2) << "the second path had no launch point; the third leaves from the first";
}

}  // namespace
