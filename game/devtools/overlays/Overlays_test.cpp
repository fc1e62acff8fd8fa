/*
 * Checks the overlays from the number formatting up to the labels on screen. The text and quality
 * cases call the static functions directly, with the device figures set on a headless engine where
 * the score needs them. The overlay cases run whole frames at a fixed step through OverlayRun, so
 * the smoothed times can be worked out by hand and compared as exact texts.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/devtools/overlays/DeviceQuality.h"
#include "game/devtools/overlays/FPSDisplay.h"
#include "game/devtools/overlays/FixedText.h"
#include "game/devtools/overlays/Morvix_FPSDisplay.h"
#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"
#include "game/foundation/store/GameDatas.h"

namespace {

TEST(DevtoolsText, FixedDecimalsRoundHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 1234.25 and -2.5 lie exactly halfway in binary, so they tell this rounding from half-to-even,
  // which would give 1234.2 and -2. The case -0.04 makes sure that a value rounded to zero loses
  // its minus sign.
  const Case cases[] = {{3.45, 1, "3.5"}, {16.666, 1, "16.7"}, {59.5, 0, "60"}, {60.49, 0, "60"},
                        {0, 1, "0.0"},    {-0.04, 1, "0.0"},   {-2.5, 0, "-3"}, {1234.25, 1, "1234.3"}};
  for (const Case& c : cases) EXPECT_EQ(devtools::FixedText(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(devtools::GeneralText(96), "96");
  EXPECT_EQ(devtools::GeneralText(131.616), "131.616");
}

// The device bands of the hardware score and the screen's need: the level counts the
// thresholds 60, 120, 240, 320, 360 passed in order.
TEST(DeviceQuality, LevelFromTheDeviceBandsAndTheScreen) {
  struct Case {
    int shader, processors, graphicsMemory, width, height;
    const char* line;
  };
  // The level follows from need x threshold. For 720x1280, 62.496 x 60 = 3749.76 is below 5200 but
  // 62.496 x 120 = 7499.52 is not, hence level 1; a score of 18000 also passes 120 and 240
  // (14999.04) but not 320 (19998.72), hence level 3. Neighbouring figures such as 128 and 129, or
  // 2047 and 2048, pin the edges of the memory bands.
  const Case cases[] = {
      {50, 8, 4096, 1080, 1920, "1080x1920 need 131.616 has 64000 = 5 level"},
      {9, 2, 128, 1080, 1920, "1080x1920 need 131.616 has 500 = 0 level"},  // 128 MB halves
      {9, 2, 129, 1080, 1920, "1080x1920 need 131.616 has 1000 = 0 level"},
      {10, 4, 512, 720, 1280, "720x1280 need 62.496 has 5200 = 1 level"},
      {20, 6, 1024, 720, 1280, "720x1280 need 62.496 has 18000 = 3 level"},
      {30, 8, 2047, 720, 1280, "720x1280 need 62.496 has 36000 = 5 level"},
      {49, 7, 2048, 480, 800, "480x800 need 30.24 has 36000 = 5 level"},
      {29, 5, 600, 480, 800, "480x800 need 30.24 has 8000 = 3 level"},
  };
  for (const Case& c : cases) {
    // HardwareScore() takes no argument, so the figures are set on the running engine first; a new
    // engine for each case keeps one case's figures out of the next.
    engine::testing::HeadlessEngine run;
    run.world.app().graphicsShaderLevel = c.shader;
    run.world.app().processorCount = c.processors;
    run.world.app().graphicsMemorySize = c.graphicsMemory;
    EXPECT_EQ(devtools::DeviceQuality::Rate(c.width, c.height, GraphicsAutoQualityLevel::HardwareScore()).Line(),
              c.line);
  }
}

// A threshold passes only while need x threshold stays strictly below what the device has.
TEST(DeviceQuality, AThresholdMetExactlyIsNotPassed) {
  EXPECT_DOUBLE_EQ(devtools::DeviceQuality::Rate(0, 0, 0).need, 7.2);
  EXPECT_EQ(devtools::DeviceQuality::Rate(0, 0, 433).level, 1);  // 7.2 x 60 = 432 < 433
  EXPECT_EQ(devtools::DeviceQuality::Rate(0, 0, 432).level, 0);  // not below
}

// The main camera has to exist before the first frame, because PlaceOnScreen() leaves a label
// where it was without one. The engine member is built before the constructor body runs, so there
// is a world to put the camera in.
struct OverlayRun {
  OverlayRun() {
    camera = &engine::testing::MakeMainCamera();
    run.world.time().SetCaptureFramerate(50);  // every frame 0.02 s
  }
  engine::testing::HeadlessEngine run;
  engine::Camera* camera = nullptr;
};

// The smoothed time after n frames of 0.02 s from 0 is 0.02 x (1 - 0.9^n).
TEST(FPSDisplay, ShowsTheSmoothedFrameTimeAtTheTopLeft) {
  OverlayRun o;
  auto& overlay = engine::GameObject::Create("fps").AddComponent<FPSDisplay>();
  o.run.Frames(1);
  EXPECT_FLOAT_EQ(overlay.deltaTime(), 0.002f);
  EXPECT_EQ(overlay.label()->text(), "2.0 ms (500 fps)");
  // After 200 frames 0.9^200 is about 7e-10, so the text has settled at the true 20 ms.
  o.run.Frames(199);
  EXPECT_EQ(overlay.label()->text(), "20.0 ms (50 fps)");
  EXPECT_EQ(overlay.label()->color(), engine::Color(0, 0, 0.5f, 1));
  // The box: the screen's width, 2 % of its height, from the top-left corner; the font 5 %.
  const engine::ScreenSettings& screen = engine::RenderWorld::Of(o.run.world).screen();
  const float unitsPerPixel = 2 * o.camera->orthographicSize() / static_cast<float>(screen.height);
  // The label's position is the centre of its box, so half the width goes off to the left and half
  // the height is added upwards to reach the corner.
  const engine::Vector3 topLeft =
      overlay.label()->transform().position() -
      engine::Vector3(overlay.label()->rectSize().x / 2, -overlay.label()->rectSize().y / 2, 0);
  // Screen points count y from the bottom, which makes the full height the top edge.
  const engine::Vector3 expected = o.camera->ScreenToWorldPoint({0, static_cast<float>(screen.height), 10});
  EXPECT_NEAR(topLeft.x, expected.x, 1e-3);
  EXPECT_NEAR(topLeft.y, expected.y, 1e-3);
  EXPECT_NEAR(overlay.label()->rectSize().x, static_cast<float>(screen.width) * unitsPerPixel, 1e-3);
  EXPECT_NEAR(overlay.label()->rectSize().y, static_cast<float>(screen.height) * 0.02f * unitsPerPixel, 1e-3);
  // The last factor 10 turns world units into font size, the inverse of kEmPerFontSize.
  EXPECT_NEAR(overlay.label()->fontSize(), static_cast<float>(screen.height) * 0.05f * unitsPerPixel * 10, 1e-3);
}

TEST(MorvixFPSDisplay, DeviceLinesShowOnlyWhenAskedAndNothingWhileHidden) {
  OverlayRun o;
  engine::AppInfo& app = o.run.world.app();
  app.graphicsShaderLevel = 35;
  app.graphicsMemorySize = 1024;
  app.systemMemorySize = 3000;
  app.processorCount = 6;
  app.screenDpi = 440;
  app.displayWidth = 1080;
  app.displayHeight = 2340;
  auto& overlay = engine::GameObject::Create("device").AddComponent<Morvix::FPSDisplay>();
  o.run.Frames(1);
  EXPECT_EQ(overlay.label(0)->text(), "2.0 ms (500 fps)");
  for (int line = 1; line < Morvix::FPSDisplay::kLines; ++line)
    EXPECT_FALSE(overlay.label(line)->gameObject().activeSelf()) << "only the frame time: line " << line;

  overlay.dispOnlyFPS = false;
  o.run.Frames(1);
  // The W and H figures come from GameDatas, not from the display size set above, so they are read
  // here rather than written out.
  const int w = GameDatas::width(), h = GameDatas::height();
  // The second frame smooths 0.002 to 0.002 + 0.018 x 0.1 = 0.0038 s, or 263 fps. The last line
  // expects the score 3000 x 3 x 3 = 27000 for the figures set above.
  const std::string expected[] = {
      "3.8 ms (263 fps)",
      "Shad: 35",
      "VRam: 1024 --- DRam: 3000",
      "Cpus: 6 --- DPI: 440",
      "Reso: 1080 x 2340 @ 60Hz --- W:" + std::to_string(w) + "H:" + std::to_string(h),
      devtools::DeviceQuality::Rate(w, h, 3000 * 3 * 3).Line(),
  };
  for (int line = 0; line < Morvix::FPSDisplay::kLines; ++line) {
    EXPECT_TRUE(overlay.label(line)->gameObject().activeSelf()) << line;
    EXPECT_EQ(overlay.label(line)->text(), expected[line]) << line;
    EXPECT_EQ(overlay.label(line)->color(), engine::Color::green());
  }
  // Line k stands k lines of 2 % of the screen height lower.
  const float step = overlay.label(0)->rectSize().y;
  EXPECT_NEAR(overlay.label(0)->transform().position().y - overlay.label(3)->transform().position().y, 3 * step, 1e-3);

  overlay.display = false;
  o.run.Frames(1);
  for (int line = 0; line < Morvix::FPSDisplay::kLines; ++line)
    EXPECT_FALSE(overlay.label(line)->gameObject().activeSelf()) << line;
}

}  // namespace
