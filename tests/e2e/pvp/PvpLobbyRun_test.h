#pragma once
// What the match end-to-end runs share: the embedded database with its rules, the stand-ins
// signing in at once with the remote switch on, the home scene reached past the tutorial, the
// one way into the lobby: posting OpenBoard(BoardPvP) (no board of the game leads there), and a
// tournament started from it.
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
#include "game/ship/controller/Sub_Player.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/OnlineRun_test.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace pvp_e2e {

class PvpLobbyRun : public e2e::OnlineRun {
 protected:
  explicit PvpLobbyRun(const char* folder) : OnlineRun(folder) {}

  void SetUp() override {
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << R"({"signin": {"latencySeconds": 0},
              "remoteConfig": {"latencySeconds": 0, "values": {"ios_pvp_is_open": true, "android_pvp_is_open": true}}})";
    // The switches an earlier start fetched and activated.
    std::ofstream(data.path() / engine::RemoteConfig::kActiveFile)
        << R"({"ios_pvp_is_open": true, "android_pvp_is_open": true})";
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

  // Posts OpenBoard(BoardPvP) and waits for the lobby's first-open notice; none when the lobby
  // did not open or ask.
  Board_PVPView* OpenLobby() {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard,
                                                    BoardEvent(BoardID::BoardPvP, LoadBoardMode::Single));
    Frames(30);
    auto* lobby = engine->world().FindObjectOfType<Board_PVPView>();
    if (!lobby) return nullptr;
    RunUntil([&] { return lobby->popupFirstOpen->gameObject().activeSelf(); });
    return lobby->popupFirstOpen->gameObject().activeSelf() ? lobby : nullptr;
  }

  // Accepts the first-open notice and waits until the player's match progress is loaded.
  void AcceptFirstOpen(Board_PVPView& lobby) {
    Tap(lobby.popupFirstOpen->transform().Find("Btn_Confirm")->gameObject());
    RunUntil([&] { return lobby.isReadyToPlay; });
  }

  // Plays a tournament past the get-power advice, into the Game scene's set-up.
  void PlayTournament(Board_PVPView& lobby) {
    Stage_Datas::SetIsNotStrongest(false);
    PlayerPreferences::SetInt("CountOpen", 2);
    Stage_Datas::SetIsIgroneStrongest(true);
    Tap(*lobby.btnPlay);
    ASSERT_TRUE(lobby.popupGetPower->gameObject().activeSelf());
    Tap(lobby.popupGetPower->transform().Find("Btn_Confirm")->gameObject());
    RunUntil([] { return engine::World::Current().FindObjectOfType<Sub_Player>() != nullptr; });
  }

  // Waits a few frames for the screen to settle, then writes screenshots/pvp_<name>.
  void Screenshot(const std::string& name) {
    Frames(20);
    e2e::Screenshot(*engine, "pvp_" + name);
  }
};

}  // namespace pvp_e2e
