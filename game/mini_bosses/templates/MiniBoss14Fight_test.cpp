/*
 * Checks mini-boss 14 and the two pods that circle beside it. OnItsPath brings the mini-boss to
 * its path's start, from which the attack times count, while the pods need a little longer to
 * reach loops of their own. Bullets are judged by their launch data or, for bursts, by the angles
 * of the objects that appear. The last test shows that pods are controlled apart from their guns:
 * one can stop moving while its gun stays on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb14/MB14_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss14Fight : public mini_boss_testing::Fight {
 protected:
  MB14_Director& BringOut() {
    director = &Bring<MB14_Director>(14, {0, 9});
    return *director;
  }
  // Brought out and on its path (the aim goes off with the warning and on at the path's start).
  MB14_Director& OnItsPath() {
    BringOut();
    for (int frame = 0; frame < 60 * 30 && !director->parentHealth->activeSelf(); ++frame) Seconds(1.f / 60);
    for (int frame = 0; frame < 60 * 5 && !director->lookatPlayer->enabled(); ++frame) Seconds(1.f / 60);
    EXPECT_TRUE(director->lookatPlayer->enabled());
    return *director;
  }
  engine::Transform& Pod(int i) const { return *director->allChilds[static_cast<std::size_t>(i)]; }
  // Asks whether the gun component is enabled, which is separate from its pod being active.
  bool GunOn(int i) const { return director->allChildGunAttacks[static_cast<std::size_t>(i)]->enabled(); }

  MB14_Director* director = nullptr;
};

TEST_F(MiniBoss14Fight, ThePodsHideThroughTheWarningAndTheirGunsStartOnTheirPaths) {
  MB14_Director& boss = BringOut();
  Seconds(3.4f);
  EXPECT_FALSE(Pod(0).gameObject().activeSelf());
  EXPECT_FALSE(boss.allColliders.front()->enabled());
  OnItsPath();
  EXPECT_TRUE(boss.allColliders.front()->enabled());
  ASSERT_TRUE(Pod(0).gameObject().activeSelf());
  EXPECT_FALSE(GunOn(0)) << "its gun waits for its path";
  Seconds(3);  // 3 units a second onto its path's start
  EXPECT_TRUE(GunOn(0) && GunOn(1));
  const Vector3 at = Pod(0).position();
  Seconds(1);
  // 2 units along its loop of radius 1: a chord of 2 sin 1.
  EXPECT_NEAR(Vector3::Distance(Pod(0).position(), at), 2 * std::sin(1.f), 0.1f) << "2 units a second round its loop";
}

TEST_F(MiniBoss14Fight, ExplodingBulletsAndFansASecondOnThenFastShotsInThePause) {
  OnItsPath();
  Seconds(0.9f);
  EXPECT_EQ(Out(80206) + Out(80208), 0) << "1 s after the path's start";
  Seconds(0.2f);
  EXPECT_GT(Out(80206), 0);
  EXPECT_GT(Out(80208), 0);
  Seconds(1.2f + 1.7f);  // three passes of two muzzles, then most of the 2 s
  // The passes run from 1 s to about 2.2 s, so the fast shots are due near 4.2 s; the clock is at
  // 4.0 s here and at 4.5 s for the next check.
  EXPECT_EQ(Out(80207), 0);
  Seconds(0.5f);
  EXPECT_GT(Out(80207), 0) << "fast shots 2 s into the pause";
}

TEST_F(MiniBoss14Fight, FanVolleysAlternateTheirBaseAndExplodingBulletsFlyFast) {
  OnItsPath();
  Seconds(0.95f);
  // The recording runs from 0.95 to 2.05 s, around the volleys at about 1.0, 1.2, 1.4, 1.6 and 1.8
  // s.
  const std::vector<BulletInfo> fans = LaunchedDuring(director->bltAttack3, 1.1f);
  std::vector<float> angles;
  for (const BulletInfo& bullet : fans) {
    angles.push_back(bullet.startAngle);
    EXPECT_FLOAT_EQ(bullet.startSpeed, 6.8f);
  }
  std::sort(angles.begin(), angles.end());
  // Turned by 180, base -27.5 gives 152.5 to 202.5 and base -32.5 gives 147.5 to 197.5. Three
  // volleys have the first base and two the second, 30 angles together.
  std::vector<float> expected;
  for (int volley = 0; volley < 5; ++volley)
    for (int i = 0; i < 6; ++i) expected.push_back((volley % 2 == 0 ? 152.5f : 147.5f) + 10.f * static_cast<float>(i));
  std::sort(expected.begin(), expected.end());
  // Halves are exact in a float, so plain equality works here; with both lists sorted, the order
  // of launch does not matter.
  EXPECT_EQ(angles, expected) << "five volleys 0.2 s apart, from base -27.5 and -32.5 in turn";

  const std::vector<engine::GameObject*> exploding = Active(director->bltAttack1);  // the passes overlap the fans
  ASSERT_FALSE(exploding.empty());
  for (const engine::GameObject* object : exploding) {
    const BulletInfo& bullet = object->GetComponent<Bullet_Object>()->bulletInfo;
    EXPECT_EQ(bullet.startSpeed, 16);
    EXPECT_TRUE(bullet.startLifetime >= 0.8f && bullet.startLifetime <= 0.9f) << bullet.startLifetime;
  }
}

TEST_F(MiniBoss14Fight, AnExplodingBulletBurstsIntoSixWhereverItEnds) {
  // The second place, at y 20, is far above the field: unlike mini-boss 11's shells, these burst
  // off screen as well.
  for (const Vector3 at : {Vector3{0, 0, 5}, Vector3{0, 20, 5}}) {
    MB14_Director& boss = OnItsPath();
    boss.StopAllRoutines();
    // Bullets from before, such as those of the first pass, may still be out under the same id, so
    // they are set aside.
    const std::vector<engine::GameObject*> flying = Active(80209);
    boss.OnBullet1Destroyed(nullptr, at);
    std::vector<float> angles;
    for (engine::GameObject* bullet : Active(80209))
      if (std::find(flying.begin(), flying.end(), bullet) == flying.end())
        angles.push_back(std::fmod(bullet->transform().eulerAngles().z + 370, 360.f) - 10);
    ASSERT_EQ(angles.size(), 6u) << at.y;
    std::sort(angles.begin(), angles.end());
    // The fold puts the angles between -10 and 350, so a burst starting at -5, read as 355, keeps
    // it as the lowest: (355 + 370) mod 360 = 5, and 5 - 10 = -5.
    EXPECT_GE(angles.front(), -10.01f);
    EXPECT_LE(angles.front(), 9.01f);
    for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 60, 0.01f);
  }
}

TEST_F(MiniBoss14Fight, APodSwitchedOffStopsForGoodAndTheDeathLeavesThePodsWhereTheyAre) {
  MB14_Director& boss = OnItsPath();
  Seconds(4);
  Pod(1).gameObject().SetActive(false);
  Seconds(0.1f);
  // Being off for 0.1 s is enough to end the pod's circling; switching it on again does not
  // restart it.
  Pod(1).gameObject().SetActive(true);
  const Vector3 parked = Pod(1).localPosition();  // it rides on with the mini-boss
  Seconds(1);
  EXPECT_EQ(Pod(1).localPosition(), parked) << "it stopped circling for good";

  Break(*boss.parentHealth);
  // Pod 0 is the one to watch, as it was still circling until the death.
  const Vector3 died = Pod(0).position();
  Seconds(1);
  EXPECT_EQ(Pod(0).position(), died);
  EXPECT_TRUE(GunOn(0)) << "the death leaves its gun on";
}

}  // namespace
