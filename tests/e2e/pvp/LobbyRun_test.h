#pragma once
// What the match flows share, headless on the embedded database with its rules, signed in
// through the stand-ins with the remote switch on: the game up to the home board, and the
// lobby's way in (opened by its id, as no board of the game leads there; the first-open notice;
// a tournament started into the Game scene). Screenshots go into screenshots/ under the
// working folder.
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

namespace e2e {

class LobbyRun : public OnlineRun {
 protected:
  explicit LobbyRun(const char* folder) : OnlineRun(folder) {}

  // The data folder's settings and the engine; `beforeStart` runs before the first scene.
  void Launch(const std::function<void()>& beforeStart = {}) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"signin": {"latencySeconds": 0},
              "remoteConfig": {"latencySeconds": 0, "values": {"ios_pvp_is_open": true, "android_pvp_is_open": true}}})";
    // The switches an earlier start fetched and activated.
    std::ofstream(data.path() / engine::RemoteConfig::kActiveFile) << R"({"ios_pvp_is_open": true, "android_pvp_is_open": true})";
    Admin({"config", "set", "LastestVersionCode", "0"});
    std::ofstream(data.path() / "pvp.input").close();
    engine.emplace(ScriptedOptions(data.path(), data.path() / "pvp.input", 31));
    engine->world().services().Find<engine::NetworkReachability>()->SetForced(engine::Reachability::ViaLocalArea);
    if (beforeStart) beforeStart();
    app::DefineGameScenes();
    KeepCalendarShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    GameDatas::SetEnergy(40);
    engine->world().scenes().LoadScene(0);
    RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  }

  // Posts OpenBoard(BoardPvP) and waits for the first-open notice.
  Board_PVPView& OpenLobby() {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(BoardID::BoardPvP, LoadBoardMode::Single));
    Frames(30);
    auto* lobby = engine->world().FindObjectOfType<Board_PVPView>();
    EXPECT_NE(lobby, nullptr);
    RunUntil([&] { return lobby && lobby->popupFirstOpen->gameObject().activeSelf(); });
    return *lobby;
  }
  // Confirms the first-open notice and waits until the lobby is ready to play.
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
  void Screenshot(const std::string& name) {
    Frames(20);
    e2e::Screenshot(*engine, "pvp_" + name);
  }
};

}  // namespace e2e
