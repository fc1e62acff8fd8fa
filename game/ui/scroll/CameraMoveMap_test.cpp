/*
 * Drives the map camera with simulated fingers and checks dragging, limits, locked axes and
 * glides. The component sits on the camera itself, so dragging left by 1 moves the view right by
 * 1. Long runs of frames after a release give the routines time to finish, and the tests that need
 * a free glide first widen both boxes.
 */
#include "game/ui/scroll/CameraMoveMap.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/scroll/ScrollTesting_test.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

// The camera drags itself over a map: the outer box lets its view (19.2 high, 10.8 wide)
// travel x -9.6 .. 9.6 and y -10.4 .. 10.4; the inner box x -4.6 .. 4.6, y -5.4 .. 5.4.
struct MapFixture : scroll_testing::PointerFixture {
  GameObject& outer = GameObject::Create("BoxMax");
  GameObject& inner = GameObject::Create("BoxMin");
  engine::BoxCollider2D& outerBox = outer.AddComponent<engine::BoxCollider2D>();
  CameraMoveMap& map = cameraObject.AddComponent<CameraMoveMap>();

  MapFixture() {
    // Travel is half the box less half the view: 15 - 5.4 = 9.6 across and 20 - 9.6 = 10.4 up.
    outerBox.SetSize({30, 40});
    inner.AddComponent<engine::BoxCollider2D>().SetSize({20, 30});
    map.cameraView = cameraObject.GetComponent<engine::Camera>();
    map.boxMax = &outerBox;
    map.boxMin = inner.GetComponent<engine::BoxCollider2D>();
    // Start must record the start position before the first press, as locked axes return to it.
    h.Frames(1);
  }
  Vector3 at() const { return cameraObject.transform().position(); }
};

TEST_F(MapFixture, TheWorldPointUnderTheFingerStaysUnderIt) {
  Press(0, 0);
  Move(-1, -2);
  EXPECT_NEAR(at().x, 1, 1e-4f);
  EXPECT_NEAR(at().y, 2, 1e-4f);
  EXPECT_EQ(at().z, -10);
  Move(-2, -2);
  EXPECT_NEAR(at().x, 2, 1e-4f);
}

TEST_F(MapFixture, TheOuterBoxHoldsTheViewAndTurningBackMovesItAtOnce) {
  outerBox.SetSize({14, 40});  // the view travels x -1.6 .. 1.6
  Press(0, 0);
  // The limit is 7 - 5.4 = 1.6, so the finger runs on well past the point where the view stops.
  for (float f : {-0.5f, -1.f, -1.5f, -2.f, -2.5f, -3.f}) Move(f, 0);
  EXPECT_NEAR(at().x, 1.6f, 1e-4f);
  // Turning back by 0.5 moves the view by 0.5. Without re-anchoring at the limit, the wanted x
  // would be 2.5 and the view would stay at 1.6.
  Move(-2.5f, 0);
  EXPECT_NEAR(at().x, 1.1f, 1e-4f);
}

TEST_F(MapFixture, ALockedAxisStaysAtTheStartThroughDragAndGlide) {
  map.horizontal = false;
  Press(0, 0);
  Move(-1, -1);
  EXPECT_EQ(at().x, 0);
  EXPECT_NEAR(at().y, 1, 1e-4f);
  // The release is diagonal too, so the glide would show any sideways force that got past the
  // lock.
  ReleaseAt(-1.5f, -1.5f);
  h.Frames(200);
  EXPECT_EQ(at().x, 0);
}

TEST_F(MapFixture, TwoFingersNeverDrag) {
  auto& input = engine::InputState::Of(h.world);
  // Both fingers land in the same frame, so the press is seen with two touches and no drag begins.
  input.Push(engine::InputEvent::FingerDown(0, Pixels(0, 0)));
  input.Push(engine::InputEvent::FingerDown(1, Pixels(1, 0)));
  h.Frames(1);
  Move(-2, 0);
  EXPECT_EQ(at(), (Vector3{0, 0, -10}));
  Report(engine::InputEvent::FingerUp(1));
  Release();

  // A second finger during a drag ends it, without a glide.
  Press(0, 0);
  Move(-1, 0);
  Report(engine::InputEvent::FingerDown(1, Pixels(2, 0)));
  // Read after the frame that reports the second finger; later moves and the release must not
  // change it.
  const Vector3 held = at();
  Move(-3, 0);
  Release();
  h.Frames(30);
  EXPECT_EQ(at(), held);
}

TEST_F(MapFixture, TheGlideCoversTwentyOneTimesTheLastMoveAndSettles) {
  outerBox.SetSize({300, 300});
  map.boxMin->SetSize({300, 300});
  Press(0, 0);
  Move(-0.5f, 0);
  Move(-0.6f, 0);  // the last drag frame moves the view by 0.1
  const float released = at().x;
  Release();
  h.Frames(400);
  // The steps 0.1 + 0.1 / 1.05 + ... add up to 2.1. The tolerance allows for the unseen rest that
  // is cut off.
  EXPECT_NEAR(at().x, released + 0.1f * 21, 0.002f);
  EXPECT_EQ(runningRoutines(), 0u) << "the glide steps on by amounts nobody can see";
}

TEST_F(MapFixture, AGlideThatLeavesTheInnerBoxIsEasedBackToItsEdge) {
  Press(0, 0);
  // The glide would end at 4 + 2.1 = 6.1, past the inner edge at 4.6 but short of the outer one at
  // 9.6, so only the inner box acts.
  for (float f : {-1.f, -2.f, -3.f, -3.9f, -4.f}) Move(f, 0);  // the view at x 4, last moving by 0.1
  Release();                                                   // alone, the glide would carry it on to 6.1
  h.Frames(400);
  EXPECT_NEAR(at().x, 4.6f, 0.002f);
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(MapFixture, ATapDoesNotFlingTheViewBackToWhereTheLastDragEnded) {
  outerBox.SetSize({300, 300});
  map.boxMin->SetSize({300, 300});
  Press(0, 0);
  Move(-2, 0);
  Release();
  // The last drag movement of 2 carries the view on by about 42, to 44, still inside the widened
  // boxes.
  h.Frames(300);
  const Vector3 rest = at();
  // A press without movement must leave a release force of zero, although the view has glided far
  // since the last drag.
  Press(1, 1);
  Release();
  h.Frames(30);
  EXPECT_TRUE(Near<Vector2>(at(), rest, 1e-4f));
}

TEST_F(MapFixture, AViewTallerThanTheBoxSitsOnItsBottomEdge) {
  outerBox.SetSize({30, 10});
  Press(0, 0);
  Move(0, 1);
  // The box runs from -5 to 5 and the view is 19.2 high, so its lower edge is set on -5 and the
  // centre lies at 4.6.
  EXPECT_NEAR(at().y, -5 + 9.6f, 1e-4f);
}

}  // namespace
