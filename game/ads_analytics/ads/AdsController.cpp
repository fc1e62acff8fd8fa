/*
 * Holds one rewarded ad and one interstitial of the primary network and turns the network's
 * notices into new requests and show results. Start waits for a connection, Initialize starts the
 * network, and HandleInitCompleteAction makes the first requests or leaves a routine waiting until
 * AdsCaller permits them. From then on each ad's notices drive the next step: a failed load goes
 * to RetryLater and a close requests the next ad. A rewarded show parks its two callbacks in the
 * instance, so one show at a time can be followed.
 */
#include "game/ads_analytics/ads/AdsController.h"

#include "engine/services/ads/AdNetwork.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/PersistentInstance.h"
#include "game/foundation/time/Network.h"
#include "game/records/analytics/AdsSettings.h"

using Morvix::Utility::Debug;

AdsController::AdsController() = default;
// Defined here because the header only declares AdObject, and the unique_ptr members need the full
// type to delete it.
AdsController::~AdsController() = default;

void AdsController::CreateInstance() { CreatePersistentInstance<AdsController>("AdsController-System"); }
AdsController* AdsController::Instance() { return PersistentInstance<AdsController>(); }

void AdsController::Awake() { ClaimPersistentInstance(*this); }
void AdsController::Start() { StartRoutine(StartUp()); }

engine::AdNetwork* AdsController::Network() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->primaryAds() : nullptr;
}

engine::Routine AdsController::StartUp() {
  // Network before :: names the connectivity class, not this class's Network() method, since
  // lookup there ignores functions.
  co_await engine::WaitUntil{[] { return Network::InternetAccess(); }};
  Initialize();
}

void AdsController::Initialize() {
  engine::AdNetwork* network = Network();
  if (!network) return;
  engine::Ref<AdsController> self = this;
  // The answer may come after this object is gone, so the callback holds a Ref and tests it first.
  network->Initialize([self](bool started) {
    if (self) self->HandleInitCompleteAction(started);
  });
}

void AdsController::HandleInitCompleteAction(bool started) {
  Debug::Log("HandleInitCompleteAction");
  if (!started) return;
  TimeTryRequestRewardedAd = kTries;
  TimeTryRequestInterstitialAd = kTries;
  if (AdsCaller::IsCanRequestGoogleRewardedAd()) RequestRewardAd();
  else if (!AdsCaller::IsNeverRequestGoogleRewardedAd()) StartRoutine(IERequestGoogleRewardedAd());
  if (AdsCaller::IsCanRequestGoogleInterstitialAd()) RequestInterstitialAd();
  else if (!AdsCaller::IsNeverRequestGoogleInterstitialAd()) StartRoutine(IERequestGoogleInterstitialAd());
}

engine::Routine AdsController::IERequestGoogleRewardedAd() {
  co_await engine::WaitUntil{[] { return AdsCaller::IsCanRequestGoogleRewardedAd(); }};
  RequestRewardAd();
}

engine::Routine AdsController::IERequestGoogleInterstitialAd() {
  co_await engine::WaitUntil{[] { return AdsCaller::IsCanRequestGoogleInterstitialAd(); }};
  RequestInterstitialAd();
}

void AdsController::RequestRewardAd() {
  Debug::Log("call request google reward ad");
  engine::AdNetwork* network = Network();
  if (!network) return;
  // The old ad is released before its successor is made, so a loaded video is lost if this runs
  // while one is held.
  adRewarded.reset();
  engine::AdNotices notices;
  notices.loaded = [this] { HandleOnRewardedAdLoaded(); };
  notices.failedToLoad = [this](const std::string&) { HandleOnRewardedAdFailedToLoad(); };
  notices.opening = [this] { HandleOnRewardedAdOpening(); };
  notices.failedToShow = [this](const std::string&) { HandleOnRewardedAdFailedToShow(); };
  notices.earnedReward = [this] { HandleOnRewardedAdUserEarnedReward(); };
  notices.closed = [this] { HandleOnRewardedAdClosed(); };
  adRewarded = std::make_unique<engine::AdObject>(*network, engine::AdFormat::Rewarded,
                                                  AdsSettings::Current().rewardedId, std::move(notices));
  adRewarded->Load();
}

void AdsController::RequestInterstitialAd() {
  engine::AdNetwork* network = Network();
  if (!network) return;
  adInterstitial.reset();
  engine::AdNotices notices;
  notices.loaded = [this] { HandleOnAdLoaded(); };
  notices.failedToLoad = [this](const std::string&) { OnAdFailedToLoad(); };
  notices.opening = [this] { HandleOnAdOpening(); };
  notices.closed = [this] { HandleOnAdClosed(); };
  notices.paid = [this] { OnPaidEvent(); };
  const std::string& unitId = AdsSettings::Current().interstitialId;
  adInterstitial =
      std::make_unique<engine::AdObject>(*network, engine::AdFormat::Interstitial, unitId, std::move(notices));
  adInterstitial->Load();
  Debug::Log("RequestInterstitialAd: " + unitId);
}

bool AdsController::IsRewardLoaded() const { return adRewarded && adRewarded->IsLoaded(); }
bool AdsController::IsInterstitialLoaded() const { return adInterstitial && adInterstitial->IsLoaded(); }

void AdsController::DestroyInterstitialAd() { adInterstitial.reset(); }

void AdsController::CheckAndRequestRewardedVideo() {
  // An ad object that exists blocks the request even if its load failed; so does a pending retry
  // or a used-up try count.
  if (!adRewarded && !IsInvoking(&AdsController::RequestRewardAd) && TimeTryRequestRewardedAd > 0) RequestRewardAd();
}

void AdsController::ShowRewardAd(std::function<void(bool)> onFinish, std::function<void()> onClose) {
  if (!IsRewardLoaded()) {
    onVideoFinished = nullptr;
    onVideoEarned = nullptr;
    if (onFinish) onFinish(false);
    return;
  }
  // Both callbacks are stored before Show, so a notice raised during that call already finds them.
  onVideoFinished = std::move(onClose);
  onVideoEarned = std::move(onFinish);
  adRewarded->Show();
}

void AdsController::ShowInterstitialAd() {
  if (IsInterstitialLoaded()) adInterstitial->Show();
}

void AdsController::Earned(bool success) {
  // Moved out and cleared before the call: a repeated notice finds nothing, and a callback that
  // starts another show doesn't have its new callbacks wiped. The move alone would not guarantee
  // an empty function.
  std::function<void(bool)> earned = std::move(onVideoEarned);
  onVideoEarned = nullptr;
  if (earned) earned(success);
}

void AdsController::HandleOnRewardedAdLoaded() {
  Debug::Log("HandleOnRewardedAdLoaded");
  TimeTryRequestRewardedAd = kTries;
  // A retry still pending would replace the ad that has just loaded.
  CancelInvoke(&AdsController::RequestRewardAd);
}

void AdsController::HandleOnRewardedAdFailedToLoad() {
  Debug::Log("HandleOnRewardedAdFailedToLoad");
  RetryLater(TimeTryRequestRewardedAd, &AdsController::RequestRewardAd);
}

void AdsController::RetryLater(int& triesLeft, void (AdsController::*request)()) {
  // Starting from 3, three failures in a row each book a request and leave 2, 1 and 0; the fourth
  // books nothing until a successful load restores the tries.
  if (triesLeft <= 0 || IsInvoking(request)) return;
  --triesLeft;
  Invoke(request, kRetrySeconds);
}

void AdsController::HandleOnRewardedAdOpening() { Debug::Log("HandleOnRewardedAdOpening"); }

void AdsController::HandleOnRewardedAdFailedToShow() {
  Debug::Log("HandleOnRewardedAdFailedToShow");
  // onVideoFinished stays in place, so a close that follows still reaches its callback.
  Earned(false);
}

void AdsController::HandleOnRewardedAdUserEarnedReward() {
  Debug::Log("HandleOnRewardedAdUserEarnedReward");
  Earned(true);
}

void AdsController::HandleOnRewardedAdClosed() {
  Debug::Log("HandleOnRewardedAdClosed");
  std::function<void()> finished = std::move(onVideoFinished);
  onVideoFinished = nullptr;
  onVideoEarned = nullptr;  // a reward reported after the close no longer counts
  if (finished) finished();
  // Comes last, after the show's callbacks are cleared and run, and replaces the used ad with a
  // fresh one.
  RequestRewardAd();
}

void AdsController::HandleOnAdLoaded() {
  Debug::Log("HandleOnAdLoaded");
  TimeTryRequestInterstitialAd = kTries;
}

void AdsController::OnAdFailedToLoad() {
  Debug::Log("OnAdFailedToLoad");
  // The pointer itself stays set, so IsInterstitialRequest remains true until a retry replaces the
  // ad.
  if (adInterstitial) adInterstitial->Destroy();
  RetryLater(TimeTryRequestInterstitialAd, &AdsController::RequestInterstitialAd);
}

void AdsController::HandleOnAdOpening() { Debug::Log("HandleOnAdOpening"); }

void AdsController::HandleOnAdClosed() {
  Debug::Log("HandleOnAdClosed");
  // Requested at once although the ad caller keeps a gap between shows, which leaves that time for
  // loading.
  RequestInterstitialAd();
}

void AdsController::OnPaidEvent() { Debug::Log("OnPaidEvent"); }
