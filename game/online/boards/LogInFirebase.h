#pragma once
// The sign-in chain the arena's entry hub runs before it opens: the games service, the backend
// sign-in with the games service linked, the older save (under "BackupDatas/" + the
// games-service id, which the server lets only that account read), then either the first backup (asked with
// `popupConfirmBackup`) or the save choice between the older save and the device's progress. The chain answers once:
//
//   chain.CheckAndLogInFirebaseWithGooglePlayGames([](int result) { if (result == 1) OpenArena(); });
//
//   1 done, 0 the player declined the first backup, -1 a step failed or did not answer in
//   time, -2 no network.
//
// Whatever is kept is backed up before the older node is removed; a kept older save replaces
// the device progress only after the local copy is written (CloudSave).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"

class LogInFirebase : public engine::Component {
 public:
  static constexpr int kDone = 1;
  static constexpr int kDeclined = 0;
  static constexpr int kFailed = -1;
  static constexpr int kNoNetwork = -2;
  // How long each step waits for its answer (real time).
  static constexpr float kStepSeconds = 30;

  // ---- scene data ----
  engine::Ref<Popup_ChooseVersionDatas> popupChooseVersionDatas;
  engine::Ref<Popup_Notices> popupConfirmBackup;

  void CheckAndLogInFirebaseWithGooglePlayGames(std::function<void(int)> callback);

 private:
  engine::Routine Chain(std::shared_ptr<std::function<void(int)>> answer);
};
