/*
 * Moves the target through three heights, with a label offset of 2 and an anchor at -6, and checks
 * the label after one frame each time.
 */
#include "game/ui/effects/UIFollow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(UIFollow, StaysAboveTheTargetButNeverBelowTheAnchorAndKeepsItsOwnXAndZ) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& anchor = engine::GameObject::Create("Anchor");
  engine::GameObject& target = engine::GameObject::Create("Target");
  engine::GameObject& label = engine::GameObject::Create("Label");
  anchor.transform().SetPosition({0, -6, 0});
  label.transform().SetPosition({1, 0, -2});
  auto& follow = label.AddComponent<UIFollow>();
  follow.anchorPoint = anchor.transform();
  follow.target = target.transform();

  struct Case {
    float targetY, labelY;
  };
  // 3 + 2 gives 5 and -7 + 2 gives -5, both above the anchor; -9 + 2 gives -7, so the anchor's -6
  // wins.
  for (Case c : {Case{3, 5}, Case{-7, -5}, Case{-9, -6}}) {
    SCOPED_TRACE(c.targetY);
    // The target's x of 4 must not reach the label, which stays at x 1.
    target.transform().SetPosition({4, c.targetY, 0});
    run.Frames(1);
    EXPECT_EQ(label.transform().position(), (engine::Vector3{1, c.labelY, -2}));
  }
}

}  // namespace
