/*
 * Sets device figures on a headless engine and checks what the display components make of them:
 * score, level, resolution, camera size and frame rate. Tests that go through a table of devices
 * or screens build a new engine for each row, because the native size and the once-per-run choice
 * belong to a run. Expected sizes assume the headless screen's native 1080 x 1920.
 */
#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/scenes/CameraScaler.h"
#include "game/foundation/scenes/GameSetupTargetFrameRate.h"
#include "game/foundation/scenes/Preload_Behaviour.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

class DisplayTest : public ::testing::Test {
 protected:
  // Changes only the figures the score reads; nothing is chosen again until a component wakes or a
  // test asks for it.
  void Device(int shaderLevel, int processors, int graphicsMemory) {
    engine::AppInfo& app = run.world.app();
    app.graphicsShaderLevel = shaderLevel;
    app.processorCount = processors;
    app.graphicsMemorySize = graphicsMemory;
  }
  engine::testing::HeadlessEngine run;
};

TEST_F(DisplayTest, TheHardwareScoreChoosesTheResolution) {
  struct Case {
    int shader, processors, memory, score, level, width, height;
  };
  // The rows sit on or near the edges of the bands. The last one is 2000 * 2 * 3 = 12000, exactly
  // the first floor, and so earns level 1; shader levels 9 and 10 fall on either side of the first
  // base change.
  const Case cases[] = {
      {45, 8, 3072, 48000, 5, 1080, 1920}, {35, 4, 2048, 24000, 3, 864, 1536},
      {25, 2, 100, 1000, 0, 540, 960},  // 128 MB or less halves the score
      {9, 6, 1024, 9000, 0, 540, 960},     {10, 7, 600, 7800, 0, 540, 960},
      {50, 3, 200, 4000, 0, 540, 960},     {20, 4, 1500, 12000, 1, 648, 1152},
  };
  for (const Case& c : cases) {
    // A new run reads the native size afresh, so the resolution set by one row does not become the
    // base of the next.
    engine::testing::HeadlessEngine fresh;
    engine::AppInfo& app = fresh.world.app();
    app.graphicsShaderLevel = c.shader;
    app.processorCount = c.processors;
    app.graphicsMemorySize = c.memory;
    EXPECT_EQ(GraphicsAutoQualityLevel::HardwareScore(), c.score) << c.shader;
    EXPECT_EQ(GraphicsAutoQualityLevel::QualityLevel(c.score), c.level) << c.score;
    GraphicsAutoQualityLevel::AutoChooseQualityLevel();
    EXPECT_EQ(engine::Screen::width(), c.width) << c.score;
    EXPECT_EQ(engine::Screen::height(), c.height) << c.score;
    EXPECT_TRUE(engine::Screen::fullScreen());
  }
}

TEST_F(DisplayTest, LevelsStartAtTheirFloors) {
  const int floors[] = {12000, 16000, 20000, 28000, 36000};
  for (int level = 0; level < 5; ++level) {
    // One point below a floor still belongs to the level under it: 11999 gives 0 and 12000 gives
    // 1.
    EXPECT_EQ(GraphicsAutoQualityLevel::QualityLevel(floors[level] - 1), level);
    EXPECT_EQ(GraphicsAutoQualityLevel::QualityLevel(floors[level]), level + 1);
  }
}

TEST_F(DisplayTest, TheChoiceIsMadeOncePerRunAndAlwaysScalesTheNativeSize) {
  Device(35, 4, 2048);
  engine::GameObject::Create("Quality").AddComponent<GraphicsAutoQualityLevel>();
  EXPECT_TRUE(GraphicsAutoQualityLevel::isSetQuality());
  EXPECT_EQ(engine::Screen::width(), 864);
  // This weaker device would earn level 0 and a width of 540, so a width that stays at 864 shows
  // that the second component chose nothing.
  Device(25, 2, 100);
  engine::GameObject::Create("Quality in the next scene").AddComponent<GraphicsAutoQualityLevel>();
  EXPECT_EQ(engine::Screen::width(), 864);

  GraphicsAutoQualityLevel::SetGraphicsLevel(4);
  EXPECT_EQ(engine::Screen::width(), 972);  // 0.9 of 1080, not of 864
  EXPECT_EQ(engine::Screen::height(), 1728);
}

TEST_F(DisplayTest, ThePreloadVariantStoresTheLevelAsTheGraphicsSetting) {
  Device(35, 4, 2048);
  Preload_Behaviour::AutoChooseQualityLevel();
  EXPECT_EQ(GameDatas::GraphicsLevel(), 3);
  // The default of -1 is no valid level, so a setting that was never stored cannot pass for a
  // stored one.
  EXPECT_EQ(PlayerPreferences::GetInt("GraphicsLevel", -1), 3);
  EXPECT_EQ(engine::Screen::width(), 864);
}

TEST_F(DisplayTest, CamerasKeepTheWidthOnTallScreensAndTheHeightOnShortOnes) {
  struct Case {
    int width, height;
    float size;
  };
  // The orthographic size is half the visible height. At 1080 x 2400 the aspect is 0.45, and 12.0
  // * 0.45 = 5.4 is the same half width as 9.6 * 0.5625 on the 1080 x 1920 screen. The wider 1536
  // x 2048 screen keeps 9.6 and simply shows more at the sides.
  for (Case c : {Case{1080, 1920, 9.6f}, Case{1080, 2400, 12.0f}, Case{1536, 2048, 9.6f}}) {
    engine::testing::HeadlessEngine fresh;
    engine::Screen::SetResolution(c.width, c.height, false);
    auto& first = engine::GameObject::Create("Main").AddComponent<engine::Camera>();
    auto& second = engine::GameObject::Create("UI").AddComponent<engine::Camera>();
    engine::GameObject& object = engine::GameObject::Create("CameraScaler");
    // The cameras have to be listed before the scaler wakes, so the object is activated last.
    object.SetActive(false);
    object.AddComponent<CameraScaler>().orthographicCameras = {&first, &second};
    object.SetActive(true);
    EXPECT_FLOAT_EQ(first.orthographicSize(), c.size) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(second.orthographicSize(), c.size) << c.width << "x" << c.height;
  }
}

TEST_F(DisplayTest, TheFrameRateSetUpTurnsVerticalSyncOffAndSetsItsTarget) {
  EXPECT_EQ(run.world.app().vSyncCount, 1);  // until a scene sets the rate up
  // The second pass shows that a later scene's component overrides the rate left by an earlier
  // one.
  for (const int sceneRate : {60, 30}) {
    engine::GameObject& object = engine::GameObject::Create("GameSetupTargetFrameRate");
    object.SetActive(false);
    auto& setUp = object.AddComponent<GameSetupTargetFrameRate>();
    EXPECT_EQ(setUp.targetFrameRate, 60);
    setUp.targetFrameRate = sceneRate;
    object.SetActive(true);
    EXPECT_EQ(run.world.app().vSyncCount, 0);
    EXPECT_EQ(run.world.app().targetFrameRate, sceneRate);
  }
  // Headless, the clock still takes its fixed steps of a sixtieth of a second.
  run.Frames(6);
  // The last rate set is 30, yet six frames add up to 6 / 60 = 0.1 s, not 0.2 s.
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.1, 1e-9);
}

}  // namespace
