#pragma once
// The upgrade boards' scripted runs: a fresh data folder past the tutorial, the player's taps
// from an input script, the game's scenes from start-up, and screenshots named upgrades_*.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace upgrades_e2e {

// The home board is up by this frame.
inline constexpr int kHomeReady = 320;

class UpgradesRun : public ::testing::Test {
 protected:
  using Taps = std::vector<std::pair<int, e2e::At>>;
  void Start(const Taps& taps) {
    const std::filesystem::path script = data.path() / "upgrades.input";
    {
      std::ofstream out(script);
      for (const auto& [frame, at] : taps) out << e2e::Line(frame, "Began", at) << e2e::Line(frame + 2, "Ended", at);
    }
    engine.emplace(e2e::ScriptedOptions(data.path(), script, 29));
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    e2e::KeepVideoOfferShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
  }
  void Launch() { engine->world().scenes().LoadScene(0); }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "upgrades_" + name); }

  engine::TempDirectory data{"e2e-upgrades"};
  std::optional<engine::Engine> engine;
};

}  // namespace upgrades_e2e
