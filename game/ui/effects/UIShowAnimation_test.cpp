/*
 * Checks three small components that drive the same helper animator: one plays a state directly,
 * the other two set triggers. State reads back what the animator is in.
 */
#include "game/ui/effects/UIShowAnimation.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/AutoAnimation.h"
#include "game/ui/effects/FunPlayAnimation.h"
#include "game/ui/effects/HelperAnimators_test.h"

namespace {

using effects_testing::HelperAnimator;
using effects_testing::State;

struct Shows : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& boss = engine::GameObject::Create("Boss");
  engine::anim::Animator& animator = HelperAnimator(boss);

  Shows() { run.Frames(1); }
};

TEST_F(Shows, UIShowPlaysOnActivationAndOnRequestWhenTheAnimatorIsInTheScene) {
  // Off while the component is set up, so that OnEnable runs with `animator` already assigned.
  boss.SetActive(false);
  auto& show = boss.AddComponent<UIShowAnimation>();
  show.animator = animator;
  boss.SetActive(true);
  EXPECT_EQ(State(animator), "UIShow");

  // Long enough for the first show to fall back to Idle, so the next UIShow can only come from the
  // request.
  run.Frames(30);
  EXPECT_EQ(State(animator), "Idle");
  show.PlayAnimation();
  EXPECT_EQ(State(animator), "UIShow");
}

TEST_F(Shows, UIShowDoesNothingWhileTheAnimatorIsInactiveOrMissing) {
  auto& show = engine::GameObject::Create("Selector").AddComponent<UIShowAnimation>();
  // The animator is still unset here; the second call below meets one that is set but inactive.
  show.PlayAnimation();
  boss.SetActive(false);
  show.animator = animator;
  show.PlayAnimation();
  boss.SetActive(true);
  EXPECT_EQ(State(animator), "Idle");
}

TEST_F(Shows, AutoAnimationAndTheClickSetTheirTriggers) {
  boss.SetActive(false);
  boss.AddComponent<AutoAnimation>().anim = animator;
  boss.SetActive(true);
  // The trigger takes effect when the animator next updates, unlike the direct play above.
  run.Frames(1);
  EXPECT_EQ(State(animator), "UIMap");

  auto& click = boss.AddComponent<FunPlayAnimation>();
  click.animator = animator;
  click.OnClick();
  run.Frames(1);
  EXPECT_EQ(State(animator), "Action");
}

}  // namespace
