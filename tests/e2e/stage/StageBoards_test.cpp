// The stage with its real boards, played by touch: the begin-play board starts the run (or its
// back key leaves it for home), the pause board (the back key in play opens it) resumes it or
// walks out of it, the revive board revives the ship, and after giving up the results scene
// saves the run's coins before the player taps back home.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/home/Home_Loader.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/scene/EndgameScene.h"
#include "game/stage_boards/scene/StageBoardTemplates.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

// The fixture's numbers are the baselines the tests count from: 100 gems less a revive of 30 leave
// 70, and 500 coins plus a run's 40 make 540. They are set in the constructor, so they are in
// place before any test loads the stage.
class StageBoards : public StageTest {
 protected:
  StageBoards() {
    RegisterStageBoardTemplates();
    DefineEndgameScene();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    PlayerPreferences::SetInt("StageTarget", 7);  // revives cost gems
    PlayerPreferences::SetInt("IS_RICH_COUNTRY", 0);
    GameDatas::SetGems(100);
    GameDatas::SetCoins(500);
  }

  // Only announces the death by its event, without dealing damage. The revive board does not come
  // up at once, so the tests run 2.1 seconds before they look for it or tap it.
  void Die() { Post(EventID::OnPlayerDie, &weapon().transform()); }
};

TEST_F(StageBoards, TheRunIsStartedPausedRevivedAndGivenUpThroughItsBoards) {
  LoadStage();
  Frames(2);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardBeginPlay);
  Seconds(2.5f);  // the fly-in
  Tap("Board_Begin", "Btn_Play");
  Seconds(1);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(world().Find("Board_Begin"), nullptr);  // closed

  // The handler is called directly here; the touch on the button itself is tried in the test of
  // the pause button during a revive.
  world().FindObjectOfType<Astrapod::Gameplay::GP_UI>()->OnPressedButtonPauseGame();
  Frames(2);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  Tap("Board_Pause", "Btn_Resume");
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  // Only above zero, not exactly 1: play runs at full speed while a finger is down, and the tap on
  // the button has already lifted it.
  EXPECT_GT(engine::Time::timeScale(), 0);

  Die();
  Seconds(2.1f);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  Tap("Board_Reborn", "Btn_Continue");
  EXPECT_EQ(GameDatas::Gems(), 70);  // the first paid revive costs 30
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);

  // Coins picked up in the run are kept apart from the saved ones, so these 40 reach the player's
  // 500 only through the results.
  GP_Datas::coinCount() = 40;
  Die();
  Seconds(2.1f);
  Tap("Board_Reborn", "Btn_GiveUp");
  EXPECT_EQ(GP_States::gameState(), GameState::Endgame);
  Seconds(2.5f);
  // Asserted rather than expected, since the board, the coins and the tap below all need the
  // results scene.
  ASSERT_GE(scenesLoaded(static_cast<int>(ScenesManager::Scene::Endgame)), 1);
  Frames(3);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  // 500 + 40, read before the continue button is tapped, so the saving must not hang on that tap.
  EXPECT_EQ(GameDatas::Coins(), 540);  // saved as the board showed

  Tap("Board_Endgame", "Results/Btn_Continue");
  Frames(1);
  EXPECT_EQ(scenesLoaded(static_cast<int>(ScenesManager::Scene::Home)), 1);
  EXPECT_EQ(Home_Loader::defaultBoard(), BoardID::BoardStage);
}

TEST_F(StageBoards, RestartAndHomeWalkOutOfAPausedRunWithTimeRunningAndNothingSaved) {
  struct Exit {
    const char* button;
    ScenesManager::Scene landsIn;
    BoardID landingBoard;  // the new run's begin-play board, or the home scene's first board
  };
  // Both ways out run through the same steps in one test, so each pass loads and starts a stage of
  // its own.
  for (const Exit& exit : {Exit{"Btn_Restart", ScenesManager::Scene::Game, BoardID::BoardBeginPlay},
                           Exit{"Btn_Home", ScenesManager::Scene::Home, BoardID::BoardStage}}) {
    SCOPED_TRACE(exit.button);
    LoadStage();
    StartPlay();
    // Wave and coins are moved off their starting values; otherwise the checks for wave 0 and 500
    // coins would hold even if the exit reset nothing or saved the run.
    GameMode::waveIndex() = 2;
    GP_Datas::coinCount() = 40;
    // Read after the stage is loaded, so that loads made up to here are not taken for the exit's.
    // The restart lands in the Game scene again, and only one load more than this proves it.
    const int landed = scenesLoaded(static_cast<int>(exit.landsIn));
    world().FindObjectOfType<Astrapod::Gameplay::GP_UI>()->OnPressedButtonPauseGame();
    Frames(2);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
    ASSERT_EQ(engine::Time::timeScale(), 0);

    Tap("Board_Pause", exit.button);
    Frames(2);
    EXPECT_EQ(scenesLoaded(static_cast<int>(exit.landsIn)), landed + 1);
    // The restart is judged by the board now open, the way home by the board the home scene is
    // told to open with.
    EXPECT_EQ(exit.landsIn == ScenesManager::Scene::Game ? BoardManager::currentBoard() : Home_Loader::defaultBoard(),
              exit.landingBoard);
    // The pause had stopped time at 0; an exit that left it there would hand a frozen clock to the
    // next scene.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NE(GP_States::gameState(), GameState::Paused);
    EXPECT_EQ(GameMode::waveIndex(), 0);
    // Walked out, not won or lost: no results scene, the run's coins and stars are not kept.
    EXPECT_EQ(scenesLoaded(static_cast<int>(ScenesManager::Scene::Endgame)), 0);
    EXPECT_EQ(GameDatas::Coins(), 500);
    EXPECT_EQ(Stage_Datas::GetStarStageMaster(Stage_Datas::StageCurrent(), Stage_Datas::ModeCurrent()), 0);
  }
}

TEST_F(StageBoards, GetReadysBackReturnsToTheBoardThatStartedTheRun) {
  for (const bool fromHomePlay : {false, true}) {
    SCOPED_TRACE(fromHomePlay);
    // Set before the stage loads, as the home board's play button would have left it for the run.
    Home_Loader::isFromHomePlay() = fromHomePlay;
    LoadStage();
    Seconds(2.5f);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBeginPlay);
    Tap("Board_Begin", "Btn_Back");
    Frames(1);
    EXPECT_EQ(Home_Loader::defaultBoard(), fromHomePlay ? BoardID::BoardHome : BoardID::BoardStage);
    // The flag is shared state that outlives the run, so it is put back for the tests that follow.
    Home_Loader::isFromHomePlay() = false;
  }
}

TEST_F(StageBoards, TheBackKeyLeavesTheGetReadyBoardForHomeAndInPlayPausesAndResumes) {
  LoadStage();
  Seconds(2.5f);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBeginPlay);
  BackKey();
  EXPECT_EQ(scenesLoaded(static_cast<int>(ScenesManager::Scene::Home)), 1) << "the Get ready board leads home";
  EXPECT_EQ(Home_Loader::defaultBoard(), BoardID::BoardStage);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  LoadStage();
  Seconds(2.5f);
  Tap("Board_Begin", "Btn_Play");
  Seconds(1);
  ASSERT_EQ(GP_States::gameState(), GameState::Playing);
  // What the back key does depends on the open board: Get ready leads home, none at all pauses,
  // and the pause board resumes. This makes sure the next press meets the second case.
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::None);
  BackKey();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause) << "the back key pauses play";
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  BackKey();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::None) << "and again resumes it, without pausing anew";
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST_F(StageBoards, ThePauseButtonWaitsWhileTheReviveIsDecidedSoTheDeadShipIsNeverLeftInAStoppedGame) {
  LoadStage();
  Seconds(2.5f);
  Tap("Board_Begin", "Btn_Play");
  Seconds(1);
  Astrapod::Gameplay::GP_UI& ui = *world().FindObjectOfType<Astrapod::Gameplay::GP_UI>();
  // The button's place is noted while the ship lives, so the later touches land on the same spot
  // whatever board lies over it.
  const engine::Vector3 pause =
      world().FindObjectOfType<Astrapod::Gameplay::GP_Display>()->btnPause->transform().position();
  // Touches a point instead of naming a button, with a frame between press and release so that the
  // game sees the finger down before it lifts.
  auto tapPause = [&] {
    Press({pause.x, pause.y});
    Frames(1);
    Release();
    Frames(2);
  };

  Die();
  tapPause();  // before the revive board is open
  Seconds(2.1f);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  tapPause();  // under the open revive board
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  // The revive board itself has paused the game, so this state alone would not tell the two apart;
  // the open board checked above does.
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);

  Tap("Board_Reborn", "Btn_Continue");
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_GT(engine::Time::timeScale(), 0);
  ui.OnPressedButtonPauseGame();  // after the revive the pause works again
  Frames(2);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
}

}  // namespace
}  // namespace stage_e2e
