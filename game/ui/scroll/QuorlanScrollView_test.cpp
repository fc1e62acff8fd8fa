#include "game/ui/scroll/QuorlanScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/scroll/ScrollTesting_test.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Near;

// A vertical list at the origin: a bound box 8 high and a content box 20 high, so the view
// port moves between y -6 (the list's top at the box's top) and 6 (its bottom at the bottom).
struct ListFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("Scroll");
  GameObject& port = GameObject::Create("View Port", &root.transform());
  GameObject& content = GameObject::Create("Content", &port.transform());
  GameObject& bound = GameObject::Create("BoundImage", &root.transform());
  engine::BoxCollider2D& contentBox = content.AddComponent<engine::BoxCollider2D>();
  Quorlan::ScrollView* view = nullptr;

  ListFixture() {
    contentBox.SetSize({4, 20});
    bound.AddComponent<engine::BoxCollider2D>().SetSize({4, 8});
    view = &root.AddComponent<Quorlan::ScrollView>();
    h.Frames(1);
  }

  Vector3 at() const { return port.transform().localPosition(); }
  // Pointer positions pass through pixels, so they come back within a few millionths.
  static constexpr float kPointerTolerance = 1e-5f;
  // Press at the centre, pass the drag threshold, then drag the list down to `y`.
  void DragTo(float y) {
    Press(0, 0);
    Move(0, 1);
    Move(0, 1 + y);
  }
};

TEST_F(ListFixture, FindsItsPartsAndMeasuresLimitsFromTheBoxesOnEveryUse) {
  EXPECT_EQ(view->viewPort.get(), &port);
  EXPECT_EQ(view->boxContent.get(), &contentBox);
  EXPECT_EQ(view->boxBound.get(), bound.GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(view->cameraView.get(), cameraObject.GetComponent<engine::Camera>());
  EXPECT_FLOAT_EQ(view->GetTop(), -6);
  EXPECT_FLOAT_EQ(view->GetBottom(), 6);

  contentBox.SetSize({10, 30});
  content.transform().SetLocalPosition({0, 1, 0});
  port.transform().SetLocalScale({1, 2, 1});
  EXPECT_FLOAT_EQ(view->GetBottom(), 11 - 2);  // 15 - 4, less the content's offset times the port's scale
  EXPECT_FLOAT_EQ(view->GetLeft(), 3);
  EXPECT_FLOAT_EQ(view->GetRight(), -3);
}

TEST_F(ListFixture, APressThatMovesNoMoreThanTheThresholdIsATap) {
  for (float move : {0.1f, 0.15f}) {
    SCOPED_TRACE(move);
    Press(0, 0);
    Move(0, move);
    Release();
    h.Frames(5);
    EXPECT_EQ(at(), Vector3{});
    EXPECT_FALSE(view->push);
    EXPECT_EQ(runningRoutines(), 0u);
  }
}

TEST_F(ListFixture, DragFollowsTheFingerAlongTheAxisAndZeroesTheOtherCoordinates) {
  port.transform().SetLocalPosition({1, 0, 2});
  DragTo(2);
  EXPECT_TRUE(Near(at(), {0, 2, 0}, kPointerTolerance));
  Move(0.7f, 0.5f);
  EXPECT_TRUE(Near(at(), {0, -0.5f, 0}, kPointerTolerance));
}

TEST_F(ListFixture, OnlyAPressInsideTheBoundBoxArmsTheView) {
  Press(0, 5);  // above the box (it reaches y 4)
  Move(0, 0);
  Move(0, -3);
  EXPECT_EQ(at(), Vector3{});
  Release();

  // A tap inside leaves the view disarmed: a later press outside cannot drag it.
  Press(0, 0);
  Release();
  Press(0, 6);
  Move(0, 7);
  Move(0, 8);
  EXPECT_EQ(at(), Vector3{});
}

TEST_F(ListFixture, ReleaseGlidesSixTimesTheLastFramesMoveAndThenSettles) {
  DragTo(1);
  Move(0, 2.1f);       // the list at 1.1
  ReleaseAt(0, 2.2f);  // a last movement of 0.1
  h.Frames(60);
  EXPECT_NEAR(at().y, 1.1f + 0.6f, 0.001f);
  EXPECT_EQ(runningRoutines(), 0u) << "the glide keeps stepping by amounts nobody can see";
}

TEST_F(ListFixture, LockedBoundsHoldTheDragAtALimitAndTheGlideStopsDeadThere) {
  view->lockBound = true;
  DragTo(5.5f);
  Move(0, 7);
  Move(0, 8);
  EXPECT_FLOAT_EQ(at().y, 6);
  Move(0, 7.5f);  // turning back moves the list at once
  EXPECT_TRUE(Near(at(), {0, 5.5f, 0}, kPointerTolerance));
  Move(0, 8.5f);
  ReleaseAt(0, 9);
  EXPECT_FLOAT_EQ(at().y, 6);
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(ListFixture, AListReleasedPastItsEndSpringsBackFromTheNextFrame) {
  DragTo(8);
  Release();
  EXPECT_FLOAT_EQ(at().y, 8);
  h.Frames(1);
  EXPECT_NEAR(at().y, 8 - 2 * 10.f / 60, 1e-4f);  // forceAmplitude x 10 of real time
  h.Frames(120);
  EXPECT_EQ(at().y, 6);
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(ListFixture, SetPositionClampsWhileGetPositionInBoundLimitsAContentSmallerThanTheView) {
  contentBox.SetSize({4, 4});  // top 2 lies above bottom -2
  struct Case {
    float y, inBound, set;
  };
  for (Case c : {Case{-5, -2, 2}, Case{0, -2, 2}, Case{5, -2, -2}}) {
    SCOPED_TRACE(c.y);
    EXPECT_FLOAT_EQ(view->GetPositionInBound({0, c.y, 0}).y, c.inBound);
    view->SetPosition({0, c.y, 0});
    EXPECT_FLOAT_EQ(at().y, c.set);
  }
}

TEST_F(ListFixture, SetPositionStopsGlidesAndDisarms) {
  view->MoveToPosition({0, 5, 0}, 1, 0);
  Press(0, 0);
  view->SetPosition({0, -1, 0});
  EXPECT_EQ(runningRoutines(), 0u);
  EXPECT_FALSE(view->canPush);
  Move(0, 3);
  EXPECT_FLOAT_EQ(at().y, -1);
}

TEST_F(ListFixture, MoveToPositionGlidesOnRealTimeFromTheNextFrameAndLandsOnItsTarget) {
  engine::Time::SetTimeScale(0);
  view->MoveToPosition({0, 3, 0}, 12, 0);
  EXPECT_EQ(at().y, 0);
  h.Frames(1);
  EXPECT_NEAR(at().y, 3 * 0.2f, 1e-5f);
  h.Frames(120);
  EXPECT_EQ(at().y, 3);
  EXPECT_EQ(runningRoutines(), 0u);

  view->speedAutoScroll = 5;
  view->MoveToPosition({0, 40, 0});  // held at the limit
  h.Frames(200);
  EXPECT_EQ(at().y, 6);
}

TEST_F(ListFixture, AutoScrollRunsFromTheStartEdgeAfterItsDelayPausesWhileHeldAndStopsAtTheEnd) {
  view->autoScroll = true;
  view->timeDelay = 0.5f;
  view->speedAutoScroll = 3;
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FLOAT_EQ(at().y, -6);
  h.Frames(29);
  EXPECT_FLOAT_EQ(at().y, -6);
  h.Frames(31);
  EXPECT_NEAR(at().y, -6 + 1.5f, 0.06f);

  Press(0, 9);  // outside the list: only holds the pointer
  const float held = at().y;
  h.Frames(20);
  EXPECT_EQ(at().y, held);
  Release();
  h.Frames(1);
  EXPECT_GT(at().y, held);

  h.Frames(300);
  EXPECT_FLOAT_EQ(at().y, 6);
}

TEST_F(ListFixture, MoreThanTwoTouchesLeaveThePointerUnread) {
  const Vector3 before = view->mousePosition;
  auto& input = engine::InputState::Of(h.world);
  for (int finger : {0, 1, 2}) input.Push(engine::InputEvent::FingerDown(finger, Pixels(0, 1)));
  h.Frames(1);
  EXPECT_EQ(view->mousePosition, before);
  EXPECT_EQ(view->oldMousePosition, before);
  EXPECT_FALSE(view->canPush);
}

TEST_F(ListFixture, TheConditionAndTheSwitchGateTheDrag) {
  bool allowed = false;
  view->condition = [&] { return allowed; };
  DragTo(2);
  EXPECT_EQ(at(), Vector3{});
  Release();

  allowed = true;
  DragTo(2);
  EXPECT_FLOAT_EQ(at().y, 2);
  view->SetEnableScrollView(false);  // ends the drag without a glide
  EXPECT_FALSE(view->push);
  ReleaseAt(0, 5);
  h.Frames(5);
  EXPECT_FLOAT_EQ(at().y, 2);
}

}  // namespace
