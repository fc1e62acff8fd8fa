#pragma once
// What the end-to-end runs on the embedded online database share: a base fixture with the data
// folder, the stand-ins' settings, the operators' tool on its database, the game started online
// up to the home board, frames run with wall time for the stand-ins' threads, taps on scene
// objects, typing into text fields and screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/online_admin/AdminCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace e2e {

class OnlineRun : public ::testing::Test {
 protected:
  explicit OnlineRun(const char* folder) : data(folder) {}

  // Writes the stand-ins' settings; by default the sign-in answers at once.
  void SetStandIns(const std::string& settings = R"({"signin": {"latencySeconds": 0}})") {
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << settings;
  }
  // Runs the operators' tool on the data folder's database; answers what it printed.
  std::string Admin(std::vector<std::string> command) {
    command.insert(command.begin(), {"--data-dir", data.path().string()});
    std::ostringstream out, err;
    EXPECT_EQ(online_admin::RunAdminCommand(command, out, err), 0) << err.str();
    return out.str();
  }
  // A headless engine on the data folder with an empty input script "<name>.input", online
  // whatever the machine running the test has, the game's scenes defined, the log-in calendar
  // kept shut and the tutorial done. What the run starts from is stored next, then Home().
  void Start(const std::string& name, unsigned seed) {
    name_ = name;
    const std::filesystem::path script = data.path() / (name + ".input");
    std::ofstream(script).close();
    engine.emplace(ScriptedOptions(data.path(), script, seed));
    engine->world().services().Find<engine::NetworkReachability>()->SetForced(engine::Reachability::ViaLocalArea);
    app::DefineGameScenes();
    KeepCalendarShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
  }
  // The start-up scene, run until the home board shows.
  void Home() {
    engine->world().scenes().LoadScene(0);
    RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  // Paced frames until done() holds, with the stand-ins' threads given wall time (at most 10 s).
  template <class Condition>
  void RunUntil(Condition done) {
    engine::testing::FramesUntil(*engine, done, std::chrono::seconds(10));
    Frames(20);
  }
  void Tap(const engine::GameObject& target) {
    ASSERT_TRUE(target.activeInHierarchy()) << target.name();
    TapObject(*engine, target);
  }
  // Taps a text field's box and types `text` on the keyboard, as the window reports it.
  void TypeInto(const engine::GameObject& box, const std::string& text) {
    Tap(box);
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::Text(text));
    Frames(2);
  }
  // Saves the frame, 20 frames on, as screenshots/<name given to Start>_<name>.png.
  void Screenshot(const std::string& name) {
    Frames(20);
    e2e::Screenshot(*engine, name_ + "_" + name);
  }

  engine::TempDirectory data;
  std::optional<engine::Engine> engine;

 private:
  std::string name_;
};

}  // namespace e2e
