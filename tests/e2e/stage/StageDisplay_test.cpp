// The heads-up display in the Game scene: pause from its button and on focus loss, and the
// button cluster's return home on resume.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::Gameplay::GP_Display;

class StageDisplay : public StageTest {
 protected:
  void LoadAndStart() {
    PlayerPreferences::SetInt("TUTORIAL", 6);
    LoadStage();
    StartPlay();
    Record(EventID::OpenBoard);
    engine::Time::SetTimeScale(1);  // as after the first touch
  }
  GP_Display& display() { return *world().FindObjectOfType<GP_Display>(); }
  int pauseBoardsAsked() const {
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(), [](const PostedEvent& e) {
      return e.id == EventID::OpenBoard && PayloadOf(e, EventID::OpenBoard).id == BoardID::BoardPause;
    }));
  }
  void TapPauseButton() {
    const engine::Vector3 at = display().btnPause->transform().position();
    Press({at.x, at.y});
    Frames(2);
    Release();
    Frames(2);
  }
};

TEST_F(StageDisplay, ThePauseButtonStopsTheGameAndOpensThePauseBoardAndResumeBringsTheClusterHome) {
  LoadAndStart();
  Seconds(1);
  TapPauseButton();
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(Board_Pause::freezeTime());
  EXPECT_EQ(pauseBoardsAsked(), 1);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);

  display().parentUiButtons->SetLocalPosition({1, 1, 0});  // following a released ship
  Post(EventID::ResumeGameEvent);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(display().parentUiButtons->localPosition(), display().posLeft);
}

TEST_F(StageDisplay, FocusLossPausesOnlyAGameThatIsPlayingAndRunning) {
  struct Case {
    const char* name;
    GameState state;
    float timeScale;
    int boards;
  } cases[] = {
      {"playing", GameState::Playing, 1, 1},
      {"in slow motion", GameState::Playing, 0.05f, 1},
      {"stopped by a board", GameState::Playing, 0, 0},
      {"revive pending", GameState::Paused, 1, 0},
      {"ended", GameState::Endgame, 1, 0},
  };
  for (const Case& c : cases) {
    LoadAndStart();
    recorded.clear();
    GP_States::gameState() = c.state;
    engine::Time::SetTimeScale(c.timeScale);
    world().NotifyFocus(false);
    EXPECT_EQ(pauseBoardsAsked(), c.boards) << c.name;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.boards ? 0 : c.timeScale) << c.name;
    world().NotifyFocus(true);
  }
}

TEST_F(StageDisplay, AFocusLossAfterThePauseButtonOpensNoSecondBoard) {
  LoadAndStart();
  TapPauseButton();
  ASSERT_EQ(pauseBoardsAsked(), 1);
  world().NotifyFocus(false);
  Frames(1);
  EXPECT_EQ(pauseBoardsAsked(), 1);
}

TEST_F(StageDisplay, APauseWhileTheGameIsStoppedTellsThePauseBoardSo) {
  LoadAndStart();
  engine::Time::SetTimeScale(0);
  display().OnPauseGame();
  EXPECT_TRUE(Board_Pause::freezeTime());
}

}  // namespace
}  // namespace stage_e2e
