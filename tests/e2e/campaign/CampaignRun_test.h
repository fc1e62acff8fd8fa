#pragma once
// The campaign's end-to-end fixture: a fresh data folder past the tutorial, the player's taps
// from an input script, the game's scenes, and screenshots named "campaign_" + name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ui/boards/BoardEvent.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace campaign_e2e {

using e2e::At;

struct Tap {
  int frame;
  At at;
};

// A finger pressed at `from` on `frame`, moved to `to` over `steps` frames, then lifted.
struct Drag {
  int frame;
  At from, to;
  int steps = 10;
};

class Campaign : public ::testing::Test {
 protected:
  void Start(const std::vector<Tap>& taps, int stageTarget, const std::vector<Drag>& drags = {}) {
    const std::filesystem::path script = data.path() / "campaign.input";
    {
      std::ofstream out(script);
      for (const Tap& tap : taps)
        out << e2e::Line(tap.frame, "Began", tap.at) << e2e::Line(tap.frame + 2, "Ended", tap.at);
      for (const Drag& drag : drags) {
        out << e2e::Line(drag.frame, "Began", drag.from);
        for (int step = 1; step <= drag.steps; ++step) {
          const float t = static_cast<float>(step) / static_cast<float>(drag.steps);
          out << e2e::Line(drag.frame + step, "Moved",
                           {drag.from.x + (drag.to.x - drag.from.x) * t, drag.from.y + (drag.to.y - drag.from.y) * t});
        }
        out << e2e::Line(drag.frame + drag.steps + 1, "Ended", drag.to);
      }
    }
    engine.emplace(e2e::ScriptedOptions(data.path(), script, 23));
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    e2e::KeepVideoOfferShut();
    engine->world().scenes().AddLoadedListener(
        [this](const engine::SceneManager::SceneInfo& scene) { loads.push_back(scene.buildIndex); });
    PlayerPreferences::SetInt("TUTORIAL", 6);
    PlayerPreferences::SetInt("StageTarget", stageTarget);
  }
  void Launch() { engine->world().scenes().LoadScene(0); }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  // Opens a board as the boards that lead to it would (the quest board's openings).
  static void Open(BoardID id) {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
  }
  int Loaded(int scene) const { return static_cast<int>(std::count(loads.begin(), loads.end(), scene)); }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "campaign_" + name); }

  engine::TempDirectory data{"e2e-campaign"};
  std::optional<engine::Engine> engine;
  std::vector<int> loads;
};

}  // namespace campaign_e2e
