/*
 * Checks the components that size panels and backgrounds against chosen screens and camera sizes.
 * The tests configure inactive objects first, then activate them or call Start, and read back the
 * sprite, the box and the position. The fixture's sprite and box both begin at 4 x 4, so a side
 * still at 4 shows that the component left it alone.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/BgObjectScalePoints.h"
#include "game/ui/screen/BgObjectScaler.h"
#include "game/ui/screen/ObjectFullScreen.h"
#include "game/ui/screen/ObjectScaler.h"
#include "game/ui/screen/ScaleObject.h"
#include "game/ui/screen/ScreenTesting_test.h"

namespace {

using engine::GameObject;
using engine::Vector2;

struct ScalerFixture : screen_testing::PanelOnScreen {
  ScalerFixture() : PanelOnScreen({4, 4}) {}
  // Starts the panel's components.
  void Show() {
    // The frame after activation lets the components start, so references and flags must be set
    // before this call.
    panel.SetActive(true);
    h.Frames(1);
  }
};

TEST_F(ScalerFixture, ObjectScalerStretchesToTheScreenHeightCappedAtTheClampSize) {
  struct Case {
    bool fullScreen, clamp;
    float cameraSize, height;
  };
  // Full screen means twice the camera size, so 9.6 gives 19.2. Otherwise the sprite's own height
  // grows by size / 9.6: 4 x 12 / 9.6 = 5. With the clamp on, size 15 counts as 12.42 in both
  // modes.
  for (Case c : {Case{true, true, 9.6f, 19.2f}, Case{true, true, 15, 2 * ObjectScaler::clampCamSize},
                 Case{true, false, 15, 30}, Case{false, true, 12, 5}, Case{false, true, 15, 4 * 12.42f / 9.6f}}) {
    SCOPED_TRACE(c.cameraSize);
    GameObject& bg = Inactive("Bg");
    auto& scaler = bg.AddComponent<ObjectScaler>();
    scaler.objectScale = &bg.AddComponent<engine::SpriteRenderer>("Bg");
    scaler.objectScale->SetSize({3, 4});
    scaler.isFullScreen = c.fullScreen;
    scaler.clampSize = c.clamp;
    camera.SetOrthographicSize(c.cameraSize);
    bg.SetActive(true);
    h.Frames(1);
    EXPECT_FLOAT_EQ(scaler.objectScale->size().x, 3);
    EXPECT_NEAR(scaler.objectScale->size().y, c.height, 1e-4f);
  }
}

TEST_F(ScalerFixture, ScaleObjectWidensToTheFittedWidthOfTheScreen) {
  struct Case {
    int width, height;
    float fitted;
  };
  panel.transform().SetLocalScale({2, 1, 1});
  auto& scale = panel.AddComponent<ScaleObject>();
  scale.objectScale = &sprite;
  scale.boxScale = &box;
  for (Case c : {Case{1536, 2048, 14.4f}, Case{1080, 1920, 10.8f}, Case{1080, 2340, 10.8f}}) {
    SCOPED_TRACE(c.width);
    UseScreen({c.width, c.height, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}}, 9.6f);
    // Height 3 differs from the box's first height of 4, so the check below can tell that the box
    // took it from the sprite.
    sprite.SetSize({4, 3});
    // Start is called directly on the still inactive panel, so one component can be fitted to
    // three screens in turn.
    scale.Start();
    EXPECT_NEAR(sprite.size().x, c.fitted / 2, 1e-4f);  // over the local x scale
    EXPECT_FLOAT_EQ(sprite.size().y, 3);
    EXPECT_NEAR(box.size().x, c.fitted / 2, 1e-4f);
    EXPECT_FLOAT_EQ(box.size().y, 3);  // the sprite's height
  }
}

TEST_F(ScalerFixture, BackgroundsCoverTheWholeVisibleScreen) {
  UseScreen(screen_testing::TallNotched(), screen_testing::kTallNotchedSize);
  auto& full = panel.AddComponent<ObjectFullScreen>();
  full.bgRenderer = &sprite;
  full.boxScale = &box;
  Show();
  // The whole screen counts, notch included: 2 x 11.7 = 23.4 high and 23.4 x 1080 / 2340 = 10.8
  // wide.
  EXPECT_NEAR(sprite.size().x, 10.8f, 1e-4f);
  EXPECT_NEAR(sprite.size().y, 23.4f, 1e-4f);
  EXPECT_NEAR(box.size().y, 23.4f, 1e-4f);
}

TEST_F(ScalerFixture, BgObjectScalerTakesTheUncappedHeightAndKeepsToTheTopWhenAsked) {
  // Size 15 lies above the clamp of 12.42, so a capped height would be 24.84 instead of 30.
  UseScreen({1080, 3000, {0, 0, 1080, 3000}}, 15);
  panel.transform().SetLocalPosition({2, 1, 3});
  auto& bg = panel.AddComponent<BgObjectScaler>();
  bg.objectScale = &sprite;
  bg.boxScale = &box;
  bg.parentAnchorOnTop = true;
  Show();
  EXPECT_FLOAT_EQ(sprite.size().y, 30);
  EXPECT_FLOAT_EQ(box.size().y, 30);
  EXPECT_FLOAT_EQ(sprite.size().x, 4);
  // y is the camera's growth over the design half-height, 15 - 9.6 = 5.4. It replaces the old 1, x
  // goes to 0 and the depth stays.
  EXPECT_EQ(panel.transform().localPosition(), (engine::Vector3{0, 15 - 9.6f, 3}));
}

TEST_F(ScalerFixture, MissingRenderersAndCollidersAreSkipped) {
  auto& bg = panel.AddComponent<BgObjectScaler>();
  bg.boxScale = &box;
  auto& full = panel.AddComponent<ObjectFullScreen>();
  full.boxScale = &box;
  Show();
  EXPECT_NEAR(box.size().x, 10.8f, 1e-4f);
  // The sprite sits on the panel but is assigned to neither component, so it keeps its height.
  EXPECT_FLOAT_EQ(sprite.size().y, 4);
}

TEST_F(ScalerFixture, BgObjectScalePointsSpansBetweenItsPointsWhenShown) {
  GameObject& top = GameObject::Create("Top");
  GameObject& bottom = GameObject::Create("Bottom");
  top.transform().SetPosition({1, 7, 0});
  bottom.transform().SetPosition({-1, -3, 0});
  panel.transform().SetPosition({4, 0, 2});
  auto& points = panel.AddComponent<BgObjectScalePoints>();
  points.sprRenderder = &sprite;
  points.pointTop = &top.transform();
  points.pointBot = &bottom.transform();
  // No frame runs after this, so the fit has to happen during activation. The height is 7 - (-3) =
  // 10 and the centre y is (7 - 3) / 2 = 2.
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(sprite.size().y, 10);
  EXPECT_FLOAT_EQ(sprite.size().x, 4);
  EXPECT_EQ(panel.transform().position(), (engine::Vector3{0, 2, 2}));
}

}  // namespace
