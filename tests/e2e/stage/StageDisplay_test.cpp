// The heads-up display in the Game scene: pause from its button and on focus loss, the
// button cluster's return home on resume, and the pick-ups' names over the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/core/ShipTexts.h"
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
  // Recording begins only after StartPlay, so boards asked for while the stage starts stay out of
  // the count. The time scale is then set to 1 because the start leaves the game in slow motion.
  void LoadAndStart() {
    PlayerPreferences::SetInt("TUTORIAL", 6);
    LoadStage();
    StartPlay();
    Record(EventID::OpenBoard);
    engine::Time::SetTimeScale(1);  // as after the first touch
  }
  GP_Display& display() { return *world().FindObjectOfType<GP_Display>(); }
  // The identifier is compared first because PayloadOf throws on a post of another event; the &&
  // keeps such a post from reaching it.
  int pauseBoardsAsked() const {
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(), [](const PostedEvent& e) {
      return e.id == EventID::OpenBoard && PayloadOf(e, EventID::OpenBoard).id == BoardID::BoardPause;
    }));
  }
  // Goes through input at the button's current world position instead of calling the handler.
  // Press and Release only queue events, so the frames between them let the press be handled
  // before the finger lifts.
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

  // Moved off its home first, or the position check below would pass even if resume did nothing.
  display().parentUiButtons->SetLocalPosition({1, 1, 0});  // following a released ship
  Post(EventID::ResumeGameEvent);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(display().parentUiButtons->localPosition(), display().posLeft);
}

// A pause needs both the Playing state and a time scale above zero: 0.05 still pauses, 0 does not,
// and neither does Paused or Endgame at scale 1. Where no board is due, the scale must stay as it
// was.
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
    // LoadAndStart runs again for every case while the list lives as long as the test, so earlier
    // posts are dropped here.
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

// The counterpart of the button test, where time was running and the flag stayed false: here the
// scale is already 0 when the pause comes.
TEST_F(StageDisplay, APauseWhileTheGameIsStoppedTellsThePauseBoardSo) {
  LoadAndStart();
  engine::Time::SetTimeScale(0);
  display().OnPauseGame();
  EXPECT_TRUE(Board_Pause::freezeTime());
}

// Two pick-ups taken together show their names apart: the later one rises above the one still
// showing, whatever part of it it would cover; one taken far away keeps its own place.
TEST_F(StageDisplay, PickUpNamesShownTogetherNeverCoverOneAnother) {
  LoadAndStart();
  const struct {
    engine::Vector3 second;  // where the second pick-up is taken; the first at (0, 0)
    bool moved;
  } cases[] = {{{0, 0, 0}, true}, {{0.4f, -0.2f, 0}, true}, {{3, 4, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second.x);
    Seconds(2);  // the texts of the case before are gone
    // Matches the text on screen, not the key given to ShowTextEffect, and skips labels that are
    // not active.
    const auto shownLabel = [this](const std::string& text) -> engine::TextLabel* {
      for (engine::TextLabel* label : world().FindObjectsOfType<engine::TextLabel>())
        if (label->gameObject().activeInHierarchy() && label->text() == text) return label;
      return nullptr;
    };
    ShowTextEffect(Player_Physics::kPoolItemText, {0, 0, 0}, "txt_item_superpower");
    ShowTextEffect(Player_Physics::kPoolItemText, c.second, "txt_item_powerup");
    Frames(1);
    engine::TextLabel* first = shownLabel("Super Power");
    engine::TextLabel* second = shownLabel("Power Up");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const engine::Vector3 a = first->transform().position(), b = second->transform().position();
    // Labels are apart when their centres differ by at least half the summed heights or half the
    // summed widths: two labels 0.4 high need 0.4 between centres. The 1e-4 allows for rounding
    // when one sits exactly on top of the other.
    const bool apart = std::abs(a.y - b.y) >= (first->preferredHeight() + second->preferredHeight()) / 2 - 1e-4f ||
                       std::abs(a.x - b.x) >= (first->preferredWidth() + second->preferredWidth()) / 2;
    EXPECT_TRUE(apart) << "at " << a.y << " and " << b.y;
    EXPECT_EQ(b.x, c.second.x) << "it only rises";
    EXPECT_EQ(b.y != c.second.y, c.moved);
  }
}

}  // namespace
}  // namespace stage_e2e
