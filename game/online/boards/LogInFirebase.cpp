#include "game/online/boards/LogInFirebase.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/OlderSave.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/profile/ProfileDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"

namespace {

namespace Providers = engine::signin::Providers;

using AwaitAnswer::Answer;
using AwaitAnswer::Await;
using AwaitAnswer::Filling;

}  // namespace

void LogInFirebase::CheckAndLogInFirebaseWithGooglePlayGames(std::function<void(int)> callback) {
  StartRoutine(Chain(std::make_shared<std::function<void(int)>>(std::move(callback))));
}

engine::Routine LogInFirebase::Chain(std::shared_ptr<std::function<void(int)>> answer) {
  const auto finish = [answer](int result) {
    if (auto done = std::exchange(*answer, {})) done(result);
  };
  // 1. The games service.
  if (!ServiceManager::IsSignInService()) {
    if (!FirebaseDatabaseManager::CanActive()) co_return finish(kNoNetwork);
    auto signedIn = std::make_shared<Answer<bool>>();
    ServiceManager::SignInService(Filling(signedIn));
    co_await Await<bool>(signedIn, kStepSeconds);
    if (!signedIn->value) co_return finish(kFailed);
  }
  // 2. The backend user with the games service linked: the server lets only the account that
  // proved the games-service id read the older save kept under it.
  if (!FirebaseDatabaseManager::CanActive()) co_return finish(kNoNetwork);
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  if (!auth.user || !auth.user->HasProvider(Providers::GamesService)) {
    auto signedIn = std::make_shared<Answer<bool>>();
    auth.SignInWithGooglePlayGames(Filling(signedIn));
    co_await Await<bool>(signedIn, kStepSeconds);
    if (!signedIn->value || !auth.user) co_return finish(kFailed);
  }
  // 3. The older save under the games-service id.
  if (!FirebaseDatabaseManager::CanActive()) co_return finish(kNoNetwork);
  const engine::GamesPlayer player = ServiceManager::GetUser();
  const std::string olderPath = OnlinePaths::kBackupDatas + player.id;
  auto olderSave = std::make_shared<OlderSave>();
  co_await ReadOlderSave(player.id, kStepSeconds, olderSave);
  if (!olderSave->answered || olderSave->failed) co_return finish(kFailed);
  const std::optional<DataStruct>& older = olderSave->record;
  const std::string uid = Board_Profile::AccountId();
  DataUser::SetUserID(uid);
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(player.name);

  // 4. No older save: the first backup, if the player wants it.
  if (!older) {
    if (!popupConfirmBackup) co_return finish(kFailed);
    auto confirmed = std::make_shared<Answer<bool>>();
    // A confirm closes the notice and runs its exit action after it: the exit only ends the wait.
    popupConfirmBackup->SetPopup([confirmed] { confirmed->value = confirmed->done = true; },
                                 [confirmed] { confirmed->done = true; }, true);
    engine::WaitUntil answered{[confirmed] { return confirmed->done; }};
    co_await answered;
    if (!confirmed->value) co_return finish(kDeclined);
  } else {
    // 5. The older save: the player keeps one side; the kept progress is backed up first.
    if (!popupChooseVersionDatas) co_return finish(kFailed);
    auto chosen = std::make_shared<Answer<int>>();
    popupChooseVersionDatas->Setup(*older, ProfileDatas::DeviceSnapshot(), Filling(chosen));
    engine::WaitUntil answered{[chosen] { return chosen->done; }};
    co_await answered;
    if (chosen->value == Popup_ChooseVersionDatas::kServer) {
      if (!CloudSave::ReplaceDevice(*older)) co_return finish(kFailed);
      EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate);
    }
  }
  auto saved = std::make_shared<Answer<bool>>();
  CloudSave::Backup(uid, Filling(saved));
  co_await Await<bool>(saved, kStepSeconds);
  if (!saved->value) co_return finish(kFailed);
  Board_Profile::SetLogInWithFirebase(true);
  if (older) {
    auto removed = std::make_shared<Answer<bool>>();
    FirebaseDatabaseManager::Instance()->DeleteDatabase(olderPath, Filling(removed));
    co_await Await<bool>(removed, kStepSeconds);
    if (!removed->value) co_return finish(kFailed);
  }
  finish(kDone);
}
