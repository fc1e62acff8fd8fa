/*
 * Runs two drag views through the same fixture, which hangs a content object under the view and
 * feeds it pointer input. The ScrollView tests cover the movement types and the coasting after
 * release; the ScrollView1 test covers the axis switches. Results are read from the content's
 * local position.
 */
#include "game/ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "game/ui/scroll/ScrollTesting_test.h"
#include "game/ui/scroll/ScrollView1.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Movement = ContentDragView::MovementType;

template <class View>
struct DragFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("Drag");
  GameObject& content = GameObject::Create("Content", &root.transform());
  View& view = root.AddComponent<View>();

  DragFixture() { view.m_Content = &content.transform(); }
  Vector2 at() const { return content.transform().localPosition(); }
};

using VelocityFixture = DragFixture<ScrollView>;
using FollowFixture = DragFixture<ScrollView1>;
using engine::testing::Near;

TEST_F(VelocityFixture, HorizontalDragsFollowWhileVerticalOnesFollowTheMovementType) {
  struct Case {
    Movement type;
    float y;  // after the pointer moved up by 1
  };
  for (Case c : {Case{Movement::Unrestricted, 1}, Case{Movement::Elastic, 0.535f}, Case{Movement::Clamped, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    content.transform().SetLocalPosition({});
    view.m_MovementType = c.type;
    // With inertia off, the release leaves no coasting that could shift the content in the next
    // case.
    view.m_Inertia = false;
    Press(0, 0);
    Move(2, 1);
    EXPECT_NEAR(at().x, 2, 1e-5f);
    EXPECT_NEAR(at().y, c.y, 1e-3f);
    Release();
  }
}

TEST_F(VelocityFixture, AFlickCoastsOnItsVelocityAndStopsOnceSlowerThanAUnitASecond) {
  view.m_MovementType = Movement::Unrestricted;
  Press(0, 0);
  // The pointer gains 0.1 units per frame at 60 frames a second.
  for (int i = 1; i <= 20; ++i) Move(0.1f * static_cast<float>(i), 0);  // 6 units per second
  EXPECT_NEAR(view.velocity().x, 6, 0.5f);
  Release();
  const float released = at().x;
  h.Frames(1);
  EXPECT_GT(at().x, released);
  // At a decay factor of 0.135 per second, 6 units per second falls below 1 after about 0.9
  // seconds, or 54 frames, so 300 are ample.
  h.Frames(300);
  EXPECT_EQ(view.velocity(), Vector2{});
  const float stopped = at().x;
  h.Frames(10);
  EXPECT_EQ(at().x, stopped);
}

// The y speed is damped before it moves the content: 3 becomes about 2.90 after one frame, and the
// content moves 2.90 / 60, about 0.048. The x speed of 0.5 is below 1 and is zeroed.
TEST_F(VelocityFixture, CoastingDropsComponentsSlowerThanAUnitASecond) {
  view.SetVelocity({0.5f, 3});
  h.Frames(1);
  EXPECT_EQ(view.velocity().x, 0);
  EXPECT_NEAR(view.velocity().y, 3 * std::pow(0.135f, 1.f / 60), 1e-4f);
  EXPECT_NEAR(at().y, view.velocity().y / 60, 1e-5f);
}

TEST_F(FollowFixture, TheContentMovesOnlyAlongTheAxesSwitchedOn) {
  struct Case {
    Movement type;
    bool horizontal, vertical;
    Vector2 at;
  };
  // The last case has both axes off and still moves by (2, 1): Unrestricted ignores the switches.
  for (Case c : {Case{Movement::Elastic, true, false, {2, 0}}, Case{Movement::Elastic, false, false, {0, 0}},
                 Case{Movement::Clamped, false, true, {0, 1}}, Case{Movement::Unrestricted, false, false, {2, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    content.transform().SetLocalPosition({});
    view.m_MovementType = c.type;
    view.m_Horizontal = c.horizontal;
    view.m_Vertical = c.vertical;
    Press(0, 0);
    Move(2, 1);
    EXPECT_TRUE(Near<Vector2>(at(), c.at, 1e-5f));
    Release();
    h.Frames(5);  // no inertia
    EXPECT_NEAR(at().x, c.at.x, 1e-5f);
  }
}

}  // namespace
