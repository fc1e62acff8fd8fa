#pragma once
// Test helpers: a headless engine at 60 frames per second, frames run until another thread's
// answer is in, and a component that records the lifecycle calls it receives; with them the
// render helpers' MakeMainCamera.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TempDirectory.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/runtime/Engine.h"

namespace engine::testing {

// Headless, with its data (the device store) in `dataDir`.
inline EngineOptions HeadlessOptions(const std::filesystem::path& dataDir) {
  EngineOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  return o;
}

// A headless engine on a fresh data folder of its own.
struct HeadlessEngine {
  TempDirectory data{"engine-test"};
  Engine engine{HeadlessOptions(data.path())};
  World& world = engine.world();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
};

// How long a test waits, in real time, for an answer a service posts from its own thread: long
// enough for a loaded machine or a sanitizer build, since a passing test stops waiting as soon
// as the answer is in.
inline constexpr std::chrono::seconds kThreadAnswerWait{30};

// In a test's waits game time passes at most this many times as fast as the wall clock. An answer
// a service's own thread takes wall time for (a database write, a stand-in's reply) then meets
// the game's own time-outs about as it would in play, only sooner: a write that a loaded machine
// or a sanitizer build makes in a second still beats a ten-second time-out of the game.
inline constexpr double kGameTimePerWallTime = 4;

// Frames run one at a time, each followed by a wait until the wall clock has caught up with the
// game time they have run, at kGameTimePerWallTime.
class PacedFrames {
 public:
  explicit PacedFrames(Engine& engine) : engine_(engine) {}
  void Next() {
    engine_.Frame();
    gameSeconds_ += engine_.world().time().unscaledDeltaTime();
    std::this_thread::sleep_until(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(gameSeconds_ / kGameTimePerWallTime)));
  }

 private:
  Engine& engine_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double gameSeconds_ = 0;
};

// Paced frames until done() holds or `wait` has passed; whether done.
inline bool FramesUntil(Engine& engine, const std::function<bool()>& done,
                        std::chrono::steady_clock::duration wait = kThreadAnswerWait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  PacedFrames frames(engine);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    frames.Next();
  }
  return true;
}

// Appends "<name>.<call>" to a shared log for each lifecycle call.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& call) { log_.push_back(name_ + "." + call); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace engine::testing
