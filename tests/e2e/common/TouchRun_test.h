#pragma once
// A headless run of the game's scenes on a fresh data folder, a manual clock and a store that
// answers at once (unless a test sets other settings), driven by touches pushed on the boards' own objects: the
// start-up scene to the home board (no calendar or video offer over it), frames, taps and lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace e2e {

class TouchRun : public ::testing::Test {
 protected:
  // `name` names the data folder and the input script; `startsAt` is the device clock's start.
  TouchRun(const std::string& name, unsigned seed, engine::WallTime startsAt)
      : data("e2e-" + name), name_(name), seed_(seed), startsAt_(startsAt) {}

  // The game's scenes up to the home board; `stored` writes what the run starts from, before
  // the first scene.
  void Launch(const std::function<void()>& stored = {}) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << storeSettings;
    Start();
    if (stored) stored();
    app::DefineGameScenes();
    KeepCalendarShut();  // the new day's calendar would cover the home board
    KeepVideoOfferShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    engine->world().scenes().LoadScene(0);
    Frames(320);
  }
  // A fresh engine on the same data folder, the clock where it started.
  void Start() {
    const std::filesystem::path script = data.path() / (name_ + ".input");
    std::ofstream(script).close();
    engine.emplace(ScriptedOptions(data.path(), script, seed_));
    auto manual = std::make_unique<engine::ManualDeviceClock>(startsAt_);
    clock = manual.get();
    engine->world().SetDeviceClock(std::move(manual));
  }
  void Restart() {
    engine.reset();
    Start();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Frames until done: the store answers from its own thread.
  void FramesUntil(const std::function<bool()>& done) { engine::testing::FramesUntil(*engine, done); }
  void Tap(const engine::GameObject& target) { TapObject(*engine, target); }
  // The back key pressed and let go, then a second for what it does.
  void PressEscape() {
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    Frames(2);
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    Seconds(1);
  }
  engine::GameObject& Find(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    EXPECT_NE(found, nullptr) << root.gameObject().name() << "/" << path;
    return found->gameObject();
  }
  engine::GameObject& Find(const char* root, const char* path) {
    engine::GameObject* object = engine->world().Find(root);
    EXPECT_NE(object, nullptr) << root;
    return Find(object->transform(), path);
  }
  template <class T>
  T& Shown() {
    T* found = engine->world().FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Saves the frame, half a second on, as screenshots/<run name>_<name>.png.
  void Screenshot(const std::string& name) {
    Frames(30);
    e2e::Screenshot(*engine, name_ + "_" + name);
  }

  engine::TempDirectory data;
  // The stand-in settings the next Launch writes: a store that answers at once with success.
  std::string storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
  std::optional<engine::Engine> engine;
  engine::ManualDeviceClock* clock = nullptr;

 private:
  std::string name_;
  unsigned seed_;
  engine::WallTime startsAt_;
};

}  // namespace e2e
