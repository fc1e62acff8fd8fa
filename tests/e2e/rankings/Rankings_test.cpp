// The campaign rankings, headless, on the embedded database with its rules and the nodes the
// operators' tool seeds, the network clock a loopback server whose answer is dated Friday
// 2026-12-18: the rankings board opens on its join popup, the player joins for the week's
// price, is seated in the week's first room beside two pilots and sees its list. Screenshots
// go into screenshots/ under the working folder. The survival board: a run started from its
// Play button, played until the ship falls, its score stored in the week's room.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/rankings/board/Board_RanksView.h"
#include "game/rankings/board/Board_SurvivalView.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/NetworkClock_test.h"
#include "tests/e2e/common/OnlineRun_test.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace rankings_e2e {
namespace {

constexpr const char* kWeek = "2026-12-15-:-2026-12-22";

std::string Pilot(const char* id, const char* name, int score) {
  return std::string(R"({"userID":")") + id + R"(","userName":")" + name +
         R"(","avatar":1,"shipUsed1":10002,"shipUsed2":10005,"score":)" + std::to_string(score) + "}";
}

class CampaignRankings : public e2e::OnlineRun {
 protected:
  CampaignRankings() : OnlineRun("e2e-rankings") {}
  void SetUp() override {
    SetStandIns();
    Admin({"open", "campaign", "1"});
    Admin({"open", "endless", "1"});
    Admin({"config", "set", "LastestVersionCode", "0"});
    // The week's first room of the player's bracket holds two pilots.
    const std::string room = std::string(R"({"count":2,"userList":{"null":"null","pa":)") + Pilot("pa", "Vega", 420) +
                             R"(,"pb":)" + Pilot("pb", "Orion of the Long Night", 95) + "}}";
    std::ofstream(data.path() / "seed.json") << R"({"rank-datas/rank-campaign-public/all-seasons/)" << kWeek
                                             << R"(/SeedD":{"count":1,"roomList":{"room-000001":)" << room << "}}}";
    Admin({"seed", (data.path() / "seed.json").string()});
    Start("rankings", 29);
    PlayerPreferences::SetInt("Unlock_Rankings", 1);
    GameDatas::SetCoins(5000);
    Home();
  }
  // The map would open it; the board is opened by its id the same way.
  Board_RanksView& OpenRankings() {
    Board_Ranks::exitEvent() = [] {
      Observer::EventDispatcher::Instance().PostEvent(EventID::CloseBoard, BoardID::BoardRanks);
    };
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard,
                                                    BoardEvent(BoardID::BoardRanks, LoadBoardMode::Single));
    Frames(30);
    Board_RanksView* board = engine->world().FindObjectOfType<Board_RanksView>();
    EXPECT_NE(board, nullptr);
    return *board;
  }

  // The map's mode buttons open these boards by id; the checks run until the week shows.
  Board_SurvivalView* OpenSurvivalBoard(BoardID id) {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
    Frames(30);
    auto* board = engine->world().FindObjectOfType<Board_SurvivalView>();
    if (board) RunUntil([&] { return board->noPointObject->activeSelf(); });
    return board;
  }

  e2e::NetworkClock clock{[] { return std::string("Fri, 18 Dec 2026 10:00:00 GMT"); }};
};

TEST_F(CampaignRankings, JoinTheWeekAndSeeTheRoom) {
  Board_RanksView& board = OpenRankings();
  RunUntil([&] { return board.popupJoinRankings->gameObject().activeSelf(); });
  ASSERT_TRUE(board.popupJoinRankings->gameObject().activeSelf()) << "a player who has not joined is asked to";
  EXPECT_EQ(board.popupJoinRankings->textJoinRankings->text(), "Join with <sprite=0>2,000");
  Screenshot("join");

  Tap(board.popupJoinRankings->transform().Find("Btn_Confirm")->gameObject());
  RunUntil([&] { return !board.textTimer->text().empty(); });
  EXPECT_EQ(GameDatas::Coins(), 3000);
  EXPECT_EQ(board.textTimer->text(), "RID 1: <color=green>3/20<sprite=14></color>") << "seated beside the two pilots";
  EXPECT_EQ(board.textSeasonTime->text(), "UTC 2026/12/15 - 2026/12/22");
  const engine::Transform& rows = *board.parentRanks;
  ASSERT_GE(rows.childCount(), 3);
  const auto* first = rows.GetChild(0)->gameObject().GetComponent<::Rankings::ItemRank>();
  EXPECT_EQ(first->textName->text(), "Vega");
  const auto* second = rows.GetChild(1)->gameObject().GetComponent<::Rankings::ItemRank>();
  EXPECT_EQ(second->textName->text(), "Orion of ...");
  const auto* mine = rows.GetChild(2)->gameObject().GetComponent<::Rankings::ItemRank>();
  EXPECT_EQ(mine->textPoints->text(), "0");
  EXPECT_FALSE(board.rankLoading->activeSelf());
  Screenshot("room");
}

TEST_F(CampaignRankings, ASurvivalRunFromItsBoardStoresItsScoreInTheWeeksRoom) {
  GameDatas::SetEnergy(40);
  Board_SurvivalView* board = OpenSurvivalBoard(BoardID::BoardSurvival);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->noPointObject->activeSelf()) << "no score this week yet";
  Screenshot("survival_board");

  Tap(*board->btnPlay);
  Frames(10);
  ASSERT_TRUE(board->popupGetPower->gameObject().activeSelf());
  Tap(board->popupGetPower->transform().Find("Btn_Confirm")->gameObject());
  RunUntil([] { return engine::World::Current().FindObjectOfType<Sub_Player>() != nullptr; });
  EXPECT_EQ(GameDatas::Energy(), 25);
  Frames(150);  // the fly-in, then the start the first touch would give
  Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
  Frames(600);
  Screenshot("survival_run");
  const int score = GP_Datas::survivalScores() - GameDatas::antiCheat;
  Damager hit(1e9f);
  engine::World::Current().FindObjectOfType<Sub_Player>()->TakeDamage(hit, true);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardReborn; });
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnExitReborn);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardEndgame; });
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);

  // The first run of the week seats the player in the week's first room with the run's score.
  const std::string path = SurvivalRanks::UserListPath(EndlessType::Normal, "12-15-2026-:-12-22-2026", "room-000001");
  std::string stored;
  for (int attempt = 0; attempt < 10 && stored.find("score") == std::string::npos; ++attempt) {
    bool read = false;
    FirebaseDatabaseManager::Instance()->DownloadDatabase(path,
                                                          [&](std::optional<FirebaseDatabaseManager::Snapshot> answer) {
                                                            if (answer && answer->Exists()) stored = answer->RawJson();
                                                            read = true;
                                                          });
    RunUntil([&] { return read; });
  }
  EXPECT_NE(stored.find(R"("score":)" + std::to_string(score)), std::string::npos) << stored;
  Screenshot("survival_results");
}

TEST_F(CampaignRankings, TheObstacleBoardOpensOnItsOwnRanking) {
  Admin({"open", "obstacle", "1"});
  Board_SurvivalView* board = OpenSurvivalBoard(BoardID::BoardObstacle);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Board_Survival::type(), EndlessType::Obstacle);
  EXPECT_TRUE(board->noPointObject->activeSelf()) << "its own open switch let it through";
  EXPECT_TRUE(board->btnPlay->activeSelf());
  Screenshot("obstacle_board");
}

}  // namespace
}  // namespace rankings_e2e
