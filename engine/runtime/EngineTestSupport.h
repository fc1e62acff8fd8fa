#pragma once
// Test helpers: a headless engine at 60 frames per second and a component that records the
// lifecycle calls it receives; with them the render helpers' MakeMainCamera.
#include <string>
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
