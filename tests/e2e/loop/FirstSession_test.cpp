// A new player's first session, headless on a fresh data folder, driven by touches on the
// boards' own objects: the start-up goes straight into the first tutorial stage, which is played
// with the finger on the screen (lifted when a lesson asks for it), its results lead into the
// second tutorial stage, whose results lead home; there every button of the home board and of
// the menu bar opens its board, and its Back (or the back key) comes home again. Nothing may
// trap the player or leave a screen without a way on. A screenshot of every step goes into
// screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/home/board/Board_HomeView.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/stage/lessons/GP_TutorialLessons.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_boards/begin/Board_BeginView.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_boards/reborn/Board_RebornView.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace loop_e2e {
namespace {

using namespace std::chrono;
using Astrapod::Gameplay::GP_TutorialLessons;

constexpr float kStageSecondsAtMost = 600;  // a tutorial stage is far shorter
constexpr float kBoardSecondsAtMost = 10;
constexpr float kSwayWidth = 2.5f, kShipY = -6;  // where the player keeps the ship

class FirstSession : public e2e::TouchRun {
 protected:
  FirstSession() : TouchRun("first-session", 7, engine::WallTime(sys_days(2026y / 5 / 11) + 9h)) {}

  engine::World& world() { return engine->world(); }
  std::string SceneName() { return world().scenes().GetActiveScene().name; }
  // Frames until `done`, at most `seconds` of game time; false when it never came.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      engine->Frame();
    }
    return done();
  }
  engine::GameObject* FindNamed(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name && root.gameObject().activeInHierarchy()) return &root.gameObject();
    for (engine::Transform* child : root.children())
      if (engine::GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
  }
  engine::GameObject* BoardObject(BoardID id) {
    BoardManager* manager = world().FindObjectOfType<BoardManager>();
    IBoard* board = manager ? manager->GetBoard(id) : nullptr;
    return board ? &dynamic_cast<engine::Component&>(*board).gameObject() : nullptr;
  }
  void Touch(engine::InputEvent event) { engine::InputState::Of(world()).Push(event); }
  engine::Vector2 ScreenAt(engine::Vector3 worldPoint) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(worldPoint);
    return {at.x, at.y};
  }
  engine::Vector3 ShipPosition() {
    engine::GameObject* ship = world().Find("Player");
    return ship ? ship->transform().position() : engine::Vector3::zero();
  }
  void BackKey() { Observer::EventDispatcher::Instance().PostEvent(EventID::OnEscape); }

  // Plays a stage as a new player does: the begin-play board's Play, then the finger held on
  // the ship and swaying it, lifted while a lesson's hint asks for it and put down again; a
  // revive is taken. Ends when the results board shows.
  void PlayStage(const std::string& shot) {
    ASSERT_TRUE(RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardBeginPlay; }, kBoardSecondsAtMost))
        << "the begin-play board";
    Screenshot(shot + "_begin");
    Tap(Find(Shown<Board_BeginView>().transform(), "Btn_Play"));
    bool down = false, lessonShot = false;
    float sway = 0;
    engine::Vector2 finger{0, -5};
    const bool ended = RunUntil(
        [&] {
          if (SceneName() != "Game") return true;
          auto* lessons = world().FindObjectOfType<GP_TutorialLessons>();
          const bool askedToLift =
              lessons && FindNamed(lessons->transform(), "Hint") &&
              (FindNamed(lessons->transform(), "ChangePlane") || FindNamed(lessons->transform(), "ChangePlane2"));
          if (askedToLift && !lessonShot) {
            Screenshot(shot + "_lesson");
            lessonShot = true;
          }
          if (BoardManager::currentBoard() == BoardID::BoardReborn) {
            if (down) Touch(engine::InputEvent::FingerUp(0));
            down = false;
            Tap(Find(Shown<Board_RebornView>().transform(), "Btn_Continue"));
            return false;
          }
          if (askedToLift && down) {
            Touch(engine::InputEvent::FingerUp(0));
            down = false;
          } else if (!askedToLift && !down && GP_States::gameState() == GameState::Playing) {
            finger = {0, -5};
            Touch(engine::InputEvent::FingerDown(0, ScreenAt({finger.x, finger.y, 0})));
            down = true;
          } else if (down) {
            // The ship follows the finger's moves: steer it along a sway across the lower field.
            sway += 0.01f;
            const engine::Vector3 at = ShipPosition();
            finger.x = std::clamp(finger.x + 0.2f * (kSwayWidth * std::sin(sway) - at.x), -5.f, 5.f);
            finger.y = std::clamp(finger.y + 0.2f * (kShipY - at.y), -9.f, 9.f);
            Touch(engine::InputEvent::FingerMove(0, ScreenAt({finger.x, finger.y, 0})));
          }
          return false;
        },
        kStageSecondsAtMost);
    if (down) Touch(engine::InputEvent::FingerUp(0));
    ASSERT_TRUE(ended) << "the stage ended";
    ASSERT_TRUE(RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardEndgame; }, kBoardSecondsAtMost))
        << "the results board";
    Screenshot(shot + "_results");
    ASSERT_TRUE(ClosePopupsOver(Shown<Board_Endgame>().gameObject(), shot + "_results"));
  }

  // Closes what popped up over `board` (an offer, a notice) the way a player does, by its close
  // button; true when nothing is left open.
  bool ClosePopupsOver(engine::GameObject& board, const std::string& shot) {
    for (int popup = 0; popup < 4; ++popup) {
      engine::GameObject* close = FindNamed(board.transform(), "Btn_Exit");
      if (!close) close = FindNamed(board.transform(), "Btn_Close");
      if (!close) return true;
      Screenshot(shot + "_popup" + std::to_string(popup));
      e2e::TapObject(*engine, *close, 60);
    }
    return false;
  }

  // Closes each notice shown on `board` by its close button.
  void AnswerNoticesOn(engine::GameObject& board) {
    for (Popup_Notices* inner : board.GetComponentsInChildren<Popup_Notices>())
      if (engine::GameObject* close = FindNamed(inner->transform(), "Btn_Exit")) e2e::TapObject(*engine, *close, 60);
  }

  // The home board is shown and current: the player is not left on an empty screen.
  void ExpectHome(const std::string& after) {
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome) << after;
    engine::GameObject* home = BoardObject(BoardID::BoardHome);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->activeInHierarchy()) << after;
  }
};

TEST_F(FirstSession, TutorialStagesResultsHomeAndEveryHomeButtonWithItsWayBack) {
  Start();
  app::DefineGameScenes();
  e2e::KeepCalendarShut();
  e2e::KeepVideoOfferShut();
  world().scenes().LoadScene(0);
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }, 30)) << "a new player starts in the first stage";

  PlayStage("stage1");
  EXPECT_TRUE(Board_Endgame::victory());
  Tap(Find(Shown<Board_Endgame>().transform(), "Results/Btn_Continue"));
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }, 30)) << "the second tutorial stage follows";
  PlayStage("stage2");
  Tap(Find(Shown<Board_Endgame>().transform(), "Results/Btn_Continue"));
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "Home"; }, 30)) << "then home";
  ASSERT_TRUE(RunUntil([&] { return BoardManager::isReady() && BoardManager::currentBoard() != BoardID::None; }, 10));
  Screenshot("home_arrival");
  // The start-item lesson opens the stage entry: Play with no start item asks for one, and the
  // hint goes once one is picked.
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "the start-item lesson";
  if (engine::GameObject* entry =
          BoardManager::currentBoard() == BoardID::BoardStage ? BoardObject(BoardID::BoardStage) : nullptr) {
    e2e::TapObject(*engine, *FindNamed(entry->transform(), "Btn_Play"), 30);
    EXPECT_NE(FindNamed(entry->transform(), "Popup_FollowTut"), nullptr) << "Play without a start item asks for one";
    Screenshot("stage_entry_item_hint");
    e2e::TapObject(*engine, *FindNamed(entry->transform(), "Item (2)"), 30);
    EXPECT_EQ(FindNamed(entry->transform(), "Popup_FollowTut"), nullptr) << "the hint goes once an item is picked";
    Screenshot("stage_entry_item_picked");
  }
  // Whatever the home scene opened first, Back leads to the home board.
  for (int step = 0; step < 3 && BoardManager::currentBoard() != BoardID::BoardHome; ++step) {
    BackKey();
    Frames(60);
  }
  ExpectHome("arriving home");
  Screenshot("home");

  struct Button {
    const char* root;  // the home board (nullptr) or the menu bar
    const char* name;
  };
  const Button buttons[] = {
      {nullptr, "Btn_Map"},        {nullptr, "Btn_LogIn"},      {nullptr, "Btn_Vip"},      {nullptr, "Btn_Arena"},
      {nullptr, "Btn_Profile"},    {nullptr, "Btn_PvP"},        {nullptr, "Btn_Settings"}, {nullptr, "Btn_TechLab"},
      {nullptr, "Btn_DroneSlot0"}, {nullptr, "Btn_DroneSlot1"}, {nullptr, "Btn_Hangar"},   {nullptr, "Btn_Devices"},
      {"Menu", "Btn_Cards"},       {"Menu", "Btn_Quest"},       {"Menu", "Btn_Shop"},      {"Menu", "Btn_DropItems"}};
  for (const bool byKey : {false, true}) {
    for (const Button& button : buttons) {
      const std::string name = std::string(button.name) + (byKey ? "_key" : "");
      SCOPED_TRACE(name);
      engine::GameObject* menu = button.root ? world().Find(button.root) : nullptr;
      engine::Transform& root = menu ? menu->transform() : Shown<Board_HomeView>().transform();
      engine::GameObject* pressed = FindNamed(root, button.name);
      ASSERT_NE(pressed, nullptr);
      e2e::TapObject(*engine, *pressed, 60);
      const BoardID opened = BoardManager::currentBoard();
      Popup_Notices* notice = Popup_Notices::SharedShown();
      EXPECT_TRUE(opened != BoardID::BoardHome || notice) << "the button opens something";
      if (!byKey) Screenshot(name);
      engine::GameObject* board = notice ? &notice->gameObject() : BoardObject(opened);
      // A notice the board opened over itself (the arena's error with no server) is answered
      // first, by its close, as the player does before reaching the board's own Back.
      if (board && !notice && !byKey) AnswerNoticesOn(*board);
      const bool left = BoardManager::currentBoard() != opened;
      engine::GameObject* back = board && !byKey && !left ? FindNamed(board->transform(), "Btn_Back") : nullptr;
      if (!back && board && !byKey && !left) back = FindNamed(board->transform(), "Btn_Exit");
      if (back) {
        e2e::TapObject(*engine, *back, 60);
      } else if (!left) {
        // The back key closes a notice the board shows over itself first; a second press leaves.
        const bool ownNotice = board && !notice && !board->GetComponentsInChildren<Popup_Notices>().empty();
        BackKey();
        if (ownNotice) {
          Frames(90);
          BackKey();
        }
      }
      Frames(90);
      if (!notice) {
        EXPECT_NE(BoardManager::currentBoard(), opened) << "back leaves the board";
      }
      EXPECT_EQ(Popup_Notices::SharedShown(), nullptr) << "the notice closed";
      ExpectHome(name + " and back");
    }
  }
}

}  // namespace
}  // namespace loop_e2e
