/*
 * Sees that the points of a finished run reach the rankings. The campaign path waits until the
 * background upload has left Loading, then answers, hands over to a foreground upload or leaves
 * the cover up. The foreground upload passes the network wait, the optional checks and the
 * player's ID before it loops over attempts, asking the player after a failure. The survival path
 * asks nobody and repeats until its score is stored.
 */
#include "game/rankings/manager/RankManager.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/rankings/access/RankAccess.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/rankings/preload/RankUpload.h"
#include "game/rankings/preload/SurvivalUpload.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {
constexpr const char* kUpdateKey = "IsUpdateRankPoint";
}  // namespace

// Kept as an int: a missing key, or a value other than 1, reads as false.
bool RankManager::IsUpdateRankPoint() { return PlayerPreferences::GetInt(kUpdateKey, 0) == 1; }
void RankManager::SetIsUpdateRankPoint(bool value) { PlayerPreferences::SetInt(kUpdateKey, value ? 1 : 0); }

void RankManager::SetLoading(bool shown) {
  if (loadingObject) loadingObject->SetActive(shown);
}

void RankManager::OnClickExit() { SetLoading(false); }

engine::Routine RankManager::IEAutoActiveExitCover() {
  if (!btnExitCover) co_return;
  btnExitCover->SetActive(false);
  co_await engine::WaitForSecondsRealtime{kExitCoverSeconds};
  btnExitCover->SetActive(true);
}

engine::Routine RankManager::IESetCampaignRankings(int rankPoints, std::function<void(bool)> resuft) {
  // Started but not awaited, so the exit control's 3 s run while the wait below goes on.
  if (btnExitCover) StartRoutine(IEAutoActiveExitCover());
  SetLoading(true);
  // The background upload reports through this static result, so it is polled until it is no
  // longer Loading.
  engine::WaitUntil ended{[] { return RankPreload::rankResuft() != RankResuft::Loading; }};
  co_await ended;
  switch (RankPreload::rankResuft()) {
    case RankResuft::Done:
      SetLoading(false);
      if (resuft) resuft(true);
      break;
    // A network error can end the background upload before its checks have run, so they are asked
    // for here. Reload comes from the upload step, which follows passed checks.
    case RankResuft::NetworkError: StartRoutine(IECheckCampaignRankings(rankPoints, resuft, true)); break;
    case RankResuft::Reload: StartRoutine(IECheckCampaignRankings(rankPoints, resuft)); break;
    default: break;  // Exit: the cover stays for the exit-cover control
  }
}

engine::Routine RankManager::IECheckCampaignRankings(int rankPoints, std::function<void(bool)> resuft,
                                                     bool checkAccess) {
  const double timeOut = world().time().time() + kNetworkSeconds;
  double nextNotice = 0;
  SetLoading(true);
  while (!FirebaseDatabaseManager::CanActive() && world().time().time() < timeOut) {
    // Waits a frame at a time when there is no notice to show, when it is already open, or while
    // its pause runs.
    if (!popupNoInternet || popupNoInternet->gameObject().activeSelf() || world().time().time() < nextNotice) {
      co_await engine::NextFrame{};
      continue;
    }
    SetLoading(false);
    // The callbacks hold shared flags, which stay valid even if this routine ends before the
    // notice does.
    auto ignored = std::make_shared<bool>(true);
    auto closed = std::make_shared<bool>(false);
    popupNoInternet->SetPopup([ignored] { *ignored = false; }, [closed] { *closed = true; }, true);
    engine::WaitUntil noticeClosed{[closed] { return *closed; }};
    // The deadline is not tested while the notice is open, only once it has closed.
    co_await noticeClosed;
    // Confirm clears the flag and so sets the pause: closed at 10 s of game time, the notice can
    // come back from 12 s on.
    if (!*ignored) nextNotice = world().time().time() + kNoticeAgainSeconds;
  }
  if (!FirebaseDatabaseManager::CanActive()) co_return;
  SetLoading(true);

  if (checkAccess) {
    auto ready = std::make_shared<bool>(false);
    engine::Routine checks = RankAccess::Ready(Board_Ranks::IsOpenPath(), RankPreload::kOpenTries,
                                               [ready](bool passed) { *ready = passed; });
    co_await std::move(checks);
    if (!*ready) {
      // Failed checks take the cover away and end without an answer.
      SetLoading(false);
      co_return;
    }
  }
  const std::string idMine = DataUser::userID().value_or("");
  if (idMine.empty()) co_return;

  const RoomSeat::Clock ask = clock ? clock : NetworkClock::On(*this);
  while (true) {
    auto end = std::make_shared<RankResuft>(RankResuft::Loading);
    engine::Routine attempt = RankUpload::Run({idMine, rankPoints, RankPreload::RunShips()}, ask,
                                              [end](RankResuft result) { *end = result; });
    co_await std::move(attempt);
    SetLoading(false);
    if (*end == RankResuft::Done) {
      // Set only after a stored upload, and before the answer, so a callback already reads the new
      // value.
      SetIsUpdateRankPoint(true);
      if (resuft) resuft(true);
      co_return;
    }
    // With no notice to ask through, the failure itself is the answer, and it is not tried again.
    if (!popupUploadFailed) {
      if (resuft) resuft(false);
      co_return;
    }
    if (popupUploadFailed->gameObject().activeSelf()) {  // still open from an earlier failure: try again
      co_await engine::NextFrame{};                      // a failure answered at once must not hold the frame
      continue;
    }
    auto reload = std::make_shared<bool>(false);
    auto closed = std::make_shared<bool>(false);
    popupUploadFailed->SetPopup([reload] { *reload = true; }, [closed] { *closed = true; }, true);
    engine::WaitUntil noticeClosed{[closed] { return *closed; }};
    co_await noticeClosed;
    // Closing the notice without a confirm gives up, and the callback is not called.
    if (!*reload) co_return;
  }
}

engine::Routine RankManager::IESetSurvivalRankings(EndlessType type, int score) {
  const std::string idMine = DataUser::userID().value_or("");
  if (idMine.empty()) co_return;
  const RoomSeat::Clock ask = clock ? clock : NetworkClock::On(*this);
  while (true) {
    auto stored = std::make_shared<bool>(false);
    engine::Routine attempt = SurvivalUpload::Run(
        type, {idMine, score, {Player_Saved_Datas::GetPlayerUsed(0), Player_Saved_Datas::GetPlayerUsed(1)}}, ask,
        [stored](bool done) { *stored = done; });
    co_await std::move(attempt);
    // The flag is new for each attempt, so an earlier result cannot end the loop.
    if (*stored) break;
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  }
  // Reached only when the loop has ended on a stored score, so the cloud save never runs ahead of
  // it.
  SurvivalRanks::BackUpDatas();
}
