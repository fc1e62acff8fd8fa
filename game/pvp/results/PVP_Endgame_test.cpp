#include "game/pvp/results/PVP_Endgame.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/json/Json.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/pvp/match/PVP_Manager.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

using engine::database::Json;

// The results of a match that ended at step 18: the local player "me" scored `score` with
// `lives` left against the opponents' records.
class ResultsTest : public ::testing::Test {
 protected:
  ResultsTest() {
    GameMode::playMode() = PlayMode::PVP;
    GameMode::pvpMapIndex() = 2;
    DataUser::SetUserID("me");
    DataUser::SetUserName("Me");
    GP_PVP_Manager::recordDatas() = "0:3,100:3";
    GP_PVP_Manager::index() = 18;
  }
  void Opponents(std::vector<std::pair<std::string, std::string>> records) {
    std::vector<PVP::PVPPlayDatas> datas;
    std::vector<std::optional<PVP::Player>> profiles;
    for (const auto& [id, record] : records) {
      datas.push_back({id, record, false});
      profiles.push_back(PVP::Player(id, id, 0, 0, 0, 1, 0, 0, 0));
    }
    GP_PVP_Manager::SetOpponents(std::move(datas), std::move(profiles));
  }
  PVP_Endgame& Results(int score, int lives) {
    GP_Datas::arenaPoints() = score;
    GP_Datas::pvpLife() = lives;
    engine::GameObject& root = engine::GameObject::Create("PVP_Endgame");
    root.SetActive(false);
    PVP_Endgame& results = root.AddComponent<PVP_Endgame>();
    engine::GameObject& back = engine::GameObject::Create("Back");
    back.transform().SetParent(&root.transform());
    results.btnBack = &back;
    root.SetActive(true);
    return results;
  }
  void Settle(const PVP_Endgame& results) {
    online.RunUntil([&] { return results.uploaded; });
  }

  // The node as stored; the storage keeps no member order.
  nlohmann::json Stored(const std::string& path) { return nlohmann::json::parse(online.Stored(path)); }

  OnlineTestWorld online;
};

TEST_F(ResultsTest, ATournamentWinMovesTheProgressAndStoresTheRecordUnderTheRankFlown) {
  GameMode::pvpMode() = PVPMode::Tournament;
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{.pvpRank = 0, .pvpLevel = 2, .pvpPoints = 90, .pvpStars = 3};
  Opponents({{"b", "0:3,900:3"}, {"c", "0:3,50:0"}});
  PVP_Endgame& results = Results(1000, 2);
  EXPECT_FALSE(results.btnBack->activeSelf());
  Settle(results);
  EXPECT_EQ(results.rankMine, 0);
  ASSERT_TRUE(results.uploaded);
  EXPECT_TRUE(results.btnBack->activeSelf());
  // The full last level of rank 0 opens rank 1; 125 points turn into one more star.
  const PVP::PlayerPvPDatas expected{.pvpRank = 1, .pvpLevel = 0, .pvpPoints = 25, .pvpStars = 1, .countWin = 1, .chainWin = 1};
  EXPECT_EQ(*PVP_Manager::pvpDatas(), expected);
  EXPECT_EQ(Stored("pvp-datas/data-users/datas/me"), nlohmann::json::parse(engine::ToJson(expected)));
  EXPECT_EQ(Stored("pvp-datas/data-tournament/rank-0/map-2/data-of-users/me"),
            nlohmann::json::parse(R"({"playerId":"me","datas":"0:3,100:3"})"));
  EXPECT_EQ(online.Stored("pvp-datas/data-tournament/rank-1/map-2/data-of-users/me"), "null");
}

TEST_F(ResultsTest, HunterMatchesCountWinsAndLosses) {
  GameMode::pvpMode() = PVPMode::Hunter;
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{};
  Opponents({{"b", "0:3,900:3"}});
  Settle(Results(100, 3));  // second
  Settle(Results(5000, 3));  // first
  Settle(Results(6000, 3));
  EXPECT_EQ(Board_PVP::SeasonDies(), 1);
  EXPECT_EQ(Board_PVP::SeasonProgress(), 2);
  EXPECT_EQ(*PVP_Manager::pvpDatas(), PVP::PlayerPvPDatas{});
}

TEST_F(ResultsTest, AWorldDuelPaysTheWinnerTwiceTheStakes) {
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = false;
  SoloBets::Chosen() = {1000, 0, 5};
  GameDatas::SetCoins(0);
  GameDatas::SetPvPMedal(0);
  Opponents({{"b", "0:3,900:3"}});
  Settle(Results(100, 3));  // lost
  EXPECT_EQ(GameDatas::Coins(), 0);
  Settle(Results(5000, 3));
  EXPECT_EQ(GameDatas::Coins(), 2000);
  EXPECT_EQ(GameDatas::PvPMedal(), 10);
}

TEST_F(ResultsTest, AnOnlineDuelRanksByTheRoomsScoresAndOnlyItsWinnerIsPaid) {
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  SoloBets::Chosen() = {2000, 10, 0};
  PVP::Room room;
  room.roomId = "01234567";
  room.master = "me";
  room.max = 2;
  room.start = true;
  for (const char* id : {"me", "b"}) {
    room.players[id] = PVP::Player(id, id, 0, 0, 0, 1, 0, 0, 0);
    room.playerScores[id] = PVP::PlayerScore(id, id, id == std::string("b") ? 8000 : 3000);
    room.playerScores[id].life = 2;
  }
  online.Put("pvp-datas/data-solos/01234567", engine::ToJson(room));
  GP_PVP_Manager::currentRoom() = room;
  Opponents({{"stale", "0:3,10:3"}});  // left by an earlier draw: not what an online duel ranks by
  const auto wallet = [] { return std::pair{GameDatas::Coins(), GameDatas::Gems()}; };
  GameDatas::SetCoins(0);
  GameDatas::SetGems(0);
  PVP_Endgame& mine = Results(3000, 2);
  Settle(mine);
  EXPECT_EQ(mine.rankMine, 1);
  EXPECT_EQ(wallet(), (std::pair{0, 0}));
  // The other player's client, settling later, reads the same winner and pays itself.
  DataUser::SetUserID("b");
  Settle(Results(8000, 2));
  EXPECT_EQ(wallet(), (std::pair{4000, 20}));
  DataUser::SetUserID("me");
  Settle(Results(3000, 2));
  EXPECT_EQ(wallet(), (std::pair{4000, 20}));
  EXPECT_EQ(Json::parse(online.Stored("pvp-datas/data-solos/01234567"))["winner"], "b");
}

}  // namespace
