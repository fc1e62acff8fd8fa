/*
 * Drives the real board from its template over a test database and checks what a player would
 * notice: the cards, the time of the start, the stakes and the scene. Frames are stepped until a
 * condition holds, because database answers arrive from another thread. The matches' state is
 * static and survives from case to case, so the fixture sets a baseline and the cases reset what
 * their waits or checks depend on. Later tests add a second player by running the join transaction
 * directly, without a second board.
 */
#include "game/pvp/room_board/Board_RoomPVP.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/room_board/RoomBoardTemplate.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/ShipIntro.h"
#include "game/stage/state/GameMode.h"

namespace {

using engine::database::Json;
namespace ShipIntro = Astrapod::Gameplay::ShipIntro;

constexpr int kFrameCap = 60 * 40;  // 40 s of game time: more than the countdown and the fill

// The room board of a match stage over a ship, on the embedded database; "me" is signed in.
class RoomBoardTest : public ::testing::Test {
 protected:
  // The baseline is an offline tournament on map 1 with blank progress and a known user. These are
  // statics, so they are set anew for each test, which then changes only what it is about.
  RoomBoardTest() {
    GameMode::playMode() = PlayMode::PVP;
    GameMode::pvpMode() = PVPMode::Tournament;
    GameMode::isPvPOnline() = false;
    GameMode::pvpMapIndex() = 1;
    PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{};
    DataUser::SetUserID("me");
    DataUser::SetUserName("Me");
    // The scenes get empty builders: tests need to see which scene is current, not what it
    // contains.
    for (const ScenesManager::Scene scene : {ScenesManager::Scene::Home, ScenesManager::Scene::Game})
      engine::SceneManager::Define(static_cast<int>(scene), "Scene", [] {});
    RegisterRoomBoardTemplate();
    Observer::EventDispatcher::Instance().RegisterListener(EventID::GameStartedEvent,
                                                           Observer::EventCallback<>([this] { ++starts; }));
  }

  PVP::Board_RoomPVP& Board() {
    engine::GameObject& stage = engine::GameObject::Create("UIPVP");
    // The stage stays inactive while it is put together, so the board's OnEnable runs only at
    // SetActive(true), when the ship is already assigned. Otherwise the board would look for the
    // running stage's ship.
    stage.SetActive(false);
    engine::Instantiate(*engine::Resources::Load(kRoomBoardTemplate), &stage.transform());
    auto* board = stage.GetComponentInChildren<PVP::Board_RoomPVP>(true);
    board->player = engine::GameObject::Create("Ship").transform();
    stage.SetActive(true);
    return *board;
  }
  // Takes the board away before the next case, unless going home took it already.
  static void Close(PVP::Board_RoomPVP& board) {
    // The scene is checked before the reference is touched, since the board may no longer exist
    // once home has loaded.
    if (ScenesManager::Current() != ScenesManager::Scene::Home)
      board.transform().parent()->gameObject().SetActive(false);
  }
  // A stored record with its player's public profile.
  void Record(const std::string& path, const std::string& id) {
    online.Put(path + "/" + id, engine::ToJson(PVP::PlayerPlayDatas(id, "0:3,100:3")));
    ProfileStruct profile;
    // The name is derived from the id, so a test can tell whether a profile belongs to the record
    // it is listed with.
    profile.KeyString["PlayerName"] = "name-" + id;
    online.Put("Data-Users/" + id + "/profile", engine::ToJson(profile));
  }
  // Paced frames (the database answers from its thread) until done() holds.
  void RunFor(int frames, const std::function<bool()>& done) {
    engine::testing::PacedFrames paced(online.engine.engine);
    // A condition that never holds makes this run the full number of frames, which tests use to
    // show that nothing more happens.
    for (int f = 0; f < frames && !done(); ++f) paced.Next();
  }
  // RunFor at most kFrameCap frames; whether done() holds.
  bool Until(const std::function<bool()>& done) {
    RunFor(kFrameCap, done);
    return done();
  }
  Json Stored(const std::string& path) { return Json::parse(online.Stored(path)); }

  OnlineTestWorld online;
  int starts = 0;
};

TEST_F(RoomBoardTest, ATournamentDrawsFivePlayersFirstAndReadsBotsOnlyWhenTooFewPlayers) {
  // The bounds follow from drawing five of the pool. With 3 players at least 5 - 3 = 2 must be
  // bots, and all five may be, as the 10 bots are in the same pool. With 8 players none may be.
  const struct {
    const char* name;
    int map, players, bots;
    int leastBots, mostBots;  // among the five drawn
  } cases[] = {
      {"3 players and 10 bots: drawn from all 13", 1, 3, 10, 2, 5},
      {"8 players: bots are not read", 2, 8, 10, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case has a map of its own, so the records stored for the first do not add to the pool
    // of the second.
    GameMode::pvpMapIndex() = c.map;
    for (int p = 0; p < c.players; ++p)
      Record(PvpPaths::TournamentUsers(0, c.map), "p" + std::to_string(c.map) + std::to_string(p));
    for (int b = 0; b < c.bots; ++b) Record(PvpPaths::TournamentMachines(0, c.map), PvpPaths::BotId(0, c.map, b));
    online.Put(PvpPaths::TournamentUser(0, c.map, "me"),
               engine::ToJson(PVP::PlayerPlayDatas("me", "0:3")));  // never me
    // Emptied first, or the wait below would be met at once by the five opponents of the previous
    // case.
    GP_PVP_Manager::listOpponents().clear();
    PVP::Board_RoomPVP& board = Board();
    ASSERT_TRUE(Until([] { return GP_PVP_Manager::listOpponents().size() == 5; })) << c.name;
    std::set<std::string> drawn;
    int bots = 0;
    for (const PVP::PVPPlayDatas& record : GP_PVP_Manager::listOpponents()) {
      drawn.insert(record.playerId);
      bots += record.isBot;
    }
    // A set of five ids shows that nobody was drawn twice.
    EXPECT_EQ(drawn.size(), 5u) << c.name;
    EXPECT_FALSE(drawn.contains("me")) << c.name;
    EXPECT_GE(bots, c.leastBots) << c.name;
    EXPECT_LE(bots, c.mostBots) << c.name;
    // Records and profiles are parallel lists: the same index must mean the same player in both.
    EXPECT_EQ(GP_PVP_Manager::listProfileOpponents()[0].playerName,
              "name-" + GP_PVP_Manager::listOpponents()[0].playerId);
    // Cards fill in order of index, so the last one being active means the earlier ones had their
    // turn.
    ASSERT_TRUE(Until([&] { return board.allOpponents[4]->activeObj->activeSelf(); }))
        << c.name << ": five cards filled";
    Close(board);
  }
}

TEST_F(RoomBoardTest, TheFilledCardsStartTheMatchOnceAndFlyTheShipIn) {
  PVP_Manager::pvpDatas().reset();  // not loaded: an all-zero progress at rank 0 is used
  GameMode::pvpMapIndex() = 0;
  // With no progress loaded the board picks a random map, so one record is stored on each of six
  // maps and the draw finds one opponent whichever of them comes up.
  for (int map = 0; map < 6; ++map) Record(PvpPaths::TournamentUsers(0, map), "p" + std::to_string(map));
  PVP::Board_RoomPVP& board = Board();
  EXPECT_TRUE(board.textTimer->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(board.player->position().y, ShipIntro::kStartY);
  ASSERT_TRUE(Until([&] { return starts > 0; }));
  EXPECT_EQ(PVP_Manager::pvpDatas(), PVP::PlayerPvPDatas{});
  EXPECT_EQ(GP_PVP_Manager::mineProfile().playerId, "me");
  EXPECT_TRUE(board.mine->activeObj->activeSelf());
  ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 1u);
  EXPECT_TRUE(board.allOpponents[2]->activeObj->activeSelf()) << "one opponent fills the middle card";
  EXPECT_EQ(board.allOpponents[2]->id, GP_PVP_Manager::listOpponents()[0].playerId);
  // A tournament shows its other cards even when a single opponent was found; they just stay in
  // their loading state.
  EXPECT_TRUE(board.allOpponents[0]->loadingObj->activeSelf());
  EXPECT_FALSE(board.gameObject().activeInHierarchy()) << "the board hides as the match starts";
  EXPECT_NEAR(board.player->position().y, ShipIntro::RestingPlace().y, 1e-4);
  EXPECT_FLOAT_EQ(board.player->localScale().x, ShipIntro::kScale);
  // Asks for a second start by hand and then runs 40 seconds of frames, longer than the 31 the
  // countdown would need. Neither may raise the count.
  board.ShowPlayer();
  RunFor(kFrameCap, [] { return false; });  // past the countdown's end
  EXPECT_EQ(starts, 1);
}

TEST_F(RoomBoardTest, WithNothingToDrawTheCountdownStartsAndAHunterDuelStarts2SecondsAfterOpening) {
  // What an earlier draw or the lobby's rival search left in the shared lists.
  GP_PVP_Manager::SetOpponents({{"rival", "0:3,100:3", false}}, {PVP::Player("rival", "Rival", 0, 3, 1, 1, 0, 0, 0)});
  // The windows come from the board's own delays. Without records the countdown's 31 waits of a
  // second decide, and for a hunter duel the fixed 2 seconds; the rest of each window leaves room
  // for the flight.
  const struct {
    const char* name;
    PVPMode mode;
    double from, to;  // when the match starts, in game time after the board opened
  } cases[] = {{"an offline duel without records", PVPMode::Solo, 31, 33}, {"a hunter duel", PVPMode::Hunter, 2, 4}};
  for (const auto& c : cases) {
    GameMode::pvpMode() = c.mode;
    // Zero stakes keep the wallet out of this test, as a duel that cannot pay goes home instead of
    // starting.
    SoloBets::Chosen() = {0, 0, 0};
    starts = 0;
    const double opened = engine::Time::time();
    double startedAt = 0;
    PVP::Board_RoomPVP& board = Board();
    ASSERT_TRUE(Until([&] {
      // Updated on every frame until the start is seen, so it ends up holding the time just before
      // that.
      if (starts == 0) startedAt = engine::Time::time();
      return starts > 0;
    })) << c.name;
    EXPECT_GE(startedAt - opened, c.from) << c.name;
    EXPECT_LT(startedAt - opened, c.to) << c.name;
    ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 1u) << c.name;
    // With nothing drawn the shared lists must keep the earlier rival instead of being emptied.
    EXPECT_EQ(GP_PVP_Manager::listOpponents()[0].playerId, "rival") << c.name;
    if (c.mode == PVPMode::Hunter) {
      EXPECT_EQ(board.allOpponents[2]->id, "rival");
      EXPECT_EQ(board.allOpponents[2]->rankText->text(), "Wingman II");
    }
    EXPECT_FALSE(board.allOpponents[0]->gameObject().activeSelf()) << c.name << ": one opponent card";
    Close(board);
  }
}

TEST_F(RoomBoardTest, ADuelTakesItsStakesOnceOrGoesHomeTakingNothing) {
  GameMode::pvpMode() = PVPMode::Solo;
  // The stakes are 2000 coins and 10 gems. With 30 gems the wallet ends at 3000 coins and 20 gems.
  // With 5 gems the 5000 coins would cover their part, yet both amounts must stay, so nothing is
  // taken in part.
  const struct {
    const char* name;
    int gems;
    bool starts;
  } cases[] = {{"covered", 30, true}, {"not covered", 5, false}};
  for (const auto& c : cases) {
    GameDatas::SetCoins(5000);
    GameDatas::SetGems(c.gems);
    GameDatas::SetPvPMedal(0);
    SoloBets::Chosen() = {2000, 10, 0};
    // Sets the current scene back to the game, so that finding home afterwards can only be the
    // work of this case.
    ScenesManager::LoadScene(ScenesManager::Scene::Game);
    starts = 0;
    PVP::Board_RoomPVP& board = Board();
    board.ShowPlayer();
    // Left out of the refused case, where the first call already went home and the board may be
    // gone.
    if (c.starts) board.ShowPlayer();  // the countdown and the filled card both ask
    // Two seconds at 60 frames each: enough for the flight, and far too short for the countdown to
    // start anything by itself.
    RunFor(120, [] { return false; });
    EXPECT_EQ(GameDatas::Coins(), c.starts ? 3000 : 5000) << c.name;
    EXPECT_EQ(GameDatas::Gems(), c.starts ? c.gems - 10 : c.gems) << c.name;
    EXPECT_EQ(starts, c.starts ? 1 : 0) << c.name;
    EXPECT_EQ(ScenesManager::Current() == ScenesManager::Scene::Home, !c.starts) << c.name;
    Close(board);
  }
}

TEST_F(RoomBoardTest, AMasterOpensAFreshRoomAndStartsOnceTheSecondPlayerJoined) {
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  GameMode::isMaster() = true;
  GameDatas::SetCoins(5000);
  SoloBets::Chosen() = {2000, 0, 0};
  // The master's earlier room, started already: never taken again.
  PVP::Room earlier;
  // This room has the master's own name on it and a free place, so only its `start` flag keeps it
  // from being reused.
  earlier.roomId = "11111111";
  earlier.master = "me";
  earlier.max = 2;
  earlier.start = true;
  earlier.players["me"] = PVP::Player("me", "Me", 0, 0, 0, 1, 0, 0, 0);
  online.Put(PvpPaths::Solo("11111111"), engine::ToJson(earlier));

  PVP::Board_RoomPVP& board = Board();
  ASSERT_TRUE(Until([] { return GP_PVP_Manager::currentRoom().has_value(); }));
  const std::string number = GP_PVP_Manager::currentRoom()->roomId.value_or("");
  ASSERT_TRUE(PvpPaths::IsRoomNumber(number));
  // The board passed over the started room and made a number of its own.
  EXPECT_NE(number, "11111111");
  const Json stored = Stored(PvpPaths::Solo(number));
  EXPECT_EQ(stored["master"], "me");
  EXPECT_EQ(stored["max"], 2);
  EXPECT_EQ(stored["coins"], 2000);
  EXPECT_EQ(stored["players"]["me"]["isReady"], true);
  EXPECT_EQ(board.textRoomName->text(), "Room: " + number);
  EXPECT_TRUE(board.btnCancel->activeSelf()) << "alone in the room";
  EXPECT_FALSE(board.textTimer->gameObject().activeSelf()) << "no countdown online";

  // The second player joins by the same rule the game uses, but through the seeding client, so the
  // master's board learns of it only from the database.
  auto join = online.Seeder().Ref(PvpPaths::Solo(number)).RunTransaction([](Json& node) {
    return SoloRoom::Join(node, "b", "Bo");
  });
  // Waits for both sides: the join has finished, and the board has marked the room started and
  // seen that change come back.
  ASSERT_TRUE(Until([&] { return join.IsCompleted() && board.isStarted; }));
  EXPECT_FALSE(board.btnCancel->activeSelf());
  EXPECT_EQ(board.allOpponents[2]->id, "b");
  EXPECT_FALSE(board.allOpponents[0]->gameObject().activeSelf()) << "a duel shows one opponent card";
  EXPECT_EQ(Stored(PvpPaths::SoloStart(number)), true);
  ASSERT_TRUE(Until([&] { return starts > 0; }));
  EXPECT_EQ(GameDatas::Coins(), 3000);
}

TEST_F(RoomBoardTest, AJoiningPlayerEntersAnOpenRoomAndGoesHomeFromAnyOther) {
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  GameMode::isMaster() = false;
  PVP::Room open;
  open.roomId = "22222222";
  open.master = "a";
  open.max = 2;
  open.players["a"] = PVP::Player("a", "Ann", 0, 0, 0, 1, 0, 0, 0);
  online.Put(PvpPaths::Solo("22222222"), engine::ToJson(open));
  // Starts as a copy of the open room; the added player brings it to its maximum of two.
  PVP::Room full = open;
  full.roomId = "33333333";
  full.players["c"] = PVP::Player("c", "Cy", 0, 0, 0, 1, 0, 0, 0);
  online.Put(PvpPaths::Solo("33333333"), engine::ToJson(full));
  // One room with a free place, then a full one, one that is not stored, and two malformed
  // numbers. The order counts: the first case leaves a current room behind, the second clears it
  // on its way to the database, and the malformed ones return before that step and would still
  // find it.
  const struct {
    const char* number;
    bool joins;
  } cases[] = {
      {"22222222", true}, {"33333333", false}, {"44444444", false}, {"2222222x", false}, {"../22222222", false}};
  for (const auto& c : cases) {
    Board_PVP::roomId() = c.number;
    ScenesManager::LoadScene(ScenesManager::Scene::Game);
    PVP::Board_RoomPVP& board = Board();
    // Either outcome ends the wait, so a wrong one shows up in the checks below rather than as a
    // timeout.
    ASSERT_TRUE(Until([] {
      return GP_PVP_Manager::currentRoom() || ScenesManager::Current() == ScenesManager::Scene::Home;
    })) << c.number;
    EXPECT_EQ(GP_PVP_Manager::currentRoom().has_value(), c.joins) << c.number;
    EXPECT_EQ(ScenesManager::Current() == ScenesManager::Scene::Home, !c.joins) << c.number;
    Close(board);
  }
  // Checks the stored rooms as well: the join was written, and the refused one left the full room
  // at two players.
  EXPECT_TRUE(Stored(PvpPaths::Solo("22222222"))["players"].contains("me"));
  EXPECT_EQ(Stored(PvpPaths::Solo("33333333"))["players"].size(), 2u);
}

// The same duel on a store that judges each player by the game's rules document: the master's
// board and a second device, each signed in as itself.
TEST_F(RoomBoardTest, UnderTheRulesTheMastersRoomTheJoinAndTheStartAreEachPlayersOwnWrites) {
  namespace database = engine::database;
  const database::DatabaseSettings settings = JudgedByTheGameRules(online.engine.data.path());
  // This client opens the same data without the rules' settings, so the test's reads do not depend
  // on what a player may see.
  auto admin = std::make_unique<database::Client>(database::OpenBackend({.dataDirectory = online.engine.data.path()}),
                                                  online.world.mainThread());
  online.client = admin.get();  // the test's own reads
  // The game's own database client is replaced by one under the rules that acts as "me", so what
  // the board writes is judged as the master's.
  online.world.services()
      .Set(std::make_unique<database::Client>(database::OpenBackend(settings), online.world.mainThread()))
      .SetCaller({"me", "session-me"});
  // Stands for the second device: the same rules and data, but with "b" as the caller.
  database::Client other(database::OpenBackend(settings), online.world.mainThread());
  other.SetCaller({"b", "session-b"});
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  GameMode::isMaster() = true;
  GameDatas::SetCoins(5000);
  SoloBets::Chosen() = {2000, 0, 0};

  PVP::Board_RoomPVP& board = Board();
  ASSERT_TRUE(Until([] { return GP_PVP_Manager::currentRoom().has_value(); })) << "the master's new room";
  const std::string number = GP_PVP_Manager::currentRoom()->roomId.value_or("");
  auto join =
      other.Ref(PvpPaths::Solo(number)).RunTransaction([](Json& node) { return SoloRoom::Join(node, "b", "Bo"); });
  ASSERT_TRUE(Until([&] { return join.IsCompleted() && starts > 0; }));
  // Completion alone would also hold for a refused join; `committed` shows that the rules accepted
  // it.
  EXPECT_TRUE(join.Result().committed);
  EXPECT_EQ(Stored(PvpPaths::SoloStart(number)), true);
  EXPECT_EQ(board.allOpponents[2]->id, "b");
  EXPECT_EQ(GameDatas::Coins(), 3000);
  // The stakes are the master's, made once: the other member cannot change them.
  auto stakes = other.Ref(PvpPaths::Solo(number) + "/coins").SetRawJson("0");
  ASSERT_TRUE(Until([&] { return stakes.IsCompleted(); }));
  // The write must fail, and the stored 2000 must still be there: a fault alone would not show
  // that the value was kept.
  EXPECT_TRUE(stakes.IsFaulted());
  EXPECT_EQ(Stored(PvpPaths::Solo(number) + "/coins"), 2000);
}

}  // namespace
