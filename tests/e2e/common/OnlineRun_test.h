#pragma once
// What the end-to-end runs on the embedded online database share: a base fixture with the data
// folder, the operators' tool on its database, frames run with wall time for the stand-ins'
// threads, and taps on scene objects.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/online_admin/AdminCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/TempDirectory.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace e2e {

class OnlineRun : public ::testing::Test {
 protected:
  explicit OnlineRun(const char* folder) : data(folder) {}

  // Runs the operators' tool on the data folder's database; answers what it printed.
  std::string Admin(std::vector<std::string> command) {
    command.insert(command.begin(), {"--data-dir", data.path().string()});
    std::ostringstream out, err;
    EXPECT_EQ(online_admin::RunAdminCommand(command, out, err), 0) << err.str();
    return out.str();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  // Frames until done() holds, with the stand-ins' threads given wall time (at most 10 s).
  template <class Condition>
  void RunUntil(Condition done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(20);
  }
  void Tap(const engine::GameObject& target) {
    ASSERT_TRUE(target.activeInHierarchy()) << target.name();
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(target.transform().position());
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerDown(0, {at.x, at.y}));
    Frames(3);
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerUp(0));
    Frames(20);
  }

  engine::TempDirectory data;
  std::optional<engine::Engine> engine;
};

}  // namespace e2e
