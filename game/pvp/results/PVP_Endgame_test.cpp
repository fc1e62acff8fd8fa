/*
 * Runs the match results board in a test online world and checks what a finished match leaves
 * behind: stored progress, ranking rows, season counters and payouts. The fixture puts the match
 * into static state: mode, map, user, record, score and lives. A test picks the mode with its
 * progress or stakes and lists opponents or stores a room, then Results() builds and activates a
 * board and Settle() runs the world until the board reports `uploaded`. As the state is shared,
 * tests with several matches settle each one before the next overwrites the score and lives.
 */
#include "game/pvp/results/PVP_Endgame.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/services/json/Json.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

using engine::database::Json;

// The results of a match that ended at step 18: the local player "me" scored `score` with
// `lives` left against the opponents' records.
class ResultsTest : public ::testing::Test {
 protected:
  // `online` is a member, so it is already built when this body runs; these values are laid over
  // whatever state it starts with.
  ResultsTest() {
    GameMode::playMode() = PlayMode::PVP;
    GameMode::pvpMapIndex() = 2;
    DataUser::SetUserID("me");
    DataUser::SetUserName("Me");
    GP_PVP_Manager::recordDatas() = "0:3,100:3";
    GP_PVP_Manager::index() = 18;
  }
  // A record is a run of score:lives entries, so "0:3,50:2,9000:0" ends at 9000 points with no
  // life left. The two vectors are parallel: a profile belongs to the record at the same position,
  // and the id doubles as the player's name.
  void Opponents(std::vector<std::pair<std::string, std::string>> records) {
    std::vector<PVP::PVPPlayDatas> datas;
    std::vector<std::optional<PVP::Player>> profiles;
    for (const auto& [id, record] : records) {
      datas.push_back({id, record, false});
      profiles.push_back(PVP::Player(id, id, 0, 0, 0, 1, 0, 0, 0));
    }
    GP_PVP_Manager::SetOpponents(std::move(datas), std::move(profiles));
  }
  // Sets the local player's final score and lives, then builds a new board that reads them. Each
  // call makes its own root, so a test can play several matches; boards from earlier calls are not
  // removed here.
  PVP_Endgame& Results(int score, int lives) {
    GP_Datas::arenaPoints() = score;
    GP_Datas::pvpLife() = lives;
    engine::GameObject& root = engine::GameObject::Create("PVP_Endgame");
    // The root stays inactive while the button and rows are wired, so the board is first activated
    // with its references in place.
    root.SetActive(false);
    PVP_Endgame& results = root.AddComponent<PVP_Endgame>();
    engine::GameObject& back = engine::GameObject::Create("Back");
    back.transform().SetParent(&root.transform());
    results.btnBack = &back;
    // Six rows hold the player and up to five opponents; a test with fewer players leaves the last
    // rows over.
    results.tournamentRankItems = Rows(root, 6);
    root.SetActive(true);
    return results;
  }
  // Ranking rows with a name and a points label; the own row's name in its colour.
  static std::vector<engine::Ref<ArenaRankItem>> Rows(engine::GameObject& parent, int count) {
    std::vector<engine::Ref<ArenaRankItem>> rows;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = engine::GameObject::Create("Row" + std::to_string(i));
      object.transform().SetParent(&parent.transform());
      // Rows start hidden, so a row found active later was switched on by the results.
      object.SetActive(false);
      ArenaRankItem& row = object.AddComponent<ArenaRankItem>();
      // The first colour marks the local player's name, the second is for the others.
      row.nameColors = {kMine, engine::Color::white()};
      // Pairs each label field of the row with the name of the child that will carry it, so one
      // loop body creates and links both.
      for (auto [label, name] : {std::pair{&row.textName, "Name"}, std::pair{&row.textPoints, "Points"}}) {
        engine::GameObject& text = engine::GameObject::Create(name);
        text.transform().SetParent(&object.transform());
        *label = text.AddComponent<engine::TextLabel>();
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Differs from the white of the other rows, which lets a test tell the own row by its colour
  // alone.
  static constexpr engine::Color kMine = engine::Color::yellow();

  // Progress, payouts and rows are compared after this wait, because the board finishes its work
  // over several steps of the online world.
  void Settle(const PVP_Endgame& results) {
    online.RunUntil([&] { return results.uploaded; });
  }

  // The node as stored; the storage keeps no member order.
  nlohmann::json Stored(const std::string& path) { return nlohmann::json::parse(online.Stored(path)); }

  OnlineTestWorld online;
};

// With 1000 points and two lives left the player beats b's 900 and the destroyed c, so the place
// is 0, counted from zero. The win lifts the player from rank 0 to rank 1, which is what makes the
// storage path worth checking.
TEST_F(ResultsTest, ATournamentWinMovesTheProgressAndStoresTheRecordUnderTheRankFlown) {
  GameMode::pvpMode() = PVPMode::Tournament;
  // The match adds 35 points: 90 + 35 = 125, of which 25 stay as points after the star is taken.
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{.pvpRank = 0, .pvpLevel = 2, .pvpPoints = 90, .pvpStars = 3};
  Opponents({{"b", "0:3,900:3"}, {"c", "0:3,50:0"}});
  PVP_Endgame& results = Results(1000, 2);
  // The player cannot leave before the upload is done: the back button is hidden here and shown
  // again once `uploaded` is set.
  EXPECT_FALSE(results.btnBack->activeSelf());
  Settle(results);
  EXPECT_EQ(results.rankMine, 0);
  ASSERT_TRUE(results.uploaded);
  EXPECT_TRUE(results.btnBack->activeSelf());
  // The full last level of rank 0 opens rank 1; 125 points turn into one more star.
  const PVP::PlayerPvPDatas expected{
      .pvpRank = 1, .pvpLevel = 0, .pvpPoints = 25, .pvpStars = 1, .countWin = 1, .chainWin = 1};
  EXPECT_EQ(*PVP_Manager::pvpDatas(), expected);
  EXPECT_EQ(Stored("pvp-datas/data-users/datas/me"), nlohmann::json::parse(engine::ToJson(expected)));
  // The record goes under rank 0, at which the match was flown, although the stored progress
  // already says rank 1. The node at rank 1 therefore reads "null", the text for a path with
  // nothing stored.
  EXPECT_EQ(Stored("pvp-datas/data-tournament/rank-0/map-2/data-of-users/me"),
            nlohmann::json::parse(R"({"playerId":"me","datas":"0:3,100:3"})"));
  EXPECT_EQ(online.Stored("pvp-datas/data-tournament/rank-1/map-2/data-of-users/me"), "null");
}

// Survivors come first by score: b 900, me 600, e 400. The destroyed follow whatever they scored,
// so c's 9000 stands below e's 400.
TEST_F(ResultsTest, TheRowsShowTheRankingInPlaceOrderWithTheDestroyedBehindAndTheOwnRowMarked) {
  GameMode::pvpMode() = PVPMode::Tournament;
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{};
  // The own row takes its name from this profile: "Captain" is expected, not the "Me" set as user
  // name in the fixture.
  GP_PVP_Manager::mineProfile() = PVP::Player("me", "Captain", 4, 0, 0, 1, 0, 0, 0);
  // c scored most but was destroyed, after d; e's record ended early and reads its last entry.
  Opponents({{"b", "0:3,900:3"}, {"c", "0:3,50:2,9000:0"}, {"d", "0:3,700:0"}, {"e", "0:3,400:1"}});
  PVP_Endgame& results = Results(600, 2);
  Settle(results);
  const struct {
    const char* id;
    const char* name;
    const char* points;
    bool mine;
  } expected[] = {{"b", "b", "900", false},
                  {"me", "Captain", "600", true},
                  {"e", "e", "400", false},
                  {"c", "c", "9000", false},
                  {"d", "d", "700", false}};
  for (std::size_t place = 0; place < std::size(expected); ++place) {
    const ArenaRankItem& row = *results.tournamentRankItems[place];
    EXPECT_TRUE(row.gameObject().activeSelf()) << place;
    EXPECT_EQ(row.id, expected[place].id) << place;
    EXPECT_EQ(row.textName->text(), expected[place].name) << place;
    EXPECT_EQ(row.textPoints->text(), expected[place].points) << place;
    // Comparing both sides as booleans checks the own row for the colour and the other rows for
    // its absence.
    EXPECT_EQ(row.textName->color() == kMine, expected[place].mine) << place;
  }
  EXPECT_FALSE(results.tournamentRankItems[5]->gameObject().activeSelf());  // no sixth player
  EXPECT_EQ(results.rankMine, 1);
}

// Three matches against the same 900-point opponent: 100 points lose, 5000 and 6000 win, giving
// one loss and two wins. The tournament progress must stay at its defaults in this mode.
TEST_F(ResultsTest, HunterMatchesCountWinsAndLosses) {
  GameMode::pvpMode() = PVPMode::Hunter;
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{};
  Opponents({{"b", "0:3,900:3"}});
  Settle(Results(100, 3));   // second
  Settle(Results(5000, 3));  // first
  Settle(Results(6000, 3));
  EXPECT_EQ(Board_PVP::SeasonDies(), 1);
  EXPECT_EQ(Board_PVP::SeasonProgress(), 2);
  EXPECT_EQ(*PVP_Manager::pvpDatas(), PVP::PlayerPvPDatas{});
}

// The stakes are 1000 coins, no gems and 5 medals. Losing with 100 points pays nothing; winning
// with 5000 pays 2 x 1000 coins and 2 x 5 medals, and the final 10 medals also show that the lost
// match added none.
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

// The same room is settled three times, as me, as b and as me again, with one wallet standing in
// for both players. Only the pass made as b may change it.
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
    // Wrapping "b" in a std::string makes this compare the text; two const char* would compare
    // addresses.
    room.playerScores[id] = PVP::PlayerScore(id, id, id == std::string("b") ? 8000 : 3000);
    room.playerScores[id].life = 2;
    room.playerScores[id].dataLength = 18;  // both flew the whole match
  }
  online.Put("pvp-datas/data-solos/01234567", engine::ToJson(room));
  GP_PVP_Manager::currentRoom() = room;
  // Against this 10-point record the player's 3000 would be first, so the rankMine of 1 below
  // proves that the room's 8000 for b was used.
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
  // Twice the stakes of 2000 coins and 10 gems.
  EXPECT_EQ(wallet(), (std::pair{4000, 20}));
  // Settling once more as the loser must neither pay nor replace the stored winner.
  DataUser::SetUserID("me");
  Settle(Results(3000, 2));
  EXPECT_EQ(wallet(), (std::pair{4000, 20}));
  EXPECT_EQ(Json::parse(online.Stored("pvp-datas/data-solos/01234567"))["winner"], "b");
}

// A destroyed player's better score does not decide the duel while the rival is still flying. The
// board shows its waiting sign, stores no winner and stays unsettled until the rival's full record
// arrives.
TEST_F(ResultsTest, AnOnlineDuelWaitsForTheRivalStillFlyingBeforeItIsSettled) {
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  SoloBets::Chosen() = {2000, 0, 0};
  GameDatas::SetCoins(0);
  // Destroyed at 45 s with the better score so far; b flies on.
  GP_PVP_Manager::index() = 4;
  PVP::Room room;
  room.roomId = "01234567";
  room.master = "me";
  room.max = 2;
  room.start = true;
  // The constructor takes only the id, name and score; lives and record length are what tell a
  // finished or destroyed player from one still flying.
  const auto score = [](const char* id, int scores, int life, int dataLength) {
    PVP::PlayerScore entry(id, id, scores);
    entry.life = life;
    entry.dataLength = dataLength;
    return entry;
  };
  for (const char* id : {"me", "b"}) room.players[id] = PVP::Player(id, id, 0, 0, 0, 1, 0, 0, 0);
  room.playerScores["me"] = score("me", 5000, 0, 6);
  // Ten entries with two lives left: b is alive and short of the 18 entries that end the match.
  room.playerScores["b"] = score("b", 3000, 2, 10);
  online.Put("pvp-datas/data-solos/01234567", engine::ToJson(room));
  GP_PVP_Manager::currentRoom() = room;
  PVP_Endgame& mine = Results(5000, 0);
  engine::GameObject& waiting = engine::GameObject::Create("Waiting");
  // Results() leaves this reference unset, so the sign is attached here, before the world runs on.
  mine.waitingRival = waiting;
  online.RunUntil([&] { return waiting.activeSelf(); });
  EXPECT_TRUE(waiting.activeSelf());
  online.engine.Frames(600);  // ten seconds on: still no winner while b flies
  EXPECT_FALSE(mine.uploaded);
  // The member reads as null for as long as no winner has been stored.
  EXPECT_TRUE(Json::parse(online.Stored("pvp-datas/data-solos/01234567"))["winner"].is_null());

  // b ends its match alive with less: still ahead of a destroyed player.
  online.Put("pvp-datas/data-solos/01234567/playerScores/b", engine::ToJson(score("b", 4000, 1, 18)));
  // With b's 18 entries in, the duel can be decided: b's 4000 points with a life left beat 5000
  // points without one, so me takes place 1 and is paid nothing.
  Settle(mine);
  EXPECT_FALSE(waiting.activeSelf());
  EXPECT_EQ(Json::parse(online.Stored("pvp-datas/data-solos/01234567"))["winner"], "b");
  EXPECT_EQ(mine.rankMine, 1);
  EXPECT_EQ(GameDatas::Coins(), 0);
}

}  // namespace
