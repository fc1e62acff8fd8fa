#pragma once
// The events runs' fixture: a fresh data folder whose stand-in store completes every purchase at
// once, an input script of taps, the game's scenes with a player past the tutorial on stage 10
// who has seen the map's pass strip before, frames run up to a count, and screenshots named
// "events_" + name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace e2e {

struct Tap {
  int frame;
  At at;
};

class EventsRun : public ::testing::Test {
 protected:
  void Start(const std::vector<Tap>& taps) {
    const std::filesystem::path script = data.path() / "events.input";
    {
      std::ofstream out(script);
      for (const Tap& tap : taps) out << Line(tap.frame, "Began", tap.at) << Line(tap.frame + 2, "Ended", tap.at);
    }
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
    engine.emplace(ScriptedOptions(data.path(), script, 23));
    app::DefineGameScenes();
    KeepVideoOfferShut();  // the video offer would cover the home board
    PlayerPreferences::SetInt("TUTORIAL", 6);
    PlayerPreferences::SetInt("StageTarget", 10);
    // The map first showed the classic pass long ago (its first showing starts a fresh season).
    PlayerPreferences::SetInt("FirstUnlockBattlePass", 1);
  }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "events_" + name); }

  engine::TempDirectory data{"e2e-events"};
  std::optional<engine::Engine> engine;
};

}  // namespace e2e
