// The road into a campaign stage, headless, from an input script on a fresh data folder: the
// home board's map button, the map scrolled to the stage target, a tap on an earlier node, and
// Play on the stage entry board, which pays the stage's energy once and loads the stage scene.
// A screenshot of each board goes into screenshots/ under the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/campaign/scene/MapLayout.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace campaign_e2e {
namespace {

using e2e::At;
using e2e::Line;

constexpr int kTarget = 5, kChosen = 3, kEnergy = 7;
constexpr At kHomeMap{0, 3}, kStagePlay{0, -3.8f};
constexpr int kMapTap = 320, kNodeTap = 420, kPlayTap = 520, kDoublePlay = 530;

// Node `index` on screen while the map is scrolled to node `centred`.
At NodeOnScreen(int index, int centred) {
  const std::vector<engine::Vector3> nodes = MapLayout::MainNodes();
  return {nodes[index].x, nodes[index].y - nodes[centred].y};
}

std::filesystem::path WriteScript(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "map-to-stage.input";
  std::ofstream out(path);
  struct Tap {
    int frame;
    At at;
  };
  for (const Tap& tap : {Tap{kMapTap, kHomeMap}, Tap{kNodeTap, NodeOnScreen(kChosen, kTarget)}, Tap{kPlayTap, kStagePlay},
                         Tap{kDoublePlay, kStagePlay}})
    out << Line(tap.frame, "Began", tap.at) << Line(tap.frame + 2, "Ended", tap.at);
  return path;
}

class MapToStage : public ::testing::Test {
 protected:
  MapToStage() {
    app::DefineGameScenes();
    engine.world().scenes().AddLoadedListener(
        [this](const engine::SceneManager::SceneInfo& scene) { loads.push_back(scene.buildIndex); });
    PlayerPreferences::SetInt("TUTORIAL", 6);
    PlayerPreferences::SetInt("StageTarget", kTarget);
    PlayerPreferences::SetInt("Energy", kEnergy);
    engine.world().scenes().LoadScene(0);
  }

  void RunTo(int last) {
    while (engine.framesRun() < last) engine.Frame();
  }
  int Loaded(int scene) const { return static_cast<int>(std::count(loads.begin(), loads.end(), scene)); }
  void Screenshot(const std::string& name) { e2e::Screenshot(engine, "campaign_" + name); }

  engine::TempDirectory data{"e2e-campaign"};
  engine::Engine engine{e2e::ScriptedOptions(data.path(), WriteScript(data.path()), 23)};
  std::vector<int> loads;
};

TEST_F(MapToStage, HomeMapNodeAndPlayPayTheEnergyOnceAndLoadTheStage) {
  RunTo(kMapTap - 10);
  ASSERT_EQ(Loaded(1), 1) << "the start-up leads home";
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Screenshot("home");

  RunTo(kNodeTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "the home board's map button opens the map";
  EXPECT_EQ(Stage_Datas::StageCurrent(), kTarget) << "shown first, the map centres the stage target";
  Screenshot("map");

  RunTo(kPlayTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "a reached node opens the stage entry board";
  EXPECT_EQ(Stage_Datas::StageCurrent(), kChosen);
  EXPECT_FALSE(Stage_Datas::IsBranch());
  Screenshot("stage");

  RunTo(kDoublePlay + 40);
  EXPECT_EQ(Loaded(2), 1) << "Play loads the stage scene";
  EXPECT_EQ(GameMode::playMode(), PlayMode::Normal);
  EXPECT_EQ(GameDatas::Energy(), kEnergy - Stage_Datas::GetCostEnergyForPlay(kChosen, 0)) << "paid once for two presses";
  EXPECT_EQ(GameDatas::Energy(), 2);
}

}  // namespace
}  // namespace campaign_e2e
