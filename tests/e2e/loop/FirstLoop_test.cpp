// The first playable loop, headless, from an input script with a fixed seed: start-up, the
// home board, campaign stage 1 with its begin-play board, the ship steered by a drag, pause and
// resume, a death and a revive, a second death given up, the results saved and shown, back home
// on the stage entry board, and play again. It checks the device store after the run and writes a screenshot of each
// scene into screenshots/ under the test's working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"
#include "tests/e2e/loop/ShipSteps_test.h"

namespace loop_e2e {
namespace {

using e2e::At;
using e2e::Line;

// The buttons the player taps, where their boards put them.
constexpr At kHomePlay{0, 1.2f}, kBeginPlay{0, -1.6f}, kPause{4.6f, 8.9f}, kResume{0, -3.8f};
constexpr At kReviveContinue{0, -1.6f}, kReviveGiveUp{0, -3.8f}, kResultsContinue{2.1f, -3.8f}, kStagePlay{0, -3.8f};

// The player's input, by frame (the run's first frame is 1): taps, and one steering drag.
struct Tap {
  int frame;
  At at;
};
constexpr Tap kTaps[] = {{320, kHomePlay},         {520, kBeginPlay},      {720, kPause},
                         {750, kResume},           {940, kReviveContinue}, {1140, kReviveGiveUp},
                         {1370, kResultsContinue}, {1440, kStagePlay}};
constexpr int kDragFrom = 600, kDragTo = 660;
constexpr At kDragStart{0, -5}, kDragEnd{2.5f, -3};
constexpr int kDeaths[] = {800, 1000};
constexpr int kPickUpFrame = 680, kCoinsPickedUp = 40;

std::filesystem::path WriteScript(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "first-loop.input";
  std::ofstream out(path);
  for (const Tap& tap : kTaps) out << Line(tap.frame, "Began", tap.at) << Line(tap.frame + 2, "Ended", tap.at);
  out << Line(kDragFrom, "Began", kDragStart);
  for (int frame = kDragFrom + 1; frame < kDragTo; ++frame) {
    const float t = static_cast<float>(frame - kDragFrom) / (kDragTo - kDragFrom);
    out << Line(frame, "Moved",
                {kDragStart.x + (kDragEnd.x - kDragStart.x) * t, kDragStart.y + (kDragEnd.y - kDragStart.y) * t});
  }
  out << Line(kDragTo, "Ended", kDragEnd);
  return path;
}

class FirstLoop : public ::testing::Test {
 protected:
  FirstLoop() {
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    e2e::KeepVideoOfferShut();
    engine.world().scenes().AddLoadedListener(
        [this](const engine::SceneManager::SceneInfo& scene) { loads.push_back(scene.buildIndex); });
    PlayerPreferences::SetInt("TUTORIAL", 6);  // past the tutorial stages, which start without the home scene
    GameDatas::SetCoins(500);
    engine.world().scenes().LoadScene(0);
  }

  // Runs up to and including frame `last`, with the ship's deaths at their frames.
  void RunTo(int last) {
    while (engine.framesRun() < last) {
      const int next = engine.framesRun() + 1;
      for (int death : kDeaths) {
        if (next == death) {
          EXPECT_TRUE(ShipDies()) << "frame " << next;
        }
      }
      if (next == kPickUpFrame) ShipPicksUpCoins(kCoinsPickedUp);
      engine.Frame();
    }
  }
  static Sub_Player* Ship() { return engine::World::Current().FindObjectOfType<Sub_Player>(); }
  int Loaded(int scene) const { return static_cast<int>(std::count(loads.begin(), loads.end(), scene)); }
  void Screenshot(const std::string& name) { e2e::Screenshot(engine, "loop_" + name); }

  engine::TempDirectory data{"e2e-loop"};
  engine::Engine engine{e2e::ScriptedOptions(data.path(), WriteScript(data.path()), 19)};
  std::vector<int> loads;
};

TEST_F(FirstLoop, PlaysFromStartUpThroughAStageAndItsResultsBackHomeAndAgain) {
  RunTo(20);
  Screenshot("startup");
  RunTo(310);
  ASSERT_EQ(Loaded(1), 1) << "the start-up leads home";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Screenshot("home");

  RunTo(500);
  ASSERT_EQ(Loaded(2), 1) << "the home board's play button starts the stage";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardBeginPlay);
  Screenshot("stage");
  RunTo(kDragFrom - 1);
  ASSERT_NE(Ship(), nullptr) << "the stage has the ship";
  const float before = Ship()->transform().position().x;
  RunTo(700);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_GT(Ship()->transform().position().x, before + 1) << "the drag steered the ship to the right";

  RunTo(735);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  Screenshot("pause");
  RunTo(790);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing) << "resumed";

  RunTo(930);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  Screenshot("revive");
  RunTo(990);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing) << "revived";

  RunTo(1360);
  ASSERT_EQ(Loaded(3), 1) << "giving up ends on the results";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  Screenshot("results");
  // Saved before the board showed them: the stage's coins, and no stars for a defeat.
  EXPECT_GE(Board_Endgame::coinRewarded(), kCoinsPickedUp);
  EXPECT_EQ(PlayerPreferences::GetInt("GCoins", 0), 500 + Board_Endgame::coinRewarded());
  EXPECT_EQ(Stage_Datas::GetStarStageMaster(0, 0), 0);
  EXPECT_EQ(GameDatas::StarCount(), 0);

  RunTo(1430);
  ASSERT_EQ(Loaded(1), 2) << "continue goes home";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "on the stage entry board of the stage just played";
  RunTo(1500);
  EXPECT_EQ(Loaded(2), 2) << "and the player plays again";

  // What the start-up stored once for this launch and day.
  EXPECT_EQ(PlayerPreferences::GetInt("OPEN_GAME", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_OPEN_GAME", 0), 1);
  EXPECT_NE(PlayerPreferences::GetString("LogInDays", ""), "");
}

}  // namespace
}  // namespace loop_e2e
