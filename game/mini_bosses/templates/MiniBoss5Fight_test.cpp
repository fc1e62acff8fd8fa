/*
 * Plays mini-boss 5 through one whole cycle, and in a second run kills it early. EachFrame()
 * gathers what a single look cannot show: how low the boss went, how far it swept and for how many
 * frames its beam burned. The first test then waits for each phase with a time limit and compares
 * those records at the end, so its steps must stay in the order of the cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/boss_weapons/Boss_PlasmaBeam.h"
#include "game/mini_bosses/mb5/MB5_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"
#include "game/ui/effects/Rotate.h"

namespace {

using engine::Vector3;

class MiniBoss5Fight : public mini_boss_testing::Fight {
 protected:
  void EachFrame() override {
    // `director` is null until Bring() has returned, and a boss back in the pool must not add to
    // the records.
    if (!director || !boss->activeSelf()) return;
    const Vector3 at = boss->transform().position();
    lowest = std::min(lowest, at.y);
    // Height 0 is the sweep line. Frames at other heights are left out, so the extremes describe
    // the sweeps alone.
    if (at.y == 0) {
      rightmost = std::max(rightmost, at.x);
      leftmost = std::min(leftmost, at.x);
      const bool moving = at.x != lastX;
      if (moving) sweepingFrames += 1;
      // The first beam stands for both here. A burning frame is also a sweeping one, which makes
      // the two counts comparable.
      if (moving && director->allPlasmaBeams.front()->laserActived) burningFrames += 1;
    }
    // Updated at any height, so the first frame on the sweep line is compared with the frame just
    // before it.
    lastX = at.x;
  }
  // The inner children must be in place with hit box and gun on, the outer ones in place with
  // their shields up. Positions are compared exactly, so a child still on its way does not count.
  bool ChildrenOut() const {
    for (std::size_t i = 0; i < director->class1Childs.size(); ++i)
      if (director->class1Childs[i]->localPosition() != director->class1Points[i]->localPosition() ||
          !director->class1Childs[i]->gameObject().GetComponent<engine::Collider2D>()->enabled() ||
          !director->class1Childs[i]->gameObject().GetComponentInChildren<Gun_Attack>()->enabled())
        return false;
    for (std::size_t i = 0; i < director->class2Childs.size(); ++i)
      if (director->class2Childs[i]->localPosition() != director->class2Points[i]->localPosition() ||
          !director->class2Shields[i]->gameObject().activeSelf())
        return false;
    return true;
  }
  // Both classes must be exactly at the centre with their hit boxes off.
  bool ChildrenIn() const {
    for (const auto* list : {&director->class1Childs, &director->class2Childs})
      for (const auto& child : *list)
        if (child->localPosition() != director->centerPoint->localPosition() ||
            child->gameObject().GetComponent<engine::Collider2D>()->enabled())
          return false;
    return true;
  }

  MB5_Director* director = nullptr;
  // The extremes start outside the field, so the first frame counted replaces them.
  float lowest = 100, rightmost = -100, leftmost = 100, lastX = 0;
  int sweepingFrames = 0, burningFrames = 0;
};

TEST_F(MiniBoss5Fight, ItSinksAndSpinsUpBeforeItsCycleOfRingsChildrenAndSweepsUnderItsBeams) {
  director = &Bring<MB5_Director>(5, {0, 8});
  Seconds(3.4f);
  EXPECT_EQ(boss->transform().position().y, 8) << "still during the warning";
  ASSERT_TRUE(Within(2, [&] { return director->bodyRotate->speedRotate == MB5_Director::kSteadySpin; }));
  // Looked at in the very frame the steady spin is reached, which proves the order of the two.
  EXPECT_EQ(boss->transform().position().y, MB5_Director::kWorkY) << "it sank before spinning up";
  EXPECT_FALSE(director->mainCol->enabled());

  // The rings grow, the children go out, then the body becomes hittable and its centre gun fires.
  ASSERT_TRUE(Within(3, [&] { return director->mainCol->enabled(); }));
  EXPECT_EQ(director->circle2->localScale().x, MB5_Director::kOuterRing);
  EXPECT_EQ(director->circle2->localScale().y, MB5_Director::kOuterRing);
  EXPECT_TRUE(director->class0Gun1->activeSelf());
  ASSERT_TRUE(Within(3, [&] { return ChildrenOut(); }));
  EXPECT_EQ(director->circle1->localScale().x, MB5_Director::kInnerRing);

  // 20 s on, drawn in; down to the middle for two sweeps under the beams; up again.
  Seconds(16);
  // 16 s falls inside the 20 s the children stay out; the 6 s allowed next cover the rest and the
  // way in.
  EXPECT_TRUE(ChildrenOut()) << "out for 20 s";
  ASSERT_TRUE(Within(6, [&] { return ChildrenIn(); }));
  EXPECT_FALSE(director->class0Gun1->activeSelf());
  EXPECT_TRUE(director->mainCol->enabled()) << "switched off only by its death";
  // `lowest` remembers the trip to the middle. Without it the condition would already hold before
  // the descent, as the boss also waits at kWorkY then.
  ASSERT_TRUE(Within(20, [&] { return lowest == 0 && boss->transform().position().y == MB5_Director::kWorkY; }));
  EXPECT_EQ(rightmost, MB5_Director::kSweepX);
  EXPECT_EQ(leftmost, -MB5_Director::kSweepX);
  // 7.5 / 0.8 is about 9.4 s, or some 560 frames at 60 a second, so 500 leaves slack.
  EXPECT_GT(sweepingFrames, 500) << "7.5 units at 0.8 a second";
  EXPECT_GT(burningFrames, sweepingFrames / 2) << "the beams burn once their guide lines have closed in";
  EXPECT_FALSE(director->allPlasmaBeams.back()->laserActived) << "and stop with the sweeps";
  EXPECT_EQ(director->bodyRotate->speedRotate, MB5_Director::kSweepSpin) << "the second sweep's spin stays";
  EXPECT_TRUE(Within(4, [&] { return director->circle2->localScale().x == MB5_Director::kOuterRing; }))
      << "and the next cycle opens";
}

TEST_F(MiniBoss5Fight, ItsDeathSwitchesItsOwnThingsOffAndItGoesBackToThePool) {
  director = &Bring<MB5_Director>(5, {0, 8});
  Seconds(7);
  ASSERT_TRUE(director->mainCol->enabled());
  // Held from before the break, so the checks look at these same objects whatever the director
  // does with its references.
  const auto children = director->parentChilds;
  const auto gun = director->class0Gun1;
  // The root carries the hit points itself, so the boss is broken directly rather than part by
  // part.
  Break(*boss);
  EXPECT_FALSE(children->activeSelf());
  EXPECT_FALSE(gun->activeSelf());
  EXPECT_FALSE(director->mainCol->enabled());
  // Counting from 0 also shows that no event was heard in the 7 s before. The drops come ahead of
  // the defeat here, the reverse of the mini-bosses whose directors report it.
  EXPECT_EQ(HeardSince(0), (std::vector<EventID>{EventID::BusrtItems, EventID::OnEnemyDie}))
      << "its destruction component reports the defeat";
  EXPECT_FALSE(boss->activeSelf()) << "and hands it back to the pool";
}

}  // namespace
