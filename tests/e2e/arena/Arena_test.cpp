// The arena, headless, on the embedded database with its rules, seeded by the operators' tool,
// the network clock a loopback server on the machine's time: the home board's arena button
// opens the arena board on its unranked view; Play starts a run of level 0 for 15 energy; the
// run ends, and back from its results the board places the player in the season's first room;
// with the room filled by made-up players and the season moved to an hour past its end, the
// board shows the season's result, pays the prize and moves the player up. Screenshots go into
// screenshots/ under the working folder. A fresh data folder, seeded only as scripts/play seeds
// one, reaches the same unranked view, or, with the clock out of reach, says it is offline; while
// it still connects, no button of the menu and currency bars leads away from its cover.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "game/arena/board/Board_Arena.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/BoardID.h"
#include "tests/e2e/common/NetworkClock_test.h"
#include "tests/e2e/common/OnlineRun_test.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace arena_e2e {
namespace {

using language::LanguageManager;

constexpr int kRunPoints = 1234;  // above every made-up player's score

class Arena : public e2e::OnlineRun {
 protected:
  Arena() : OnlineRun("e2e-arena") {}
  void SetUp() override {
    SetStandIns();
    Admin({"open", "arena", "1"});
    Admin({"arena", "seed"});
    Admin({"config", "set", "LastestVersionCode", "0"});
    Start("arena", 31);
    e2e::KeepVideoOfferShut();
    GameDatas::SetEnergy(40);
    Home();
  }
  Board_Arena* Board() { return engine::World::Current().FindObjectOfType<Board_Arena>(); }
  // Level 0's season moved to one that ended an hour and a minute ago, as the operators could.
  void EndTheSeason() {
    const ArenaRankSetup ended =
        ArenaRankSetup::Starting(DateTime::UtcNow() - std::chrono::minutes(1440 + 61), 1440, 0, 0);
    std::ofstream(data.path() / "ended.json")
        << "{\"" << ArenaPaths::RankConfig(0) << "\": " << ToDatabaseJson(ended).dump() << "}";
    Admin({"seed", (data.path() / "ended.json").string()});
  }

  e2e::NetworkClock clock{e2e::NetworkClock::Now};
};

TEST_F(Arena, ASeasonFromTheHomeButtonToItsPrize) {
  engine::GameObject* home = engine->world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  Tap(home->transform().Find("Btn_Arena")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardArena) << "the home board's arena button opens the arena";
  Board_Arena* board = Board();
  ASSERT_NE(board, nullptr);
  RunUntil([&] { return board->parentOffline->activeSelf(); });
  ASSERT_TRUE(board->parentOffline->activeSelf()) << "no arena points yet: the unranked view";
  EXPECT_EQ(ArenaManager::MinUserCount(), 10) << "the arena's settings applied once it was found open";
  Screenshot("unranked");

  // Play: the level's season read, the pre-fight notice, then the run for 15 energy.
  Tap(board->transform().Find("Btn_Play")->gameObject());
  RunUntil([&] { return board->popupGetPower->gameObject().activeSelf(); });
  ASSERT_TRUE(board->popupGetPower->gameObject().activeSelf());
  Tap(board->popupGetPower->transform().Find("Btn_Confirm")->gameObject());
  RunUntil([] { return engine::World::Current().FindObjectOfType<Sub_Player>() != nullptr; });
  ASSERT_NE(engine::World::Current().FindObjectOfType<Sub_Player>(), nullptr) << "the arena run began";
  EXPECT_EQ(GameDatas::Energy(), 25);
  EXPECT_EQ(GameMode::playMode(), PlayMode::Arena);
  EXPECT_EQ(GameMode::arenaRank(), 0);
  Frames(150);
  Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
  Frames(300);
  Screenshot("run");

  // The run ends with its points; its results lead back to the arena board.
  GP_Datas::arenaPoints() = kRunPoints;
  Damager hit(1e9f);
  engine::World::Current().FindObjectOfType<Sub_Player>()->TakeDamage(hit, true);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardReborn; });
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnExitReborn);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardEndgame; });
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  const int points = Board_Endgame::arenaPoints();  // the points set and any kill after them
  EXPECT_GE(points, kRunPoints);
  EXPECT_EQ(GameDatas::ArenaPoints(), points) << "the run's points are the season's best";
  engine::GameObject* results = engine->world().Find("Board_Endgame");
  ASSERT_NE(results, nullptr);
  Tap(results->transform().Find("Results/Btn_Continue")->gameObject());
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardArena; });
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardArena) << "the results land on the arena board";
  board = Board();
  RunUntil([&] { return board->parentOnline->activeSelf() && !board->rankLoading->activeSelf(); });
  ASSERT_TRUE(board->parentOnline->activeSelf()) << "placed in a room with the run's points";
  const auto* mine = board->parentRanks->GetChild(0)->gameObject().GetComponent<ArenaRankItem>();
  EXPECT_EQ(mine->id, FirebaseAuthManager::Instance()->user->uid);
  EXPECT_EQ(mine->textPoints->text(), std::to_string(points));
  EXPECT_NE(board->textRoom->text().find(": 1 ("), std::string::npos) << board->textRoom->text();
  EXPECT_EQ(GameDatas::LastArenaPoints(), -1) << "the best is uploaded";
  RunUntil([&] { return board->textTime->text().rfind(LanguageManager::GetText("txt_end_in"), 0) == 0; });
  EXPECT_EQ(board->textTime->text().rfind(LanguageManager::GetText("txt_end_in") + ": 23:", 0), 0u)
      << board->textTime->text();
  Screenshot("room");

  // Ten more pilots in the room, the season an hour past its end: the result and its prize.
  Admin({"arena", "users"});
  EndTheSeason();
  const int medals = GameDatas::ArenaMedal(), gems = GameDatas::Gems();
  board->Refresh();
  RunUntil([&] { return board->parentRewards->gameObject().activeSelf(); });
  ASSERT_TRUE(board->parentRewards->gameObject().activeSelf()) << "the season's result";
  EXPECT_EQ(GameDatas::ArenaMedal(), medals + 680) << "first place of level 0";
  EXPECT_EQ(GameDatas::Gems(), gems + 250);
  EXPECT_EQ(ArenaManager::MyRank(), 1) << "promoted to level 1";
  EXPECT_EQ(GameDatas::ArenaPoints(), 0);
  Frames(120);
  Screenshot("result");
}

// A fresh data folder seeded as scripts/play seeds one (the arena's seasons, its open switch and
// the published configuration), with the stand-ins as they come (no settings file), the home
// board's arena button pressed. The network clock is the test's own: a machine offline has none.
class FreshLocalGame : public e2e::OnlineRun {
 protected:
  FreshLocalGame() : OnlineRun("e2e-arena-fresh") {}
  void SetUp() override {
    Admin({"arena", "seed"});
    Admin({"open", "arena", "1"});
    Admin({"config", "set", "LastestVersionCode", "0"});
    Start("fresh", 20);
    e2e::KeepVideoOfferShut();  // the daily supply gift would lie over the home board's buttons
    Home();
  }
  Board_Arena& OpenArena() {
    engine::GameObject* home = engine->world().Find("Board_Home");
    EXPECT_NE(home, nullptr);
    Tap(home->transform().Find("Btn_Arena")->gameObject());
    auto* board = engine::World::Current().FindObjectOfType<Board_Arena>();
    EXPECT_NE(board, nullptr);
    return *board;
  }
};

// With a network clock that answers: the unranked view, not the notice that the arena could not
// be reached.
class OnlineFreshGame : public FreshLocalGame {
 protected:
  e2e::NetworkClock clock{e2e::NetworkClock::Now};
};

TEST_F(OnlineFreshGame, TheHomeButtonReachesTheArena) {
  Board_Arena& board = OpenArena();
  RunUntil([&] { return board.parentOffline->activeSelf() || board.popupErrorForceExit->gameObject().activeSelf(); });
  EXPECT_FALSE(board.popupErrorForceExit->gameObject().activeSelf()) << "the arena could not be reached";
  EXPECT_TRUE(board.parentOffline->activeSelf()) << "no arena points yet: the unranked view";
  Screenshot("arena");
}

// A device that reports a network through which the clock's server cannot be reached: the
// board says there is no network while its cover counts down, long before the cover's time
// is out, and the player gets home: the notice's close takes the cover down, the board's own
// Back leaves.
class OfflineFreshGame : public FreshLocalGame {
 protected:
  e2e::UnreachableNetworkClock clock;
};

TEST_F(OfflineFreshGame, TheArenaSaysItIsOfflineAndBackLeaves) {
  Board_Arena& board = OpenArena();
  RunUntil([&] { return board.popupNoInternet->gameObject().activeSelf() || board.popupErrorForceExit->gameObject().activeSelf(); });
  EXPECT_GT(board.timeToOut - engine->world().time().time(), RankOpeningBoard::kLoadingSeconds / 2)
      << "said while most of the cover's time is left";
  Screenshot("offline");
  ASSERT_TRUE(board.popupNoInternet->gameObject().activeSelf()) << "the no-network notice";
  EXPECT_FALSE(board.popupErrorForceExit->gameObject().activeSelf()) << "not the notice of the cover's time out";

  Tap(board.popupNoInternet->transform().Find("Btn_Exit")->gameObject());
  RunUntil([&] { return !board.rankLoading->activeSelf(); });
  ASSERT_FALSE(board.rankLoading->activeSelf()) << "the notice's close takes the cover down";
  Tap(board.transform().Find("Btn_Back")->gameObject());
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome) << "Back leaves the arena";
}

// A network clock that is slow to answer: the board stays on its connecting cover meanwhile.
class SlowClockFreshGame : public FreshLocalGame {
 protected:
  e2e::NetworkClock clock{[] {
    std::this_thread::sleep_for(std::chrono::seconds(4));
    return e2e::NetworkClock::Now();
  }};
};

TEST_F(SlowClockFreshGame, NoButtonOfTheBarsActsOverTheConnectingCover) {
  Board_Arena& board = OpenArena();
  ASSERT_TRUE(board.rankLoading->activeSelf()) << "the board connects under its cover";
  Screenshot("connecting");
  for (const char* button : {"Bar/Btn_Shop", "Bar/Btn_Home", "Bar/Btn_Quest", "Gems/Btn_Add", "Energy/Btn_Add"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(board.rankLoading->activeSelf()) << "the cover came down before every bar was tried";
    engine::GameObject* menu = engine->world().Find("Menu");
    ASSERT_NE(menu, nullptr);
    Tap(menu->transform().Find(button)->gameObject());
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardArena) << "the bar's button left the arena";
    EXPECT_TRUE(board.gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace arena_e2e
