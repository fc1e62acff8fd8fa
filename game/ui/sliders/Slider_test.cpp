/*
 * Checks the slider both through direct SetValue calls and through pointer events that travel the
 * whole input path. The fixture builds the parts, runs one frame so that Start has taken the
 * handle's position and the camera, and then each simulated report is pushed and followed by one
 * frame. Expected handle positions come from a travel of 3.5 units that starts at -1.75.
 */
#include "game/ui/sliders/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::InputEvent;

// A horizontal slider at the origin: a track 4 wide, a handle 0.5 wide, so the handle's
// centre travels from -1.75 to 1.75. The design screen maps 100 pixels to a unit.
struct SliderFixture : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& root = GameObject::Create("Slider");
  GameObject& track = GameObject::Create("Track", &root.transform());
  GameObject& handle = GameObject::Create("Handle", &root.transform());
  GameObject& fill = GameObject::Create("Fill", &root.transform());
  GameObject& left = GameObject::Create("On", &root.transform());
  GameObject& right = GameObject::Create("Off", &root.transform());
  Slider& slider = root.AddComponent<Slider>();

  SliderFixture() {
    // The slider has no camera of its own here, so the main camera must exist before the frame
    // that runs Start.
    engine::testing::MakeMainCamera();
    track.AddComponent<engine::BoxCollider2D>().SetSize({4, 0.5f});
    // Placed before that frame too, because Start records this position and later redraws take the
    // handle's y from it.
    handle.transform().SetLocalPosition({-1.75f, 0, 0});
    handle.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    slider.backgroundBox = track.GetComponent<engine::BoxCollider2D>();
    slider.handleBox = handle.GetComponent<engine::BoxCollider2D>();
    slider.fillRenderer = &fill.AddComponent<engine::SpriteRenderer>("Fill");
    slider.fixedSize = {4, 0.5f};
    slider.leftObj = &left;
    slider.rightObj = &right;
    h.Frames(1);  // starts the slider
  }

  float handleX() const { return handle.transform().localPosition().x; }
  engine::SpriteRenderer& fillRenderer() const { return *fill.GetComponent<engine::SpriteRenderer>(); }

  // The primary pointer at a world point, one frame per report.
  void Press(float x, float y = 0) { Report(InputEvent::FingerDown(0, Pixels(x, y))); }
  void Drag(float x, float y = 0) { Report(InputEvent::FingerMove(0, Pixels(x, y))); }
  void Release() { Report(InputEvent::FingerUp(0)); }
  void Report(const InputEvent& event) {
    engine::InputState::Of(h.world).Push(event);
    h.Frames(1);
  }
  // World (0, 0) is pixel (540, 960), so x = 1 becomes pixel 640.
  static engine::Vector2 Pixels(float x, float y) { return {540 + 100 * x, 960 + 100 * y}; }
};

TEST_F(SliderFixture, ValueSnapsToTheStepWithHalvesGoingToTheEvenNeighbour) {
  struct Case {
    float step;
    float given;
    float value;
  };
  // Halves in steps: 2.5 goes to 2 and 3.5 to 4; 0.25 / 0.5 = 0.5 goes to 0, while 0.75 / 0.5 =
  // 1.5 goes to 2 steps, which is 1. The value -0.5 rounds to 0, though SetValue itself does not
  // clamp.
  for (Case c : {Case{0.1f, 0.26f, 0.3f}, Case{0.1f, 0.04f, 0}, Case{1, 2.5f, 2}, Case{1, 3.5f, 4},
                 Case{0.5f, 0.25f, 0}, Case{0.5f, 0.75f, 1}, Case{1, -0.5f, 0}}) {
    SCOPED_TRACE(c.given);
    slider.maxValue = 4;
    slider.step = c.step;
    slider.SetValue(c.given);
    EXPECT_NEAR(slider.Value(), c.value, 1e-6f);
  }
}

TEST_F(SliderFixture, ChangeIsReportedFirstThenHandleFillAndMarksFollow) {
  std::vector<float> reported;
  std::vector<float> handleWhenReported;
  // Records the handle's x inside the callback, which shows whether the report comes before the
  // redraw.
  slider.onChange = [&](float v) {
    reported.push_back(v);
    handleWhenReported.push_back(handleX());
  };
  slider.SetValue(0.6f);
  slider.SetValue(0.6f);  // the same value is reported again
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(reported[0], 0.6f, 1e-6f);
  EXPECT_FLOAT_EQ(handleWhenReported[0], -1.75f);  // not moved yet when told
  // 0.6 of the 3.5 travel is 2.1, so the handle ends at 0.35.
  EXPECT_NEAR(handleX(), -1.75f + 3.5f * 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(handle.transform().localPosition().z, -0.2f);
  EXPECT_TRUE(fillRenderer().enabled());
  EXPECT_NEAR(fillRenderer().size().x, 4 * 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(fillRenderer().size().y, 0.5f);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());

  slider.SetValue(0.5f);  // the marks switch at 0.5 itself
  EXPECT_FALSE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());
  // Snaps to 0, and a fill of no length is switched off rather than drawn at size 0.
  slider.SetValue(0.04f);
  EXPECT_FALSE(fillRenderer().enabled());
}

TEST_F(SliderFixture, QuantityPickerPlacesTheHandleByItsShareOfTheTravel) {
  slider.maxValue = 4;
  slider.step = 1;
  slider.SetValue(3);
  // 3 of 4 is 0.75 of the travel: -1.75 + 2.625 = 0.875.
  EXPECT_NEAR(handleX(), -1.75f + 3.5f * 0.75f, 1e-5f);
}

TEST_F(SliderFixture, AStockOfOneLeavesHandleAndFillAtTheStart) {
  slider.maxValue = 0;
  slider.step = 1;
  slider.SetValue(0);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  EXPECT_FLOAT_EQ(handleX(), -1.75f);
  EXPECT_FALSE(fillRenderer().enabled());
  EXPECT_FLOAT_EQ(fillRenderer().size().x, 0);
  // The press does land on the track and starts a drag, but every position is multiplied by a
  // maxValue of 0. Fraction returns 0 instead of dividing 0 by 0, which would put NaN into the
  // handle's position.
  Press(1);  // a drag cannot move it either
  EXPECT_FLOAT_EQ(handleX(), -1.75f);
  EXPECT_FALSE(std::isnan(slider.Value()));
}

TEST_F(SliderFixture, APressOnTheTrackMovesTheHandleUnderThePointerAndDragsUntilRelease) {
  Press(1);  // (1 + 1.75) / 3.5 = 0.79, snapped to 0.8
  EXPECT_TRUE(slider.holdHandle);
  EXPECT_NEAR(slider.Value(), 0.8f, 1e-6f);
  // The handle sits at the snapped value, -1.75 + 3.5 * 0.8 = 1.05, and not exactly under the
  // pointer at 1.
  EXPECT_NEAR(handleX(), 1.05f, 1e-5f);
  // (5 + 1.75) / 3.5 is about 1.93, which is clamped to 1 before snapping.
  Drag(5);  // beyond the end
  EXPECT_NEAR(slider.Value(), 1, 1e-6f);
  Drag(-5);
  EXPECT_NEAR(slider.Value(), 0, 1e-6f);
  Drag(0);
  Release();  // the release frame still follows the pointer, then the drag ends
  EXPECT_FALSE(slider.holdHandle);
  EXPECT_NEAR(slider.Value(), 0.5f, 1e-6f);
  Drag(1.5f);
  EXPECT_NEAR(slider.Value(), 0.5f, 1e-6f);
}

TEST_F(SliderFixture, AGrabbedHandleKeepsItsGrabOffsetAndOnOffSwitchFlipsPastTheMiddle) {
  slider.step = 1;
  slider.SetValue(0);
  EXPECT_TRUE(right.activeSelf());
  // The grab offset of 0.15 is taken off again, so the centre stays at -1.75 and the value at 0.
  Press(-1.6f);  // on the handle, 0.15 right of its centre
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  // (0.05 + 1.75) / 3.5 is about 0.51, which rounds up to the one step there is.
  Drag(0.2f);  // the handle's centre at 0.05: past the middle
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_TRUE(left.activeSelf());
  Release();
  // The track ends at x = 2, so this press hits neither box.
  Press(3);  // off the slider: ignored
  EXPECT_FALSE(slider.holdHandle);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
}

}  // namespace
