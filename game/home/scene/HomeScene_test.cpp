// The home scene: the board it opens first, the tutorial's route to the stage entry, the
// clock-cheat and balance-cheat notices, the once-a-second check that posts NewDay after the local midnight,
// the menu bar over the log-in board's time rewards, the match button's coming-soon notice,
// which the back key closes, and the quit prompt of the back key on the home board.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AppQuit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/home/board/Board_HomeView.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeScenes.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/home/LogInDays.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace {

// Each test gets a world driven by a hand-set clock, with the home scene registered but not
// loaded, so preferences, statics and the time can be changed before Load().
class HomeScene : public ::testing::Test {
 protected:
  HomeScene() {
    // Ten seconds before a local midnight, so the new-day test only has to move the clock to
    // 00:00:05 of June 2 to cross it.
    clock.SetLocal(1, 2026, 6, 1, 23, 59, 50);
    DefineHomeScene();
    // An index other than 2 keeps the loader from sending the player to the stage board; the two
    // lesson tests overwrite it with 2.
    PlayerPreferences::SetInt("TUTORIAL", 6);
  }
  void Load() {
    // The extra frames let the loader's routine get past its wait for the board manager and open
    // the default board before a test looks at the result.
    ScenesManager::LoadScene(ScenesManager::Scene::Home);
    Frames(3);
  }
  void Frames(int n) { clock.run.Frames(n); }
  engine::World& world() { return clock.run.world; }

  foundation::testing::ManualClockRun clock;
};

// The loader asks for the stage board, sees that the current board did not become it, and then
// asks for the home board. It resets defaultBoard before the first request, so the static already
// reads BoardHome afterwards.
TEST_F(HomeScene, OpensItsDefaultBoardOrTheHomeBoardWhenThatCannotBeShown) {
  Home_Loader::defaultBoard() = BoardID::BoardStage;  // its template is not registered here
  Load();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  EXPECT_EQ(Home_Loader::defaultBoard(), BoardID::BoardHome) << "used once";
  EXPECT_NE(world().Find("Menu"), nullptr) << "the menu bar";
}

// Both expected values are written by the loader's tutorial route, which runs for index 2 when the
// player does not come from the home board's play.
TEST_F(HomeScene, ThePlayerAtTheStageEntryLessonIsSentToTheSecondTutorialStage) {
  PlayerPreferences::SetInt("TUTORIAL", 2);
  PlayerPreferences::SetInt("StageTarget", 2);
  Load();
  EXPECT_EQ(Stage_Datas::StageCurrent(), 2);
  EXPECT_EQ(Stage_Datas::ModeCurrent(), 0);
}

TEST_F(HomeScene, ARunLeftThatTheHomeBoardsPlayStartedComesBackHomeNotToTheLesson) {
  PlayerPreferences::SetInt("TUTORIAL", 2);
  PlayerPreferences::SetInt("StageTarget", 3);
  Stage_Datas::StageCurrent() = 3;
  // Set before QuitBoard is asked, because its answer goes with this flag: the last check, made
  // once the loader has cleared it, gets BoardStage.
  Home_Loader::isFromHomePlay() = true;
  Home_Loader::defaultBoard() = Home_Loader::QuitBoard(PlayMode::Normal);
  Load();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  // The stage number tells the two routes apart. The lesson would also land on the home board
  // here, as the stage board cannot be shown, but it would have written 2 over the 3.
  EXPECT_EQ(Stage_Datas::StageCurrent(), 3) << "the lesson's stage is not forced on this landing";
  EXPECT_FALSE(Home_Loader::isFromHomePlay()) << "used once";
  EXPECT_EQ(Home_Loader::QuitBoard(PlayMode::Normal), BoardID::BoardStage) << "later runs leave for their board";
}

TEST_F(HomeScene, AClockSetBackBehindTheLastDayStartShowsTheCheatNotice) {
  MyLibrary::IsNewDayLocalTime(kLogInDaysKey);  // stamps today
  // Noon on May 30 lies before the June 1 day start stamped above, so the scene loads with a clock
  // that has run backwards.
  clock.SetLocal(1, 2026, 5, 30, 12);
  Load();
  engine::GameObject* notice = world().Find("Popup_CheatTime");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  // Its buttons and their captions draw in front of its own panel.
  const int panel = notice->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  for (const char* button : {"Btn_Confirm", "Btn_Exit"}) {
    engine::Transform* shown = notice->transform().Find(button);
    ASSERT_NE(shown, nullptr) << button;
    EXPECT_GT(shown->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(), panel) << button;
    EXPECT_GT(shown->Find("Text")->gameObject().GetComponent<engine::TextLabel>()->sortingOrder(), panel) << button;
  }
}

TEST_F(HomeScene, AnImplausibleBalanceIsTakenBackWithItsNotice) {
  // The limit itself already counts as implausible, and the balance goes to 0, not down to the
  // limit.
  GameDatas::SetGems(GameDatas::maxCheatGems);
  Load();
  engine::GameObject* notice = world().Find("Popup_CheatForceQuit");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(GameDatas::Gems(), 0);
}

TEST_F(HomeScene, PostsNewDayOnceAfterTheLocalMidnight) {
  // Stamps June 1 as counted, so the checks that run before midnight have no new day to report.
  MyLibrary::IsNewDayLocalTime(kLogInDaysKey);
  int newDays = 0;
  Load();
  Observer::EventDispatcher::Instance().RegisterListener(EventID::NewDay,
                                                         Observer::EventCallback<>([&] { ++newDays; }));
  // As many frames as after midnight, enough for the once-a-second check to run, must post nothing
  // while the date is still June 1.
  Frames(120);
  EXPECT_EQ(newDays, 0);
  clock.SetLocal(1, 2026, 6, 2, 0, 0, 5);
  Frames(120);
  // Exactly one post, however many checks fit into those frames.
  EXPECT_EQ(newDays, 1);
  // The loader saves this moment, if none is stored, just before it posts NewDay.
  EXPECT_TRUE(MyLibrary::ReadSavedMoment("TimeRewardGifts").has_value());
}

TEST_F(HomeScene, TheMenuBarHidesOverTheTimeRewardsUntilTheLogInBoardCloses) {
  Load();
  engine::Transform* bar = world().Find("Menu")->transform().Find("Bar");
  ASSERT_NE(bar, nullptr);
  auto& bus = Observer::EventDispatcher::Instance();
  const auto open = [&](BoardID board, LoadBoardMode mode) {
    bus.PostEvent(EventID::OpenBoard, BoardEvent(board, mode));
  };
  // The tab is picked through this static before the open event: 0 is the calendar, which leaves
  // the bar visible, and 1 the time rewards, which hide it.
  Board_GiftLogin::defaultTab() = 0;
  open(BoardID::BoardLogIn, LoadBoardMode::Additive);
  EXPECT_TRUE(bar->gameObject().activeSelf()) << "over the calendar";
  Board_GiftLogin::defaultTab() = 1;
  open(BoardID::BoardLogIn, LoadBoardMode::Additive);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  open(BoardID::BoardVip, LoadBoardMode::PopUp);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "a popup over it keeps it hidden";
  bus.PostEvent(EventID::CloseBoard, BoardID::BoardLogIn);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  // Here no close event arrives for the log-in board: a Single load puts the maps in its place,
  // and the bar has to come back all the same.
  open(BoardID::BoardLogIn, LoadBoardMode::Additive);
  open(BoardID::BoardMaps, LoadBoardMode::Single);
  EXPECT_TRUE(bar->gameObject().activeSelf()) << "a board in its place";
}

TEST_F(HomeScene, TheMatchButtonShowsTheComingSoonNoticeAndOpensNoBoard) {
  Load();
  engine::GameObject* home = world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  engine::Transform* button = home->transform().Find("Btn_PvP");
  ASSERT_NE(button, nullptr);
  // Fires the click event directly, so the test depends on the button's wiring and not on touch
  // positions.
  button->gameObject().GetComponent<ButtonEvents>()->eventClick.Invoke();
  Frames(2);
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeInHierarchy());
  EXPECT_EQ(notice->textInfo->text(), language::LanguageManager::GetText("txt_commingsoon"));
  // If the language table lacked the key and gave the key back as text, the check above would
  // still pass; this one would not.
  EXPECT_NE(notice->textInfo->text(), "txt_commingsoon");
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);

  Observer::EventDispatcher::Instance().PostEvent(EventID::OnEscape);  // the back key closes it
  Frames(60);
  EXPECT_FALSE(notice->gameObject().activeInHierarchy());
  // The notice has used up the back key: the board under it stays open and current.
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  EXPECT_TRUE(home->activeInHierarchy());
}

// On the home board with nothing over it the back key asks whether to quit: the prompt's close
// (or the back key again) stays home, its confirm closes the game.
TEST_F(HomeScene, TheBackKeyOnTheHomeBoardAsksToQuitAndOnlyItsConfirmQuits) {
  Load();
  engine::GameObject* home = world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  auto backKey = [this] {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnEscape);
    Frames(60);
  };
  // Returns the notice for the caller to assert on, because a gtest ASSERT can only be used in a
  // function that returns void.
  auto prompt = [&backKey] {
    backKey();
    Popup_Notices* notice = Popup_Notices::SharedShown();
    EXPECT_NE(notice, nullptr) << "the back key shows the quit prompt";
    if (notice) {
      EXPECT_EQ(notice->textHeader->text(), language::LanguageManager::GetText(Board_HomeView::kQuitKey));
    }
    return notice;
  };
  // The confirming answer comes last, since each round first requires that no quit has been asked
  // for yet.
  const struct {
    const char* name;
    std::function<void(Popup_Notices&)> answer;
    bool quits;
  } cases[] = {
      {"the back key again", [&](Popup_Notices&) { backKey(); }, false},
      {"its close", [](Popup_Notices& notice) { notice.OnPressedButtonExit(); }, false},
      {"its confirm", [](Popup_Notices& notice) { notice.OnPressedButtonConfirm(); }, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Popup_Notices* notice = prompt();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(engine::AppQuit::Asked(world()));
    test.answer(*notice);
    Frames(60);
    EXPECT_FALSE(notice->gameObject().activeInHierarchy());
    EXPECT_EQ(engine::AppQuit::Asked(world()), test.quits);
    // The home board must be current and uncovered again, as the next round's back key counts on
    // it to raise a new prompt.
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
    EXPECT_TRUE(home->activeInHierarchy());
  }
}

}  // namespace
