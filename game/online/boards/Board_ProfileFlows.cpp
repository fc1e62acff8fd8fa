// The cloud save panel's frame-stepped flows: the sign-in with the takeover of an older save,
// the backup and the restore. Every network wait is bounded; a wait that runs out ends the
// flow as the failure it stands for.
#include <memory>
#include <string>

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

using AwaitAnswer::Answer;
using AwaitAnswer::Await;
using AwaitAnswer::Filling;

}  // namespace

// A routine has no return value, so the id goes out through the shared string, and leaving it
// empty is the sign of failure. With linkedOnly a user that is not linked has to sign in with the
// games service; without it any current user will do.
engine::Routine Board_Profile::SignedInUser(std::shared_ptr<std::string> uid, bool linkedOnly) {
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  const bool usable = auth.user && (!linkedOnly || FirebaseAuthManager::IsLinked(*auth.user));
  if (!usable) {
    auto signedIn = std::make_shared<Answer<bool>>();
    auth.SignInWithGooglePlayGames(Filling(signedIn));
    co_await Await<bool>(signedIn, kStepSeconds);
    // The wait ends on an answer or after kStepSeconds, and a missing answer is treated like a
    // refusal.
    if (!signedIn->value) co_return;
  }
  *uid = AccountId();
}

engine::Routine Board_Profile::IESignInOrRestoreYourDatas() {
  Loading(true);
  const engine::GamesPlayer player = ServiceManager::GetUser();
  auto uid = std::make_shared<std::string>();
  co_await SignedInUser(uid, true);
  if (uid->empty()) {
    SetEffect("Sign In Failed!");
    Loading(false);
    co_return;
  }
  // Stored before the older save is handled, because a takeover there runs SetProfile, which shows
  // this id.
  DataUser::SetUserID(*uid);
  // Only fills a gap, so a name the player already has is not overwritten by the games-service
  // name.
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(player.name);
  // The save an older version kept under the games-service player's id.
  co_await FixDataConflig(player.id);
  // Must precede SetProfile, which shows the backup and restore buttons only when both flags read
  // 1. During a first sign-in, a SetProfile run by the takeover above still finds this flag at 0,
  // and this second call corrects the layout.
  SetLogInWithFirebase(true);
  SetProfile();
  Loading(false);
}

engine::Routine Board_Profile::FixDataConflig(std::string id) {
  const std::string path = OnlinePaths::kBackupDatas + id;
  auto olderSave = std::make_shared<OlderSave>();
  co_await ReadOlderSave(id, kStepSeconds, olderSave);
  const std::optional<DataStruct>& older = olderSave->record;
  // With no older save, or no popup to ask with, nothing is changed and the node stays where it
  // is.
  if (!older || !popupChooseVersionDatas) co_return;

  // The player decides; the choice has no time limit, and closing the panel ends the flow.
  auto chosen = std::make_shared<Answer<int>>();
  popupChooseVersionDatas->Setup(*older, ProfileDatas::DeviceSnapshot(), Filling(chosen));
  engine::WaitUntil answered{[chosen] { return chosen->done; }};
  co_await answered;
  // The device is replaced only if the player picked the server's save. If that replacement fails,
  // the flow ends before the deletion below, so the older save is kept and can be offered again.
  if (chosen->value == Popup_ChooseVersionDatas::kServer && !CloudSave::ReplaceDevice(*older)) {
    SetEffect("Failed to load!");
    co_return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate);
  co_await IECheckAndBackupWithFirebase();
  auto removed = std::make_shared<Answer<bool>>();
  FirebaseDatabaseManager::Instance()->DeleteDatabase(path, Filling(removed));
  co_await Await<bool>(removed, kStepSeconds);
}

engine::Routine Board_Profile::IECheckAndBackupWithFirebase() {
  Loading(true);
  auto uid = std::make_shared<std::string>();
  co_await SignedInUser(uid, false);
  // Created before the account test, so a missing account falls through to the same failure notice
  // as a failed upload.
  auto saved = std::make_shared<Answer<bool>>();
  if (!uid->empty()) {
    CloudSave::Backup(*uid, Filling(saved));
    co_await Await<bool>(saved, kStepSeconds);
  }
  Loading(false);
  // Also ends the panel's time-out when this runs inside a takeover; the network steps after it
  // are then bounded by kStepSeconds alone.
  StopTimeOut();
  SetEffect(saved->value ? "Backup success!" : "Failed to backup!");
  // The account now has a save, so the restore button can wake without another read.
  if (saved->value) canRestore = 1;
  SetProfile();
}

engine::Routine Board_Profile::IECheckAndRestoreWithFirebase() {
  Loading(true);
  auto uid = std::make_shared<std::string>();
  co_await SignedInUser(uid, false);
  auto restored = std::make_shared<Answer<CloudSave::Restored>>();
  // Starts as Failed, so a missing account or a wait that runs out ends in the failure case
  // without a test of its own.
  restored->value = CloudSave::Restored::Failed;
  if (!uid->empty()) {
    CloudSave::Restore(*uid, Filling(restored));
    co_await Await<CloudSave::Restored>(restored, kStepSeconds);
  }
  Loading(false);
  StopTimeOut();
  switch (restored->value) {
    case CloudSave::Restored::Failed: SetEffect("Failed to load!"); co_return;
    case CloudSave::Restored::NoData: SetEffect("No data!"); co_return;
    case CloudSave::Restored::Done:
    // Both outcomes replaced the device progress; they differ only in whether OnRestored shows the
    // cheat notice before reloading.
    case CloudSave::Restored::DoneOverCap:
      EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate);
      OnRestored(restored->value == CloudSave::Restored::DoneOverCap);
      co_return;
  }
}

// Looks for an older save under the stored account id, while the sign-in flow looks under the
// games-service player's id. It is settled first, so the backup that follows holds the progress
// the player chose.
engine::Routine Board_Profile::BackupRoutine() {
  co_await FixDataConflig(DataUser::userID().value_or(""));
  co_await IECheckAndBackupWithFirebase();
  work_ = {};
}

engine::Routine Board_Profile::RestoreRoutine() {
  co_await FixDataConflig(DataUser::userID().value_or(""));
  co_await IECheckAndRestoreWithFirebase();
  // Clears the handle once the work is over, so that a time-out has nothing left to stop.
  work_ = {};
}
