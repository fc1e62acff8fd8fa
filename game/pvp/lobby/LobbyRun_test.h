#pragma once
// Test support: a home-like scene holding the match lobby on the embedded database, the
// platform stand-ins answering at once and the remote switches as set.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/remoteconfig/RemoteConfig.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/SignInWorld_test.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby/LobbyTemplates.h"

namespace pvp_lobby_test {

using Notice = engine::Ref<Popup_Notices> Board_PVPView::*;

struct Settings {
  bool androidOpen = true;
  bool failFetch = false;
  bool online = true;
  int latestVersion = 0;
};

inline engine::JsonValue Switches(const Settings& settings) {
  return {{"ios_pvp_is_open", true}, {"android_pvp_is_open", settings.androidOpen}};
}

// The stand-ins' settings: sign-in at once, the remote switches as set.
inline std::string StandIns(const Settings& settings) {
  return engine::JsonValue{
      {"signin", {{"latencySeconds", 0}}},
      {"remoteConfig", {{"latencySeconds", 0}, {"failFetch", settings.failFetch}, {"values", Switches(settings)}}}}
      .dump();
}

// A home-like scene with the lobby on the embedded database (no rules, as an operator's), the
// platform stand-ins answering at once, a games service and the remote switches as set (also
// activated by an earlier run).
struct LobbyRun : SignInWorld {
  explicit LobbyRun(const Settings& settings = {})
      : SignInWorld(StandIns(settings), false, {{engine::RemoteConfig::kActiveFile, Switches(settings).dump()}}) {
    client = &world().services().Set(std::make_unique<engine::database::Client>(
        engine::database::OpenBackend({.dataDirectory = data.path(), .verifySession = platform().SessionVerifier()}),
        world().mainThread(), engine::database::ClientOptions{}));
    platform().ConnectDatabase(*client);
    Reachable(settings.online);
    RegisterHomeTemplates();
    RegisterOnlineTemplates();
    RegisterPvPTemplates();
    Put("GameConfig", R"({"LastestVersionCode":)" + std::to_string(settings.latestVersion) + "}");
    board = engine::Instantiate(*engine::Resources::Load(Board_PVPView::kTemplate))->GetComponent<Board_PVPView>();
    Frames(2);
  }
  std::string Stored(const std::string& path) {
    const auto read = client->Ref(path).Get();
    RunUntil([&] { return read.IsCompleted(); });
    return read.Result().RawJson();
  }
  void Put(const std::string& path, const std::string& json) {
    const auto written = client->Ref(path).SetRawJson(json);
    RunUntil([&] { return written.IsCompleted(); });
  }
  // Signs the player in ahead, as an earlier board would have: the account id.
  std::string SignIn() {
    auto done = std::make_shared<bool>(false);
    FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([done](bool) { *done = true; });
    RunUntil([done] { return *done; });
    return FirebaseAuthManager::Instance()->user->uid;
  }
  bool Shown(Notice notice) const { return (board->*notice)->gameObject().activeSelf(); }
  bool AnyNotice() const {
    for (Notice notice : std::initializer_list<Notice>{
             &Board_PVPView::popupErrorForceExit, &Board_PVPView::popupRequiredUpdate, &Board_PVPView::popupNoInternet,
             &Board_PVPView::popupMaintanance, &Board_PVPView::popupFirstOpen})
      if (Shown(notice)) return true;
    return board->popupChooseVersionDatas->gameObject().activeSelf();
  }
  // Opens the lobby and runs until it is ready or shows a notice.
  void Open() {
    board->OpenBoard();
    RunUntil([this] { return board->isReadyToPlay || AnyNotice(); });
  }
  void Accept(Notice notice) { (board->*notice)->OnPressedButtonConfirm(); }

  engine::database::Client* client = nullptr;
  Board_PVPView* board = nullptr;
};

}  // namespace pvp_lobby_test
