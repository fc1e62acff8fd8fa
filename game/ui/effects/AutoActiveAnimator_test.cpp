/*
 * Runs AutoActiveAnimator, AutoActiveAnimator1 and DelayAnimator in a headless engine on one panel
 * with three animators as children. The tests add a component to the inactive panel, fill in its
 * fields and then activate it, so OnEnable finds the settings in place. From there they step whole
 * frames of 1/60 s and compare the animators' enabled flags shortly before and shortly after a
 * delay runs out.
 */
#include "game/ui/effects/AutoActiveAnimator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/AutoActiveAnimator1.h"
#include "game/ui/effects/DelayAnimator.h"
#include "game/ui/effects/HelperAnimators_test.h"

namespace {

using effects_testing::HelperAnimator;
using effects_testing::State;
using engine::anim::Animator;

struct Starters : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& panel = engine::GameObject::Create("Panel");
  std::vector<engine::Ref<Animator>> animators{&HelperAnimator("A", &panel.transform()),
                                               &HelperAnimator("B", &panel.transform()),
                                               &HelperAnimator("C", &panel.transform())};

  // The panel is switched off again so that a component added by a test is not enabled before its
  // fields are set.
  Starters() {
    run.Frames(1);
    panel.SetActive(false);
  }
  std::vector<bool> On() const {
    std::vector<bool> on;
    for (const auto& animator : animators) on.push_back(animator->enabled());
    return on;
  }
};

TEST_F(Starters, AutoActiveAnimatorSwitchesThemOnInTurnFromTheActivation) {
  auto& starter = panel.AddComponent<AutoActiveAnimator>();
  starter.allAnimators = animators;
  starter.delay = 0.5f;
  panel.SetActive(true);
  EXPECT_EQ(On(), (std::vector<bool>{true, false, false}));
  run.Frames(29);  // 0.48 s
  EXPECT_EQ(On(), (std::vector<bool>{true, false, false}));
  run.Frames(2);  // 0.52 s
  EXPECT_EQ(On(), (std::vector<bool>{true, true, false}));
  run.Frames(28);  // 0.98 s
  EXPECT_EQ(On(), (std::vector<bool>{true, true, false}));
  run.Frames(2);  // 1.02 s
  EXPECT_EQ(On(), (std::vector<bool>{true, true, true}));
}

TEST_F(Starters, AutoActiveAnimator1StartsEachAfterItsOwnDelayAndLeavesThoseWithoutOne) {
  auto& starter = panel.AddComponent<AutoActiveAnimator1>();
  starter.allAnimators = animators;
  // The third animator has no delay and so stays on throughout. The checks come after 14 frames
  // (0.23 s, past 0.2) and 26 frames (0.43 s, past 0.4 from the activation, not from the previous
  // start).
  starter.allTimeDelay = {0.4f, 0.2f};
  panel.SetActive(true);
  EXPECT_EQ(On(), (std::vector<bool>{false, false, true}));
  run.Frames(14);
  EXPECT_EQ(On(), (std::vector<bool>{false, true, true}));
  run.Frames(12);
  EXPECT_EQ(On(), (std::vector<bool>{true, true, true}));
}

TEST_F(Starters, AutoActiveAnimator1SkipsEmptyEntries) {
  auto& starter = panel.AddComponent<AutoActiveAnimator1>();
  // The empty entry keeps its place in the list, so animators[1] still pairs with the second
  // delay; 10 frames are 0.17 s, past 0.1.
  starter.allAnimators = {nullptr, animators[1]};
  starter.allTimeDelay = {0.1f, 0.1f};
  panel.SetActive(true);
  run.Frames(10);
  EXPECT_TRUE(animators[1]->enabled());
}

TEST_F(Starters, DelayAnimatorHoldsItsAnimatorOffThenTriggersActive) {
  // A rotation other than zero makes the reset on activation visible.
  panel.transform().SetEulerAngles({0, 0, 30});
  auto& delayed = panel.AddComponent<DelayAnimator>();
  delayed.animator = animators[0];
  delayed.delay = 0.5f;
  delayed.resetRotation = true;
  panel.SetActive(true);
  EXPECT_EQ(panel.transform().eulerAngles(), engine::Vector3::zero());
  EXPECT_FALSE(animators[0]->enabled());
  run.Frames(29);
  EXPECT_FALSE(animators[0]->enabled());
  run.Frames(2);
  EXPECT_TRUE(animators[0]->enabled());
  EXPECT_EQ(State(*animators[0]), "Active");
}

}  // namespace
