/*
 * Runs the placeholder inside a headless engine, with a scripted touch as the press, and checks
 * how and on which frame it ends. Each case gets a fresh engine and steps the screen by hand after
 * every engine frame, so that the step sees that frame's input.
 */
#include "engine/runtime/WindowAdScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

// The close button's centre on the default 1080 x 1920 screen, in pixels from the bottom left.
constexpr int kCloseX = 945, kCloseY = 1785;

// One second in steps of 1/60 is up on frame 60, while a press on the button ends the ad on frame
// 3, by which time two steps have marked it as drawn. The press at (540, 960), the middle of the
// screen, must change nothing.
TEST(WindowAdScreen, APlaceholderCoversTheGameUntilItsTimeIsUpOrItsCloseButtonIsPressed) {
  struct Case {
    const char* name;
    std::optional<std::pair<int, int>> pressAt;  // frame 3
    AdEnding expected;
    int endFrame;
  };
  for (const Case& test : {Case{"watched", std::nullopt, AdEnding::Completed, 60},
                           Case{"closed", std::pair{kCloseX, kCloseY}, AdEnding::ClosedEarly, 3},
                           Case{"pressed elsewhere", std::pair{540, 960}, AdEnding::Completed, 60}}) {
    TempDirectory dir("ad-screen");
    EngineOptions options = testing::HeadlessOptions(dir.path());
    if (test.pressAt) {
      options.inputScript = dir.path() / "input.jsonl";
      std::ofstream(options.inputScript) << "{\"frame\":3,\"finger\":0,\"phase\":\"Began\",\"x\":"
                                         << test.pressAt->first << ",\"y\":" << test.pressAt->second << "}\n";
    }
    Engine engine(options);
    WindowAdScreen screen(engine.world());
    std::optional<AdEnding> ended;
    int endedAt = 0;
    screen.Present(AdFormat::Rewarded, 1.0, [&](AdEnding ending) { ended = ending; });
    EXPECT_NE(engine.world().Find("Ad Screen"), nullptr) << test.name;
    // The limit of 90 frames lets a placeholder that never ends fail the test rather than hang it.
    for (int frame = 1; frame <= 90 && !ended; ++frame) {
      engine.Frame();
      screen.Step(1.0 / 60);
      endedAt = frame;
    }
    EXPECT_EQ(ended, test.expected) << test.name;
    EXPECT_EQ(endedAt, test.endFrame) << test.name;
    // One more frame is run before the tree is expected to be gone.
    engine.Frame();
    EXPECT_EQ(engine.world().Find("Ad Screen"), nullptr) << test.name;
  }
}

}  // namespace
}  // namespace engine
