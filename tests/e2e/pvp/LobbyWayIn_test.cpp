// The match lobby's way in, headless, on the embedded database with its rules, signed in
// through the stand-ins with the remote switch on: the lobby is opened by its id (no board of
// the game leads there), its first-open notice accepted, the rank and the rank rewards popup
// shown, then a tournament started for 15 energy into the Game scene. Screenshots go into
// screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/remoteconfig/RemoteConfig.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/match/PVP_Manager.h"
#include "game/pvp/rewards/Popup_PVPRewards.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/OnlineRun_test.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace pvp_lobby_e2e {
namespace {

class LobbyWayIn : public e2e::OnlineRun {
 protected:
  LobbyWayIn() : OnlineRun("e2e-pvp-lobby") {}
  void SetUp() override {
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"signin": {"latencySeconds": 0},
              "remoteConfig": {"latencySeconds": 0, "values": {"ios_pvp_is_open": true, "android_pvp_is_open": true}}})";
    // The switches an earlier start fetched and activated.
    std::ofstream(data.path() / engine::RemoteConfig::kActiveFile) << R"({"ios_pvp_is_open": true, "android_pvp_is_open": true})";
    Admin({"config", "set", "LastestVersionCode", "0"});
    std::ofstream(data.path() / "pvp.input").close();
    engine.emplace(e2e::ScriptedOptions(data.path(), data.path() / "pvp.input", 31));
    engine->world().services().Find<engine::NetworkReachability>()->SetForced(engine::Reachability::ViaLocalArea);
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    GameDatas::SetEnergy(40);
    engine->world().scenes().LoadScene(0);
    RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  }
  void Screenshot(const std::string& name) {
    Frames(20);
    e2e::Screenshot(*engine, "pvp_" + name);
  }
};

TEST_F(LobbyWayIn, TheLobbyOpensByItsIdAsksOnceShowsTheRankAndStartsATournament) {
  Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(BoardID::BoardPvP, LoadBoardMode::Single));
  Frames(30);
  auto* lobby = engine->world().FindObjectOfType<Board_PVPView>();
  ASSERT_NE(lobby, nullptr);
  RunUntil([&] { return lobby->popupFirstOpen->gameObject().activeSelf(); });
  ASSERT_TRUE(lobby->popupFirstOpen->gameObject().activeSelf());
  Screenshot("lobby_first_open");

  Tap(lobby->popupFirstOpen->transform().Find("Btn_Confirm")->gameObject());
  RunUntil([&] { return lobby->isReadyToPlay; });
  ASSERT_TRUE(lobby->isReadyToPlay);
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_OPEN_PVP", 0), 1);
  EXPECT_EQ(PVP_Manager::PvpRank(), 0);
  EXPECT_EQ(lobby->textRank->text(), "Rookie I");
  EXPECT_FALSE(lobby->rankLoading->activeSelf());
  Screenshot("lobby");

  Tap(lobby->transform().Find("Btn_Rewards")->gameObject());
  ASSERT_TRUE(lobby->popupPVPRewards->gameObject().activeSelf());
  Screenshot("rewards");
  Tap(lobby->popupPVPRewards->transform().Find("Btn_Exit")->gameObject());
  EXPECT_FALSE(lobby->popupPVPRewards->gameObject().activeSelf());

  Stage_Datas::SetIsNotStrongest(false);
  PlayerPreferences::SetInt("CountOpen", 2);
  Stage_Datas::SetIsIgroneStrongest(true);
  Tap(*lobby->btnPlay);
  ASSERT_TRUE(lobby->popupGetPower->gameObject().activeSelf());
  Tap(lobby->popupGetPower->transform().Find("Btn_Confirm")->gameObject());
  RunUntil([] { return engine::World::Current().FindObjectOfType<Sub_Player>() != nullptr; });
  EXPECT_EQ(GameDatas::Energy(), 25);
  EXPECT_EQ(GameMode::playMode(), PlayMode::PVP);
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Tournament);
  EXPECT_NE(engine::World::Current().FindObjectOfType<Sub_Player>(), nullptr) << "the match stage is set up";
}

}  // namespace
}  // namespace pvp_lobby_e2e
