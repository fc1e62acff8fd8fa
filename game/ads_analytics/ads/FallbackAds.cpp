/*
 * Connects the game to the placement network for rewarded videos. Once the internet is reachable,
 * a start-up routine installs a listener and initialises the network. A show wraps the caller's
 * two callbacks in finish, start and error closures, stores them in the component and asks for the
 * first ready placement. The network's notices return through the listener to the notice handlers,
 * which take the stored closures out and run them. One set of closures is held at a time, so it
 * belongs to the latest show.
 */
#include "game/ads_analytics/ads/FallbackAds.h"

#include "engine/services/ads/PlacementAds.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/PersistentInstance.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/Network.h"
#include "game/records/analytics/AdsSettings.h"

using Morvix::Utility::Debug;

FallbackAds* FallbackAds::instance() { return PersistentInstance<FallbackAds>(); }

// Looked up afresh on each call; null when no platform services are registered, which every caller
// has to check.
engine::PlacementAds* FallbackAds::Placements() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->fallbackPlacements() : nullptr;
}

void FallbackAds::Awake() { ClaimPersistentInstance(*this); }
void FallbackAds::Start() {
  if (instance() == this) StartRoutine(StartUp());
}

void FallbackAds::OnDestroy() {
  engine::PlacementAds* placements = Placements();
  // Only the current instance removes the listener, so destroying a duplicate does not cut off the
  // one in use.
  if (placements && instance() == this) placements->SetListener({});
}

engine::Routine FallbackAds::StartUp() {
  co_await engine::WaitUntil{[] { return Network::InternetAccess(); }};
  engine::PlacementAds* placements = Placements();
  if (!placements) co_return;
  // Each handler tests this reference first, so a notice that comes after the component is gone is
  // dropped.
  engine::Ref<FallbackAds> self = this;
  engine::PlacementListener listener;
  listener.ready = [self](const std::string& placement) {
    if (self) self->OnPlacementReady(placement);
  };
  listener.started = [self](const std::string& placement) {
    if (self) self->OnPlacementStarted(placement);
  };
  listener.finished = [self](const std::string& placement, engine::ShowResult result) {
    if (self) self->OnPlacementFinished(placement, result);
  };
  listener.error = [self](const std::string& message) {
    if (self) self->OnNetworkError(message);
  };
  // Set before Initialize, so that a notice raised while initialising already finds its handler.
  placements->SetListener(std::move(listener));
  gameId = AdsSettings::Current().gameId;
  enableTestMode = AdsSettings::Current().testMode;
  placements->Initialize(gameId, enableTestMode);
}

bool FallbackAds::IsRewardedVideoReady() const {
  if (GameDatas::IsProVersion()) return true;
  const engine::PlacementAds* placements = Placements();
  if (!placements) return false;
  for (const std::string& id : allRewardedVideoId)
    if (placements->IsReady(id)) return true;
  return false;
}

void FallbackAds::ShowRewardedVideo(std::function<void()> startCallBack, std::function<void(bool)> finishCallBack) {
  // Premium: granted without a video; nothing ready: a failure. Both at once.
  if (GameDatas::IsProVersion() || !IsRewardedVideoReady()) {
    if (startCallBack) startCallBack();
    if (finishCallBack) finishCallBack(GameDatas::IsProVersion());
    return;
  }
  // Holds its own copy of the callback, because the result arrives after this method has returned.
  // Only Finished gives true; an unlisted value such as 7 falls to the default and gives false.
  auto finish = [finishCallBack](engine::ShowResult result) {
    bool watched = false;
    switch (result) {
      case engine::ShowResult::Failed:
        Debug::Log("Reward Video Failed");
        Debug::LogWarning("The ad did not finish due to an error.");
        break;
      case engine::ShowResult::Skipped: Debug::Log("Reward Video Skipped"); break;
      case engine::ShowResult::Finished:
        Debug::Log("Reward Video Completed");
        watched = true;
        break;
      default: Debug::Log("Reward Video ???"); break;
    }
    if (finishCallBack) finishCallBack(watched);
  };
  auto start = [startCallBack] {
    if (startCallBack) startCallBack();
    Debug::Log("Reward Video Start");
  };
  auto error = [finishCallBack] {
    Debug::Log("Reward Video Error");
    if (finishCallBack) finishCallBack(false);
  };
  Show(std::move(finish), std::move(start), std::move(error));
}

void FallbackAds::Show(ShowAdFinishCallback finish, ShowAdStartCallback start, ShowAdStartCallback error) {
  // Stored before the network is asked, so a notice raised during its Show call finds them.
  finishCallback = std::move(finish);
  startCallback = std::move(start);
  errorCallback = std::move(error);
  engine::PlacementAds* placements = Placements();
  if (!placements) return;
  for (const std::string& id : allRewardedVideoId) {
    // List order is the preference: with "rewardedVideo" not ready and "rewardedVideo2" ready, the
    // second is shown.
    if (!placements->IsReady(id)) continue;
    Debug::Log("Show fallback placement " + id);
    placements->Show(id);
    return;
  }
}

void FallbackAds::ClearCallbacks() {
  finishCallback = nullptr;
  startCallback = nullptr;
  errorCallback = nullptr;
}

void FallbackAds::OnPlacementReady(const std::string& placementId) {
  const engine::PlacementAds* placements = Placements();
  Debug::Log("Fallback placement ready: " + placementId + " " +
             (placements ? placements->PlacementState(placementId) : ""));
}

void FallbackAds::OnPlacementStarted(const std::string& placementId) {
  Debug::Log("Fallback video started: " + placementId);
  ShowAdStartCallback started = std::move(startCallback);
  // Emptied explicitly, since a moved-from std::function has no guaranteed state. A repeated start
  // then runs nothing, while the finish and error closures stay for the result.
  startCallback = nullptr;
  if (started) started();
}

void FallbackAds::OnPlacementFinished(const std::string& placementId, engine::ShowResult result) {
  Debug::Log("Fallback video finished: " + placementId + " " + std::to_string(static_cast<int>(result)));
  ShowAdFinishCallback finished = std::move(finishCallback);
  // Cleared before the call, so a callback that begins another show does not have its new closures
  // wiped afterwards.
  ClearCallbacks();
  if (finished) finished(result);
}

void FallbackAds::OnNetworkError(const std::string& message) {
  Debug::Log("Fallback network error: " + message);
  // Empty when no show is pending; the error is then only logged.
  ShowAdStartCallback failed = std::move(errorCallback);
  ClearCallbacks();
  if (failed) failed();
}
