/*
 * Checks the camera's conversions both ways with worked numbers, then the drawing order of cameras
 * and the screen's safe area. The conversion cases start from a 1080 x 1920 screen with the main
 * camera 10 units in front of z = 0, and then move, turn, resize or crop the view.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using testing::Near;

// Half the height is 9.6 and the aspect 1080 / 1920 = 0.5625, so half the width is 5.4 and one
// unit covers 100 pixels. World (1, -2) therefore lands at 540 + 100, 960 - 200.
TEST(CameraConversion, DesignScreenMapsTheFieldOntoThePixels) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 9.6f);
  EXPECT_FLOAT_EQ(cam.unitsPerPixel(), 0.01f);
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 0}, {540, 960, 10}},      // the centre; z is the distance in front of the camera
      {{-5.4f, -9.6f, 0}, {0, 0, 10}},  // bottom-left corner
      {{5.4f, 9.6f, 5}, {1080, 1920, 15}},
      {{1, -2, 0}, {640, 760, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(cam.WorldToScreenPoint(c.world), c.screen, 1e-3f));
    EXPECT_TRUE(Near(cam.ScreenToWorldPoint(c.screen), c.world, 1e-3f));
  }
  EXPECT_TRUE(Near(cam.WorldToViewportPoint({5.4f, 0, 0}), {1, 0.5f, 10}, 1e-3f));
  // x: (0.25 - 0.5) * 2 * 5.4 = -2.7; y: (0.75 - 0.5) * 2 * 9.6 = 4.8.
  EXPECT_TRUE(Near(cam.ViewportToWorldPoint({0.25f, 0.75f, 10}), {-2.7f, 4.8f, 0}, 1e-3f));
}

TEST(CameraConversion, MovedTurnedAndResizedCameras) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  cam.transform().SetPosition({2, 3, -10});
  cam.SetOrthographicSize(12);
  EXPECT_TRUE(Near(cam.ScreenToWorldPoint({540, 960, 10}), {2, 3, 0}, 1e-3f));
  // The top edge lies one half height above the camera: 3 + 12 = 15.
  EXPECT_TRUE(Near(cam.ScreenToWorldPoint({540, 1920, 10}), {2, 15, 0}, 1e-3f));

  cam.transform().SetEulerAngles({0, 0, 90});  // turned a quarter left: screen up is world left
  // The same 12 units now run to the left: 2 - 12 = -10.
  EXPECT_TRUE(Near(cam.ScreenToWorldPoint({540, 1920, 10}), {-10, 3, 0}, 1e-3f));
  EXPECT_TRUE(Near(cam.WorldToScreenPoint(cam.ScreenToWorldPoint({100, 200, 10})), {100, 200, 10}, 1e-3f));

  // The z of 0 passed here has no effect; the origin lies at the near plane distance.
  Ray ray = cam.ScreenPointToRay({540, 960, 0});
  EXPECT_TRUE(Near(ray.direction, cam.transform().forward(), 1e-3f));
  EXPECT_TRUE(Near(ray.origin, Vector3(2, 3, -10) + cam.transform().forward() * cam.nearClipPlane(), 1e-3f));
}

TEST(CameraConversion, ViewportRectAndAspectOverride) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  cam.SetRect({0.5f, 0, 0.5f, 0.5f});  // the bottom-right quarter
  EXPECT_EQ(cam.pixelWidth(), 540);
  EXPECT_EQ(cam.pixelHeight(), 960);
  // The rectangle covers x 540..1080 and y 0..960, so its centre is (810, 480).
  EXPECT_TRUE(Near(cam.WorldToScreenPoint({0, 0, 0}), {810, 480, 10}, 1e-3f));
  cam.SetAspect(1);
  // With aspect 1 the half width equals the half height, 9.6. A viewport z of 0 is the camera's
  // own plane, z = -10.
  EXPECT_TRUE(Near(cam.ViewportToWorldPoint({1, 1, 0}), {9.6f, 9.6f, -10}, 1e-3f));
  cam.ResetAspect();
  // The quarter has the full screen's proportions, 540 / 960, so the derived aspect is the same as
  // before.
  EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
}

// Cameras are created out of depth order, so the expected list (-3, -1, 5) shows sorting by depth
// and not by creation.
TEST(Cameras, OrderAndMainCamera) {
  testing::RenderFixture f;
  auto& ui = f.Add<Camera>("UI", {0, 0, -10});
  ui.SetDepth(5);
  Camera& main = testing::MakeMainCamera();
  main.SetDepth(-1);
  auto& back = f.Add<Camera>("Back", {0, 0, -10});
  back.SetDepth(-3);
  std::vector<Camera*> expected{&back, &main, &ui};
  EXPECT_EQ(Camera::allCameras(), expected);
  EXPECT_EQ(Camera::main(), &main);
  main.SetEnabled(false);
  // Disabling takes the camera off the list that main() searches, and the other two don't carry
  // the tag.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST(ScreenSettingsTest, PhoneNotchAndResolution) {
  testing::RenderFixture f;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));

  f.render.SetScreen(ScreenSettings::NotchedPhone());
  EXPECT_EQ(Screen::height(), 2340);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2240}));  // 100 pixels at the top are the notch
  Camera& cam = testing::MakeMainCamera();
  EXPECT_NEAR(cam.aspect(), 1080.f / 2340.f, 1e-6f);

  Screen::SetResolution(540, 1170, true);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_TRUE(Screen::fullScreen());
  // Halving the height from 2340 to 1170 halves the notch from 100 to 50 pixels: 1170 - 50 = 1120.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 1120}));  // the same band, in the new pixels
}

}  // namespace
}  // namespace engine
