/*
 * Runs the rival search against a test database and checks who is offered and what a tap does.
 * RivalsRun sets the player's id, season progress and rank before it builds the panel; each test
 * then stores records, calls Search to start the routine through CheckToPlay and wait for its end,
 * and reads the cards and the opponent lists. The order counts, since the search only finds what
 * was stored before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/json/Json.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/pvp/hunter/HunterPanelTemplate.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Map_Get_Datas.h"

namespace {

constexpr int kMaps = 5;  // match maps of every rank

// The hunter panel on a database holding, on every map of `rivalsRank`, the records below.
struct RivalsRun : OnlineTestWorld {
  RivalsRun(int progress, int pvpRank) {
    DataUser::SetUserID("me");
    Board_PVP::SetSeasonProgress(progress);
    Board_PVP::SetSeasonDies(0);
    PVP::PlayerPvPDatas mine;
    mine.pvpRank = pvpRank;
    PVP_Manager::pvpDatas() = mine;
    hunter = &AddHunterPanel(engine::GameObject::Create("Board_PVP"));
    // AddHunterPanel returns the panel inactive.
    hunter->gameObject().SetActive(true);
    // Set by hand, so that CheckToPlay does not depend on today's date; StartHunter, whose routine
    // would refresh the flag, is not called here.
    hunter->isInTimeHunter = true;
    // A counter stands in for loading the stage.
    hunter->loadSceneGame = [this] { ++stagesLoaded; };
    engine.Frames(1);
  }
  // A record on every map; its player has a public profile and a progress unless `profiled` is false.
  void PutRecord(int rank, const std::string& id, bool bot, bool profiled = true) {
    // The search picks its map at random, so the same record has to be waiting on each of them.
    for (int map = 0; map < kMaps; ++map) {
      const std::string path =
          bot ? PvpPaths::TournamentMachine(rank, map, id) : PvpPaths::TournamentUser(rank, map, id);
      Put(path, engine::ToJson(PVP::PlayerPlayDatas(id, "0:3,150:3")));
    }
    if (!profiled) return;
    Put("Data-Users/" + id + "/profile", R"({"KeyString": {"PlayerName": "Pilot )" + id + R"("}})");
    Put(PvpPaths::UserDatas(id), R"({"pvpRank": )" + std::to_string(rank) + R"(, "pvpLevel": 2})");
  }
  void Search() {
    // Fails at once when no search was started, for example if the season counted as closed.
    ASSERT_TRUE(hunter->CheckToPlay());
    RunUntil([this] { return !hunter->IsSearching(); });
  }
  std::set<std::string> CardIds() const {
    std::set<std::string> ids;
    // An empty id marks a card that is still waiting for a rival.
    for (const auto& card : hunter->rivalCards)
      if (!card->id.empty()) ids.insert(card->id);
    return ids;
  }

  PVPMode_Hunter* hunter = nullptr;
  int stagesLoaded = 0;
};

TEST(HunterRivals, UpToFourRivalsComeFromTheTracksRankPlayersFirstNeverTheOwnRecord) {
  const struct {
    const char* name;
    // Progress and own rank together decide the rank searched: rank 4 meets rank 4 at progress 1
    // but rank 5 at progress 3, and rank 3 meets rank 2 at progress 0.
    int progress, pvpRank, rivalsRank;
    int players, bots, withoutProfile;
    bool ownRecord;
    std::set<std::string> offered;
  } cases[] = {
      {"few players bring the bots", 0, 0, 0, 2, 2, 0, false, {"p0", "p1", "PVP_Machine_0_0_0", "PVP_Machine_0_0_1"}},
      {"three players bring the bots", 1, 4, 4, 3, 1, 0, false, {"p0", "p1", "p2", "PVP_Machine_4_0_0"}},
      {"four players, no bots", 3, 4, 5, 4, 3, 0, false, {"p0", "p1", "p2", "p3"}},
      {"the own record is never offered", 5, 8, 9, 4, 0, 0, true, {"p0", "p1", "p2", "p3"}},
      {"a player without a profile gets no card", 2, 2, 2, 3, 0, 1, false, {"p1", "p2"}},
      {"nothing stored: the cards wait", 0, 3, 2, 0, 0, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RivalsRun run(c.progress, c.pvpRank);
    // The first withoutProfile players get a record only: with 1, p0 has no profile and p1 and p2
    // do.
    for (int i = 0; i < c.players; ++i)
      run.PutRecord(c.rivalsRank, "p" + std::to_string(i), false, i >= c.withoutProfile);
    // The ids name map 0 although the records lie on all maps, so the expected set is the same
    // whichever map is drawn.
    for (int i = 0; i < c.bots; ++i) run.PutRecord(c.rivalsRank, PvpPaths::BotId(c.rivalsRank, 0, i), true);
    // Stored under the id RivalsRun gave the player, which is how the search can tell it is the
    // player's own.
    if (c.ownRecord) run.PutRecord(c.rivalsRank, "me", false);
    // Rank 9 is the last, so its neighbour is taken from rank 0.
    run.PutRecord(c.rivalsRank == 9 ? 0 : c.rivalsRank + 1, "elsewhere", false);  // another rank's record
    run.Search();
    EXPECT_TRUE(run.hunter->popupRivals->activeSelf());
    EXPECT_EQ(run.CardIds(), c.offered);
    // Asserted, not just expected, because the loop below indexes the lists up to this size.
    ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), c.offered.size());
    for (std::size_t i = 0; i < c.offered.size(); ++i) {
      const PVP::PVPPlayDatas& record = GP_PVP_Manager::listOpponents()[i];
      // The two lists have to stay parallel, as the tap handler takes both entries by one index.
      EXPECT_EQ(record.playerId, GP_PVP_Manager::listProfileOpponents()[i].playerId);
      EXPECT_EQ(record.isBot, PvpPaths::IsBotId(record.playerId));
      EXPECT_EQ(GP_PVP_Manager::listProfileOpponents()[i].rank, c.rivalsRank);
      EXPECT_EQ(GP_PVP_Manager::listProfileOpponents()[i].level, 2);
    }
    // Searching alone must not start the stage.
    EXPECT_EQ(run.stagesLoaded, 0);
  }
}

TEST(HunterRivals, ATappedRivalBecomesTheOnlyOpponentAndTheStageLoads) {
  RivalsRun run(1, 2);
  for (int i = 0; i < 3; ++i) run.PutRecord(2, "p" + std::to_string(i), false);
  run.Search();
  ASSERT_EQ(run.CardIds().size(), 3u);
  // Three rivals fill cards 0 to 2, so card 3 has no id and its tap must leave the lists as they
  // are.
  run.hunter->OnPressedButtonRivals(*run.hunter->rivalCards[3]);  // waiting: nothing
  EXPECT_EQ(run.stagesLoaded, 0);
  EXPECT_EQ(GP_PVP_Manager::listOpponents().size(), 3u);
  // Read from the card and not written out, so the test does not rely on the order in which rivals
  // are dealt.
  const std::string chosen = run.hunter->rivalCards[1]->id;
  run.hunter->OnPressedButtonRivals(*run.hunter->rivalCards[1]);
  EXPECT_EQ(run.stagesLoaded, 1);
  ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 1u);
  EXPECT_EQ(GP_PVP_Manager::listOpponents()[0].playerId, chosen);
  EXPECT_EQ(GP_PVP_Manager::listOpponents()[0].datas, "0:3,150:3");
  ASSERT_EQ(GP_PVP_Manager::listProfileOpponents().size(), 1u);
  EXPECT_EQ(GP_PVP_Manager::listProfileOpponents()[0].playerName, "Pilot " + chosen);
  EXPECT_LT(GameMode::pvpMapIndex(), kMaps);
  // Closing also has to work when the search has already finished.
  run.hunter->OnPressedButtonClosePopupRivals();
  EXPECT_FALSE(run.hunter->popupRivals->activeSelf());
}

}  // namespace
