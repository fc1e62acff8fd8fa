/*
 * Follows mini-boss 12 through its two phases by the animator states it enters and the walls under
 * its anchors. The fixture records states frame by frame once BringOut has stored the director,
 * and Attacks filters that record. Breaking part 0 leads through the transformation to part 1, and
 * breaking part 1 ends the fight. The wall test skips the animation and calls the spawn and slide
 * handlers itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/mini_bosses/mb12/MB12_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss12Fight : public mini_boss_testing::Fight {
 protected:
  // Every state entered, in order (a state started over counts again).
  void EachFrame() override {
    if (!director) return;
    const engine::anim::AnimatorStateInfo state = director->animatorParent->GetCurrentAnimatorStateInfo(0);
    // Three punches in a row share one name, so the drop in normalizedTime, say from 0.9 to 0.01,
    // is what marks a new one.
    if (states.empty() || states.back() != state.name || state.normalizedTime < lastTime) states.push_back(state.name);
    lastTime = state.normalizedTime;
  }
  MB12_Director& BringOut() {
    director = &Bring<MB12_Director>(12, {0, 5});
    return *director;
  }
  // Drops "Idle" alone, so "Appear" and "Transform" count here too.
  std::vector<std::string> Attacks() const {
    std::vector<std::string> attacks;
    for (const std::string& s : states)
      if (s != "Idle") attacks.push_back(s);
    return attacks;
  }
  engine::GameObject& Part(int i) const { return *director->allHpParents[static_cast<std::size_t>(i)]; }

  MB12_Director* director = nullptr;
  std::vector<std::string> states;
  float lastTime = 0;
};

TEST_F(MiniBoss12Fight, PhaseOneOnlyShowsItselfAndTheTransformLeavesNoPartToHit) {
  MB12_Director& boss = BringOut();
  Seconds(3.4f);
  EXPECT_FALSE(Part(0).activeSelf()) << "nothing to hit during the warning";
  Seconds(0.3f);
  EXPECT_TRUE(Part(0).activeSelf());
  Seconds(8);
  EXPECT_EQ(Attacks(), std::vector<std::string>{"Appear"}) << "phase 1 attacks nothing";

  Break(Part(0));
  EXPECT_FALSE(Part(0).activeSelf());
  Seconds(1.8f);  // "Transform" lasts 2 s
  EXPECT_FALSE(Part(1).activeSelf()) << "no part out during the transformation";
  Seconds(0.4f);
  EXPECT_TRUE(Part(1).activeSelf());
  EXPECT_EQ(boss.turn, 1);
}

TEST_F(MiniBoss12Fight, PhaseTwoThrowsPunchesAndSlidesTwelveWallsThenTheLastPartEndsIt) {
  MB12_Director& boss = BringOut();
  Seconds(4);
  Break(Part(0));
  // Removes the entry's states, so the list opens with "Transform".
  states.clear();
  // Transform 2 s, six throws of 0.8 s, three punches of 1 s, 1 s, twelve slides of 1.2 s.
  Seconds(2 + 4.8f + 3 + 1 + 14.4f + 1);
  const std::vector<std::string> attacks = Attacks();
  const std::vector<std::string> opening{"Transform", "ThrowL", "ThrowR", "ThrowL", "ThrowR",
                                         "ThrowL",    "ThrowR", "Punch",  "Punch",  "Punch"};
  // 26.2 s have run, 25.2 s of them the steps listed above. Ten opening states and twelve slides
  // make at least 22 entries; the assert also keeps begin() + 10 in range.
  ASSERT_GE(attacks.size(), opening.size() + MB12_Director::kSlides);
  EXPECT_EQ(std::vector<std::string>(attacks.begin(), attacks.begin() + 10), opening);
  const auto slides = std::count_if(attacks.begin() + 10, attacks.end(),
                                    [](const std::string& s) { return s == "SlideL" || s == "SlideR"; });
  EXPECT_EQ(slides, MB12_Director::kSlides);
  for (const auto& anchor : boss.wallPoints) EXPECT_EQ(anchor->childCount(), 0) << "every wall spawned was slid";

  Break(Part(1));
  // Taken after Break, so events raised by the break itself stay out of the comparison.
  const std::size_t before = heard.size();
  EXPECT_FALSE(boss.animatorParent->enabled()) << "the body freezes";
  Seconds(2.3f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
  EXPECT_FALSE(this->boss->activeSelf()) << "back in the pool";
}

TEST_F(MiniBoss12Fight, AWallWaitsUnderItsAnchorUntilItsSlideSendsItDownTheField) {
  MB12_Director& boss = BringOut();
  Seconds(4);
  // Phase 1 attacks nothing, so the walls under the anchor are this test's own. True picks
  // wallPoints[0], the left side, and false wallPoints[1].
  boss.OnWallSpawn(true);
  boss.OnWallSpawn(true);
  engine::Transform& anchor = *boss.wallPoints[0];
  ASSERT_EQ(anchor.childCount(), 2);
  // Held in its own reference because the slide takes the wall off its anchor, where GetChild
  // would no longer find it.
  const engine::Ref<engine::Transform> first(anchor.GetChild(0));
  Seconds(1);
  EXPECT_EQ(first->position(), anchor.position()) << "it stands where it was spawned";

  boss.OnWallSlide(true);
  EXPECT_EQ(anchor.childCount(), 1) << "the first spawned goes";
  EXPECT_EQ(first->localScale(), (Vector3{-1, 1, 1}));
  const float y = first->position().y;
  Seconds(1);
  EXPECT_NEAR(first->position().y, y - 4, 0.1f) << "4 units a second down";

  boss.OnWallSlide(false);  // no wall waits on the right: nothing slides
  EXPECT_EQ(boss.wallPoints[1]->childCount(), 0);
}

}  // namespace
