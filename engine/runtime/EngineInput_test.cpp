/*
 * Runs headless engines on input scripts written to a temporary folder, one well formed and one
 * with a faulty second line. InputProbe turns what Input reports in each Update into a line of
 * text, so the first test can compare a whole run, frame by frame, with a list of strings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

// Notes, in Update, what the frame's input shows.
class InputProbe final : public Component {
 public:
  explicit InputProbe(std::vector<std::string>& seen) : seen_(seen) {}
  void Update() override {
    // A line is noted even without input, so quiet frames show up as a bare number.
    std::string line = std::to_string(Time::frameCount()) + ":";
    if (Input::touchCount() > 0) line += " touch" + std::to_string(static_cast<int>(Input::GetTouch(0).phase));
    if (Input::GetMouseButtonDown(0)) line += " pointer-down";
    if (Input::GetKeyDown(KeyCode::Escape)) line += " back";
    seen_.push_back(line);
  }

 private:
  std::vector<std::string>& seen_;
};

EngineOptions WithScript(const TempDirectory& dir, const std::string& script) {
  std::filesystem::path path = dir.path() / "input.jsonl";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before an Engine loads it.
  std::ofstream(path) << script;
  EngineOptions options = testing::HeadlessOptions(dir.path());
  options.inputScript = path;
  return options;
}

TEST(EngineInput, TheScriptReachesComponentsInTheFrameItNames) {
  TempDirectory dir("engine-input");
  EngineOptions options = WithScript(dir,
                                     "{\"frame\":2,\"finger\":0,\"phase\":\"Began\",\"x\":540,\"y\":960}\n"
                                     "{\"frame\":3,\"key\":\"Escape\",\"down\":true}\n"
                                     "{\"frame\":4,\"finger\":0,\"phase\":\"Ended\"}\n");
  // The finger has no entry for frame 3 and is reported as Stationary there; frame 5 shows that
  // nothing lingers after the touch has ended.
  options.frames = 5;
  Engine engine(options);
  std::vector<std::string> seen;
  GameObject::Create("probe").AddComponent<InputProbe>(seen);
  EXPECT_EQ(engine.Run(), 0);
  // Phases: 0 Began, 2 Stationary, 3 Ended.
  EXPECT_EQ(seen, (std::vector<std::string>{"1:", "2: touch0 pointer-down", "3: touch2 back", "4: touch3", "5:"}));
}

TEST(EngineInput, AScriptThatIsNotUnderstoodStopsTheRunBeforeItsFirstFrame) {
  TempDirectory dir("engine-input");
  std::vector<std::string> errors;
  // Set before the engine is built, since its constructor loads the script and logs the error. The
  // sink refers to a local vector, so the previous one is put back before the test ends.
  LogSink previous = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  EngineOptions options =
      WithScript(dir, "{\"frame\":1,\"key\":\"Escape\",\"down\":true}\n{\"frame\":2,\"finger\":0}\n");
  options.frames = 3;
  Engine engine(options);
  // The failed load makes Run return 1 before its loop, whatever the frame limit.
  EXPECT_EQ(engine.Run(), 1);
  Log::SetSink(previous);
  EXPECT_EQ(engine.framesRun(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (dir.path() / "input.jsonl").string() +
                           ":2: \"phase\" must be Began, Moved, Stationary, Ended or Canceled, got null");
}

}  // namespace
}  // namespace engine
