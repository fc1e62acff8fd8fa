#pragma once
// The primary ad network: rewarded videos and interstitials. It starts the network once the
// device is first online, keeps one ad of each kind loaded as far as the ad caller's request
// predicates allow, retries a failed load up to three times, 30 s apart, and relays a rewarded
// video's outcome to the callbacks of its show. Whether an ad should show is the ad caller's
// business. One instance lives for the whole run, made before the first scene loads.
//
// A show's result reaches its callback once: the callbacks are dropped after the first
// notice that decides it, so a late or repeated notice grants nothing twice.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AdNetwork;
class AdObject;
}  // namespace engine

class AdsController : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 30;
  static constexpr int kTries = 3;

  int TimeTryRequestInterstitialAd = kTries;
  int TimeTryRequestRewardedAd = kTries;
  std::unique_ptr<engine::AdObject> adInterstitial;
  std::unique_ptr<engine::AdObject> adRewarded;
  std::function<void()> onVideoFinished;
  std::function<void(bool)> onVideoEarned;

  AdsController();
  ~AdsController() override;

  // Makes the instance on "AdsController-System" unless there is one.
  static void CreateInstance();
  static AdsController* Instance();

  // onFinish(true) when the reward is earned, (false) when the video fails to show, also at
  // once when none is loaded; onClose when the video closes.
  void ShowRewardAd(std::function<void(bool)> onFinish, std::function<void()> onClose);
  void ShowInterstitialAd();
  void RequestRewardAd();
  void RequestInterstitialAd();

  bool IsRewardLoaded() const;
  bool IsInterstitialLoaded() const;
  bool IsRewardRequest() const { return adRewarded != nullptr; }
  bool IsInterstitialRequest() const { return adInterstitial != nullptr; }
  void DestroyInterstitialAd();
  void CheckAndRequestRewardedVideo();

  void Initialize();
  void HandleInitCompleteAction(bool started);

  void HandleOnRewardedAdLoaded();
  void HandleOnRewardedAdFailedToLoad();
  void HandleOnRewardedAdOpening();
  void HandleOnRewardedAdFailedToShow();
  void HandleOnRewardedAdUserEarnedReward();
  void HandleOnRewardedAdClosed();
  void HandleOnAdLoaded();
  void OnAdFailedToLoad();
  void HandleOnAdOpening();
  void HandleOnAdClosed();
  void OnPaidEvent();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartUp();
  engine::Routine IERequestGoogleRewardedAd();
  engine::Routine IERequestGoogleInterstitialAd();
  // A new request in 30 s while tries are left and none is pending.
  void RetryLater(int& triesLeft, void (AdsController::*request)());
  // The rewarded result, once per show.
  void Earned(bool success);
  static engine::AdNetwork* Network();
};
