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

// Frames, a millisecond apart, until done() or kThreadAnswerWait has passed; whether done.
inline bool FramesUntil(Engine& engine, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + kThreadAnswerWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
