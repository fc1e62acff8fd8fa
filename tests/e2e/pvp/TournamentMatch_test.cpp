// A whole tournament match (the lobby's way in of PvpLobbyRun_test.h), on the bots the operators' tool seeds, the
// device clock manual: into the lobby and a tournament, the room board draws five and flies
// the ship in, the match starts; a ship that survives leaves a complete record and the stage
// ends 182 s of game time after the start, the results rank, settle and upload; a ship
// destroyed at 45 s leaves its record short and the recorder ends nothing. A wait in game time
// has a frame cap and a wait for the database's thread the tests' wall-time cap, so a fault
// fails at once instead of holding the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/Client.h"
#include "engine/services/json/Json.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/DataUser.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/results/PVP_Endgame.h"
#include "game/pvp/room_board/Board_RoomPVP.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/ship/health/Player_Health.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/ShipIntro.h"
#include "game/stage/state/GameMode.h"
#include "tests/e2e/pvp/PvpLobbyRun_test.h"

namespace pvp_match_e2e {
namespace {

constexpr int kFps = 60;

std::size_t Entries(const std::string& record) {
  return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) + 1;
}

class TournamentMatch : public pvp_e2e::PvpLobbyRun {
 protected:
  TournamentMatch() : PvpLobbyRun("e2e-pvp-match") {}
  void SetUp() override {
    Admin({"pvp-bots", "--seed", "5"});
    PvpLobbyRun::SetUp();
    // From here on the device clock moves only when the test says (it stands still here).
    const engine::WallTime now = engine->world().deviceClock().UtcNow();
    engine->world().SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(now));
  }
  // The bus of the stage scene carries the match's start and end.
  void ListenToTheMatch() {
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::GameStartedEvent, Observer::EventCallback<>([this] { startedAt = engine::Time::time(); }));
    Observer::EventDispatcher::Instance().RegisterListener(EventID::ChallangeFailedEvent,
                                                           Observer::EventCallback<>([this] {
                                                             endedAt = engine::Time::time();
                                                             ++ends;
                                                           }));
  }

  // Game time: frames until done() holds, at most `cap` frames; whether it holds.
  bool FramesFor(int cap, const std::function<bool()>& done) {
    for (int f = 0; f < cap && !done(); ++f) engine->Frame();
    return done();
  }
  // An answer of the database's thread: frames a millisecond apart, at most the tests' wait.
  bool Answered(const std::function<bool()>& done) { return engine::testing::FramesUntil(*engine, done); }
  // Into a tournament's stage: the room board the stage display shows there, or none.
  PVP::Board_RoomPVP* IntoMatch() {
    Board_PVPView* lobby = OpenLobby();
    if (!lobby) return nullptr;
    AcceptFirstOpen(*lobby);
    PlayTournament(*lobby);
    ListenToTheMatch();
    return engine->world().FindObjectOfType<PVP::Board_RoomPVP>();
  }
  Sub_Player* Ship() { return engine->world().FindObjectOfType<Sub_Player>(); }
  // The node as the signed-in player reads it.
  nlohmann::json Stored(const std::string& path) {
    auto read = engine->world().services().Find<engine::database::Client>()->Ref(path).Get();
    engine::testing::FramesUntil(*engine, [&] { return read.IsCompleted(); });
    return nlohmann::json::parse(read.Result().RawJson());
  }

  double startedAt = -1, endedAt = -1;
  int ends = 0;
};

TEST_F(TournamentMatch, ASurvivedMatchEndsAfter182SecondsAndTheResultsSettleAndUpload) {
  PVP::Board_RoomPVP* board = IntoMatch();
  ASSERT_NE(board, nullptr) << "the lobby opens, starts a tournament, and its stage shows the room board";
  PVP::Board_RoomPVP& room = *board;
  ASSERT_TRUE(Answered([&] { return room.allOpponents[4]->activeObj->activeSelf(); })) << "five cards filled";
  ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 5u);
  for (const PVP::PVPPlayDatas& record : GP_PVP_Manager::listOpponents()) EXPECT_TRUE(record.isBot) << record.playerId;
  EXPECT_TRUE(room.mine->activeObj->activeSelf());
  Screenshot("room_board");

  ASSERT_TRUE(FramesFor(10 * kFps, [&] { return startedAt >= 0; })) << "GameStartedEvent";
  EXPECT_FALSE(room.gameObject().activeInHierarchy());
  ASSERT_NE(Ship(), nullptr);
  EXPECT_NEAR(Ship()->transform().position().y, Astrapod::Gameplay::ShipIntro::RestingPlace().y, 0.05);

  // The scripted survival: no hit counts.
  const auto survive = [&](double until) {
    return FramesFor(200 * kFps, [&] {
      Sub_Player* ship = Ship();
      if (ship) ship->GetComponent<Player_Health>()->Invincible = true;
      return ends > 0 || !ship || engine::Time::time() - startedAt >= until;
    });
  };
  survive(60);
  Screenshot("match");
  survive(1000);
  ASSERT_EQ(ends, 1) << "ChallangeFailedEvent; at " << engine::Time::time() - startedAt
                     << " s: " << GP_PVP_Manager::recordDatas();
  EXPECT_NEAR(endedAt - startedAt, 182, 0.1);
  EXPECT_EQ(Entries(GP_PVP_Manager::recordDatas()), 18u) << GP_PVP_Manager::recordDatas();

  PVP_Endgame* results = nullptr;
  ASSERT_TRUE(Answered([&] {
    results = engine->world().FindObjectOfType<PVP_Endgame>();
    return results && results->uploaded;
  })) << "the results upload";
  EXPECT_EQ(results->ranking.size(), 6u);
  EXPECT_GE(results->rankMine, 0);
  ASSERT_TRUE(FramesFor(5 * kFps, [&] { return results->btnBack->activeInHierarchy(); }));
  const std::string me = DataUser::userID().value_or("");
  EXPECT_EQ(Stored(PvpPaths::TournamentUser(0, GameMode::pvpMapIndex(), me))["datas"], GP_PVP_Manager::recordDatas());
  EXPECT_EQ(Stored(PvpPaths::UserDatas(me)), nlohmann::json::parse(engine::ToJson(*PVP_Manager::pvpDatas())));
  Screenshot("results");
}

TEST_F(TournamentMatch, AShipDestroyedAt45SecondsLeavesSixEntriesAndNoEnd) {
  ASSERT_NE(IntoMatch(), nullptr);
  ASSERT_TRUE(Answered([&] { return startedAt >= 0; })) << "GameStartedEvent";
  ASSERT_TRUE(FramesFor(50 * kFps, [&] { return engine::Time::time() - startedAt >= 45; }));
  GP_Datas::pvpLife() = 1;  // the last life
  ASSERT_NE(Ship(), nullptr);
  Damager lethal(Ship()->GetStartHealth() * 100);
  Ship()->TakeDamage(lethal, true);
  FramesFor(150 * kFps, [&] { return ends > 0; });
  EXPECT_EQ(ends, 0) << "the recorder ends nothing after a death";
  EXPECT_EQ(Entries(GP_PVP_Manager::recordDatas()), 6u) << GP_PVP_Manager::recordDatas();
}

}  // namespace
}  // namespace pvp_match_e2e
