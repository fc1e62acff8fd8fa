/*
 * Signs the player in and settles which progress is kept, as one routine whose steps wait on
 * callbacks through shared answers. It goes from the games service to the older save, the backend
 * account and the cloud save, and each step needs the one before: the games id locates the older
 * save, and the account's uid names the upload target. Progress is replaced or uploaded only after
 * the player's choice or by the guarded backup. Every exit passes through one closure that lowers
 * the cover and answers the caller.
 */
#include "game/pvp/lobby/LobbySignIn.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/OlderSave.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/profile/ProfileDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using AwaitAnswer::Answer;
using AwaitAnswer::Await;
using AwaitAnswer::Filling;

constexpr float kStepSeconds = Board_Profile::kStepSeconds;

// Places the text one unit below the camera's centre and three units in front of the board: with
// the camera at y 10 it appears at y 9, and without a camera at y -1.
void ShowSignInFailed(const Board_PVPView& board) {
  const engine::Camera* camera = engine::Camera::main();
  PooledMarks::ShowFloatingText(
      "Sign In Failed!", {0, (camera ? camera->transform().position().y : 0) - 1, board.transform().position().z - 3},
      engine::Color{1, 1, 1, 1}, Board_Profile::kNoticeTextPool);
}

// The player keeps the older or cloud side, or the device's; a kept older side replaces the
// device progress after the local copy. False when that copy could not be made.
engine::Routine Choose(Board_PVPView& board, const DataStruct& server, std::shared_ptr<Answer<bool>> kept) {
  if (!board.popupChooseVersionDatas) co_return;
  board.SetLoading(false);
  auto chosen = std::make_shared<Answer<int>>();
  board.popupChooseVersionDatas->Setup(server, ProfileDatas::DeviceSnapshot(), Filling(chosen));
  engine::WaitUntil answered{[chosen] { return chosen->done; }};
  co_await answered;
  board.SetLoading(true);
  // Keeping the device's side succeeds without calling ReplaceDevice, as the || stops there. For
  // the server's side the result is that of ReplaceDevice, so a failed local copy reaches the
  // caller as false.
  kept->value = chosen->value != Popup_ChooseVersionDatas::kServer || CloudSave::ReplaceDevice(server);
  kept->done = true;
  if (chosen->value == Popup_ChooseVersionDatas::kServer) EventDispatcherExtension::PostEvent(board, EventID::GRUpdate);
}

// Shared by both choice paths. The uid is taken by value because the routine outlives the call
// that starts it, and the answer is shared with the callback, which may fire after the wait has
// ended.
engine::Routine Upload(std::string uid, std::shared_ptr<Answer<bool>> saved) {
  CloudSave::Backup(uid, Filling(saved));
  engine::Routine wait = Await<bool>(saved, kStepSeconds);
  co_await std::move(wait);
}

}  // namespace

engine::Routine CheckUserSignInOrRestoreYourDatas(Board_PVPView& board, std::function<void(bool)> resuftCallback) {
  // The cover is lowered before the answer, not after: on success the caller starts the next
  // loading step, which raises the cover again, and a later lowering would remove it.
  const auto finish = [&board, answer = std::move(resuftCallback)](bool signedIn) {
    board.SetLoading(false);
    answer(signedIn);
  };
  const std::string& testId = Board_Profile::testId();
  // A test id counts only in a test build. It then replaces the games-service id and skips that
  // sign-in; the backend account is still needed.
  const bool useTestId = OnlinePaths::IsTestBuild() && !testId.empty();
  // 1. The games service.
  if (!useTestId && !ServiceManager::IsSignInService()) {
    board.SetLoading(true);
    auto service = std::make_shared<Answer<bool>>();
    ServiceManager::SignInService(Filling(service));
    engine::Routine wait = Await<bool>(service, kStepSeconds);
    co_await std::move(wait);
    if (!service->value) {
      ShowSignInFailed(board);
      co_return finish(false);
    }
  }
  board.SetLoading(true);
  // 2. The older save under the test id or the games-service id.
  const std::string gamesId = useTestId ? testId : ServiceManager::GetUser().id;
  auto olderSave = std::make_shared<OlderSave>();
  engine::Routine readOlder = ReadOlderSave(gamesId, kStepSeconds, olderSave);
  co_await std::move(readOlder);
  // A read that got no answer is not the same as no older save. Going on here would back up the
  // device's progress without offering a save that may exist.
  if (!olderSave->answered) co_return finish(false);
  // 3. The backend account with a provider linked.
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  if (!auth.user || !FirebaseAuthManager::IsLinked(*auth.user)) {
    auto backend = std::make_shared<Answer<bool>>();
    auth.SignInWithGooglePlayGames(Filling(backend));
    engine::Routine wait = Await<bool>(backend, kStepSeconds);
    co_await std::move(wait);
  }
  // The presence of a user after the wait decides, not the value of the sign-in answer.
  if (!auth.user) {
    ShowSignInFailed(board);
    co_return finish(false);
  }
  // A copy, so the upload target stays the same across the waits below even if auth.user changes.
  const std::string uid = auth.user->uid;
  // The lobby's trace and progress reads take their paths from this stored id, so it must be set
  // before the step answers true.
  DataUser::SetUserID(Board_Profile::AccountId());
  // A name the player already has is left alone; the games-service name only fills an empty one.
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(ServiceManager::GetUser().name);

  // 4. The cloud save: the older save's choice, else the guarded backup, else the choice
  // between the account's cloud save and the device.
  auto saved = std::make_shared<Answer<bool>>();
  if (olderSave->record) {
    auto kept = std::make_shared<Answer<bool>>();
    engine::Routine choice = Choose(board, *olderSave->record, kept);
    co_await std::move(choice);
    // Without the local copy nothing is uploaded, and the older save stays where it is for the
    // next attempt.
    if (!kept->value) co_return finish(false);
    engine::Routine upload = Upload(uid, saved);
    co_await std::move(upload);
    // The older node may be deleted only after the kept side has reached the cloud; deleting it
    // earlier could lose the only copy.
    if (!saved->value) co_return finish(false);
    // Removed once kept, so it is not offered again; the answer only ends the wait.
    auto removed = std::make_shared<Answer<bool>>();
    FirebaseDatabaseManager::Instance()->DeleteDatabase(OnlinePaths::kBackupDatas + gamesId, Filling(removed));
    engine::Routine removal = Await<bool>(removed, kStepSeconds);
    co_await std::move(removal);
  } else {
    CloudSave::BackupGuarded(uid, Filling(saved));
    engine::Routine wait = Await<bool>(saved, kStepSeconds);
    co_await std::move(wait);
    if (!saved->value) {
      auto cloud = std::make_shared<OlderSave>();
      engine::Routine readCloud = ReadCloudSave(uid, kStepSeconds, cloud);
      co_await std::move(readCloud);
      // The choice is offered only if a cloud save exists and its version differs from the
      // device's. With the same version, or no record, the backup failed for another reason and
      // the step answers false.
      const bool otherDevice = cloud->record && cloud->record->VersionProfile != DataUser::dataVersion();
      if (otherDevice) {
        auto kept = std::make_shared<Answer<bool>>();
        engine::Routine choice = Choose(board, *cloud->record, kept);
        co_await std::move(choice);
        if (!kept->value) co_return finish(false);
        *saved = {};
        // The answer is cleared first because it can still hold the failed backup's result, with
        // done set, which would end this wait before the upload answers.
        engine::Routine upload = Upload(uid, saved);
        co_await std::move(upload);
      }
    }
  }
  if (saved->value) Board_Profile::SetLogInWithFirebase(true);
  finish(saved->value);
}
