/*
 * Runs the checks before a ranking as coroutines, which start asynchronous calls, wait for the
 * answers and hand one result to a callback at their end. OpenGate ends in ConfigGate, and Check
 * and Ready run SignedInUnbanned only after a passed gate, so they start no sign-in for a closed
 * ranking or an outdated build.
 */
#include "game/rankings/access/RankAccess.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/config/LoadGameConfig.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/BanAccount.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/VersionGate.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"

namespace RankAccess {

namespace {

using AwaitAnswer::Answer;
using AwaitAnswer::Filling;
using Snapshot = FirebaseDatabaseManager::Snapshot;

// The switch's value: open when its integer is above 0; none when it is missing or no integer.
std::optional<bool> SwitchOf(const std::optional<Snapshot>& node) {
  // A value such as 1.5 or "1" counts as unreadable, not as open; 0 and -1 are closed.
  if (!node || !node->Exists() || !node->Value().is_number_integer()) return std::nullopt;
  return node->Value().get<long long>() > 0;
}

// Keeps a failed read apart from a read that found no ban record: the first ends in BanUnreadable,
// the second passes.
struct BanRead {
  bool success = false;
  std::optional<BanAccount> ban;
};

}  // namespace

engine::Routine OpenGate(std::string isOpenPath, std::function<void(Outcome)> onEnd) {
  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(isOpenPath, Filling(read));
  engine::WaitUntil answered{[read] { return read->done; }};
  co_await answered;
  const std::optional<bool> open = SwitchOf(read->value);
  if (!open) {
    onEnd(Outcome::SwitchUnreadable);
    co_return;
  }
  if (!*open) {
    onEnd(Outcome::Closed);
    co_return;
  }
  engine::Routine gate = ConfigGate(std::move(onEnd));
  co_await std::move(gate);
}

engine::Routine ConfigGate(std::function<void(Outcome)> onEnd) {
  if (GameConfig::Current().isEmpty) {
    auto loaded = std::make_shared<Answer<bool>>();
    LoadGameConfig::GetGameConfig(Filling(loaded));
    engine::Routine loadedWait = AwaitAnswer::Await<bool>(loaded, kStepSeconds);
    co_await std::move(loadedWait);
    // A refusal and a wait that ran out both end here.
    if (!loaded->value) {
      onEnd(Outcome::ConfigUnreadable);
      co_return;
    }
  }
  onEnd(VersionGate::IsOutdated() ? Outcome::UpdateRequired : Outcome::Passed);
}

engine::Routine SignedInUnbanned(std::function<void(Outcome)> onEnd) {
  if (!ServiceManager::IsSignInService()) {
    auto service = std::make_shared<Answer<bool>>();
    ServiceManager::SignInService(Filling(service));
    engine::Routine serviceWait = AwaitAnswer::Await<bool>(service, kStepSeconds);
    co_await std::move(serviceWait);
    if (!service->value) {
      onEnd(Outcome::SignInFailed);
      co_return;
    }
  }
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  if (!auth.user || !FirebaseAuthManager::IsLinked(*auth.user)) {
    auto backend = std::make_shared<Answer<bool>>();
    auth.SignInWithGooglePlayGames(Filling(backend));
    engine::Routine backendWait = AwaitAnswer::Await<bool>(backend, kStepSeconds);
    co_await std::move(backendWait);
    // The user is tested again after the sign-in because it is dereferenced next.
    if (!backend->value || !auth.user) {
      onEnd(Outcome::SignInFailed);
      co_return;
    }
  }
  const std::string uid = auth.user->uid;
  DataUser::SetUserID(uid);
  // Fills in the service's name only where none is stored, so a name already kept is not
  // overwritten.
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(ServiceManager::GetUser().name);
  Board_Profile::SetLogInWithFirebase(true);

  auto ban = std::make_shared<Answer<BanRead>>();
  // The callback shares ownership of ban, so an answer that comes after the time-out still writes
  // to live memory.
  CheckBanStatus(uid, [ban](bool success, std::optional<BanAccount> record) {
    ban->value = {success, std::move(record)};
    ban->done = true;
  });
  engine::Routine banWait = AwaitAnswer::Await<BanRead>(ban, kStepSeconds);
  co_await std::move(banWait);
  if (!ban->value.success) onEnd(Outcome::BanUnreadable);
  else if (ban->value.ban && ban->value.ban->BlocksRanks()) onEnd(Outcome::Banned);
  else onEnd(Outcome::Passed);
}

engine::Routine Check(std::string isOpenPath, std::function<void(Outcome)> onEnd) {
  auto gate = std::make_shared<Outcome>(Outcome::SwitchUnreadable);
  // A passed gate must not reach onEnd, as the sign-in is still to come, so the outcome is held
  // back in gate.
  engine::Routine opened = OpenGate(std::move(isOpenPath), [gate](Outcome end) { *gate = end; });
  co_await std::move(opened);
  if (*gate != Outcome::Passed) {
    onEnd(*gate);
    co_return;
  }
  engine::Routine signedIn = SignedInUnbanned(onEnd);
  co_await std::move(signedIn);
}

engine::Routine Ready(std::string isOpenPath, int tries, std::function<void(bool)> onReady) {
  auto gate = std::make_shared<Outcome>(Outcome::SwitchUnreadable);
  // Any outcome but Passed is tried again, Closed and UpdateRequired included. Three failed tries
  // wait 2 seconds each, 6 in all; with tries at 0 the starting value of gate makes the answer
  // false.
  for (int attempt = 0; attempt < tries; ++attempt) {
    // The path is copied, not moved, because the next try needs it again.
    engine::Routine opened = OpenGate(isOpenPath, [gate](Outcome end) { *gate = end; });
    co_await std::move(opened);
    if (*gate == Outcome::Passed) break;
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  }
  if (*gate != Outcome::Passed) {
    onReady(false);
    co_return;
  }
  // gate holds Passed by now and is overwritten with the outcome of the sign-in and ban check.
  engine::Routine signedIn = SignedInUnbanned([gate](Outcome end) { *gate = end; });
  co_await std::move(signedIn);
  onReady(*gate == Outcome::Passed);
}

}  // namespace RankAccess
