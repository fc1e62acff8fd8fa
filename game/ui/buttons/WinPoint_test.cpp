/*
 * Checks both directions of a track point: a tap goes out through the callback, and an activation
 * goes in to the animator.
 */
#include "game/ui/buttons/WinPoint.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(WinPoint, ActivatingPlaysItsAnimationAndATapReportsThePoint) {
  engine::testing::HeadlessEngine h;
  engine::GameObject& object = engine::GameObject::Create("WinPoint");
  auto& point = object.AddComponent<WinPoint>();
  auto& animator = object.AddComponent<engine::anim::Animator>();
  // The state checked at the end comes from this controller, so the test stops here if it does not
  // load.
  ASSERT_TRUE(animator.SetController("Anim/WinPoint/WinPoint"));
  point.anim = &animator;

  point.OnClick();  // no callback: nothing happens
  WinPoint* reported = nullptr;
  point.onClick = [&](WinPoint& tapped) { reported = &tapped; };
  point.OnClick();
  EXPECT_EQ(reported, &point);

  point.SetPointActive();
  // The trigger takes effect when the animator next updates, hence one frame.
  h.Frames(1);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Active");
}

}  // namespace
