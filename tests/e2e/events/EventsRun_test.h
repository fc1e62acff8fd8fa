#pragma once
// The events runs' fixture: a fresh data folder whose stand-in store completes every purchase at
// once, an input script of taps, the game's scenes with a player past the tutorial on stage 10
// who has seen the map's pass strip before, frames run up to a count or until the store has
// answered, and screenshots named
// "events_" + name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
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
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
    engine.emplace(ScriptedOptions(data.path(), script, 23));
    app::DefineGameScenes();
    KeepCalendarShut();    // the new day's calendar would cover the home board and keep its taps
    KeepVideoOfferShut();  // the video offer would cover the home board
    PlayerPreferences::SetInt("TUTORIAL", 6);
    PlayerPreferences::SetInt("StageTarget", 10);
    // The map first showed the classic pass long ago (its first showing starts a fresh season).
    PlayerPreferences::SetInt("FirstUnlockBattlePass", 1);
  }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  // Frames until done(), the ones left before `last` spread over the real time a thread's
  // answer may take, so a tap scripted at `last` comes only once the store has answered.
  void RunUntilBefore(int last, const std::function<bool()>& done) {
    const int left = std::max(1, last - engine->framesRun());
    const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(engine::testing::kThreadAnswerWait) / left;
    while (!done() && engine->framesRun() < last) {
      std::this_thread::sleep_for(pause);
      engine->Frame();
    }
  }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "events_" + name); }

  engine::TempDirectory data{"e2e-events"};
  std::optional<engine::Engine> engine;
};

}  // namespace e2e
