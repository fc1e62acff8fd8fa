#pragma once
// The one entry through which the game shows ads: rewarded videos over the primary network,
// with the fallback network behind it, and the two interstitial moments (the end of a stage
// and the closing of a home reward cover), filled by the primary network's interstitial or by
// the game's own cross-promotion panel. Both networks are optional: without them no video is
// ready and no network interstitial shows. A premium member never watches a video (each is
// granted at once); a premium member or a paying player never sees an interstitial.
//
//   if (AdsCaller::IsRewardedVideoReady())
//     AdsCaller::ShowRewardedVideo(AdPos::FreeGems, nullptr, [](bool watched) {
//       if (watched) GrantFreeGems();
//     });
//
// Each show reports exactly one result. A network's result reaches onFinish at the end of the
// frame in which the network reported it (a video closed before its reward counts as not
// watched); a premium member's grant and the failure when no network has a video reach it
// within the call. Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "game/records/analytics/AdPos.h"

class AdsCaller : public engine::Component {
 public:
  using Action = std::function<void()>;
  using FinishCallback = std::function<void(bool)>;

  static constexpr float TimeRate = 30;       // least gap between two interstitials, seconds
  static constexpr float kHoldSeconds = 180;  // none in the first three minutes of a run
  static constexpr int kCountCap = 999998;    // no interstitial once this many were shown
  static constexpr const char* kCountShowKey = "CountShowInterstitial";
  static constexpr const char* kCountEndgameKey = "CountEndgameCallInterstitial";
  static constexpr const char* kCrossAdKey = "CROSS_AD";  // followed by the stage target

  // Makes the instance on "AdsCaller-System" unless there is one; its creation starts the
  // three-minute hold.
  static void CreateInstance();
  static AdsCaller* Instance();
  // Unscaled real time, seconds since the start of the run.
  static float TimeActiveAds();
  static float TimeToInterstitialReady();

  static void ShowRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish);
  static bool IsRewardedVideoReady();
  static bool IsGoogleRewardedVideoReady();
  static bool IsFallbackRewardedVideoReady();

  // The end-of-stage moment: exitEvent runs once the moment is over (at once unless the panel
  // shows); removeAdsEvent when the player presses the panel's remove-ads button instead.
  static void CallEndgameInterstitial(Action removeAdsEvent, Action exitEvent);
  static void CallHomeInterstitial(Action removeAdsEvent);
  static bool HasAdsInterstitial();
  // A fresh interstitial from the primary network.
  static void CheckRequest();

  static bool NoAds();  // stage target below 4
  static bool IsSkipRewardedAd();
  static bool IsCanRequestGoogleRewardedAd();
  static bool IsNeverRequestGoogleRewardedAd();
  static bool IsCanRequestGoogleInterstitialAd();
  static bool IsNeverRequestGoogleInterstitialAd();

  static int CountShowInterstitial();
  static void SetCountShowInterstitial(int value);
  static int CountEndgameCallInterstitial();
  static void SetCountEndgameCallInterstitial(int value);

  void Awake() override;

 private:
  static void ShowGoogleRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish);
  static void ShowFallbackRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish);
  // Runs `callback` at the end of the current frame, on the ad caller's own object.
  static void DelayCallback(std::function<void()> callback);
  engine::Routine IEDelayCallback(std::function<void()> callback);
  static void ShowPanel(Action removeAdsEvent, Action exitEvent);
  static void ShowNetworkInterstitial();
  static double Now();
};
