/*
 * Picks who serves a rewarded video and decides whether an ad moment shows the cross-promotion
 * panel, a network interstitial or nothing. A rewarded show goes to one network, and its result
 * passes DeliverOnce and DelayCallback before ResultHandler tells the game and logs a success. The
 * interstitial moments first pass HasAdsInterstitial, which reads the two times in CallerTimes;
 * ShowPanel and ShowNetworkInterstitial then push the second time forward to close the gate again.
 * Both moments share one shown count, kept in PlayerPreferences.
 */
#include "game/ads_analytics/ads/AdsCaller.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/ads_analytics/ads/AdsController.h"
#include "game/ads_analytics/ads/FallbackAds.h"
#include "game/ads_analytics/panel/UIManager.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/PersistentInstance.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/Network.h"
#include "game/records/analytics/AdsSettings.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

using Morvix::Utility::Debug;

namespace {

// Both times are on the Now() clock: when the hold began, and when the gap after the last show
// ends.
struct CallerTimes {
  double timeActiveAds = 0;
  double timeToInterstitialReady = 0;
};
CallerTimes& Times() { return foundation::RunState<CallerTimes>(); }

float Percent() { return engine::Random::Global().Range(0.0f, 100.0f); }

// What a show hands back: the caller's onFinish, then on success the two video events.
AdsCaller::FinishCallback ResultHandler(AdPos position, std::string label, AdsCaller::FinishCallback onFinish) {
  // The label is held by value, so the event logged at the end carries the label that was set when
  // the show began.
  return [position, label = std::move(label), onFinish = std::move(onFinish)](bool success) {
    if (onFinish) onFinish(success);
    if (!success) return;
    LogEvents::LogEventShowRewardedVideo(position);
    GameAnalyser::LogEventShowRewardedVideoType(label);
  };
}

// A network's result, delivered once per show at the end of the frame it came in.
AdsCaller::FinishCallback DeliverOnce(AdsCaller::FinishCallback handler, void (*delay)(std::function<void()>)) {
  // Copies of the returned function share this flag, so the reward and the close can each hold one
  // and only the first call counts. A plain bool would be copied along and let both through. The
  // delay comes in as a parameter because DelayCallback is private to AdsCaller and can't be named
  // here.
  auto delivered = std::make_shared<bool>(false);
  return [handler = std::move(handler), delivered, delay](bool success) {
    if (*delivered) return;
    *delivered = true;
    delay([handler, success] { handler(success); });
  };
}

}  // namespace

void AdsCaller::CreateInstance() { CreatePersistentInstance<AdsCaller>("AdsCaller-System"); }
AdsCaller* AdsCaller::Instance() { return PersistentInstance<AdsCaller>(); }

void AdsCaller::Awake() {
  // Only the object that claims the instance stamps the time, so a second one can't restart the
  // hold.
  if (ClaimPersistentInstance(*this)) Times().timeActiveAds = Now();
}

double AdsCaller::Now() { return engine::World::Current().time().realtimeSinceStartup(); }
float AdsCaller::TimeActiveAds() { return static_cast<float>(Times().timeActiveAds); }
float AdsCaller::TimeToInterstitialReady() { return static_cast<float>(Times().timeToInterstitialReady); }

// ---- predicates ----

bool AdsCaller::NoAds() { return Stage_Datas::StageTarget() < 4; }
bool AdsCaller::IsSkipRewardedAd() { return GameDatas::IsProVersion(); }
bool AdsCaller::IsCanRequestGoogleRewardedAd() { return !GameDatas::IsProVersion(); }
bool AdsCaller::IsNeverRequestGoogleRewardedAd() { return GameDatas::IsProVersionActived(); }
// The gate is part of this, so AdsController's start-up request for an interstitial waits until
// the hold is over and the target has reached 10.
bool AdsCaller::IsCanRequestGoogleInterstitialAd() { return HasAdsInterstitial() && Stage_Datas::StageTarget() >= 10; }
bool AdsCaller::IsNeverRequestGoogleInterstitialAd() {
  return GameDatas::IsProVersionActived() || IAP_Manager::IsPaidUser();
}

int AdsCaller::CountShowInterstitial() { return PlayerPreferences::GetInt(kCountShowKey, 0); }
void AdsCaller::SetCountShowInterstitial(int value) { PlayerPreferences::SetInt(kCountShowKey, value); }
int AdsCaller::CountEndgameCallInterstitial() { return PlayerPreferences::GetInt(kCountEndgameKey, 0); }
void AdsCaller::SetCountEndgameCallInterstitial(int value) { PlayerPreferences::SetInt(kCountEndgameKey, value); }

// ---- rewarded videos ----

bool AdsCaller::IsRewardedVideoReady() { return IsGoogleRewardedVideoReady() || IsFallbackRewardedVideoReady(); }

bool AdsCaller::IsGoogleRewardedVideoReady() {
  const AdsController* controller = AdsController::Instance();
  return controller && controller->IsRewardLoaded();
}

bool AdsCaller::IsFallbackRewardedVideoReady() {
  const FallbackAds* fallback = FallbackAds::instance();
  return fallback && fallback->IsRewardedVideoReady();
}

// When no network has a video onStart is not called, so a caller can't count on it before every
// result.
void AdsCaller::ShowRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish) {
  if (IsSkipRewardedAd()) {
    if (onStart) onStart();
    if (onFinish) onFinish(true);
  } else if (IsGoogleRewardedVideoReady()) {
    ShowGoogleRewardedVideo(position, std::move(onStart), std::move(onFinish));
  } else if (IsFallbackRewardedVideoReady()) {
    ShowFallbackRewardedVideo(position, std::move(onStart), std::move(onFinish));
  } else if (onFinish) {
    onFinish(false);
  }
}

void AdsCaller::ShowGoogleRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish) {
  AdsController* controller = AdsController::Instance();
  if (!controller || !controller->IsRewardLoaded()) {
    if (onStart) onStart();
    if (onFinish) onFinish(false);
    return;
  }
  if (onStart) onStart();
  // The network tells an earned reward or a failure; a video closed before its reward
  // tells only the close, which counts as not watched.
  FinishCallback deliver =
      DeliverOnce(ResultHandler(position, AdsSettings::Current().primaryLabel, std::move(onFinish)), &DelayCallback);
  // A reward followed by the close calls deliver(true), then deliver(false), and the shared flag
  // drops the second. A close alone makes deliver(false) the one result.
  controller->ShowRewardAd(deliver, [deliver] { deliver(false); });
}

void AdsCaller::ShowFallbackRewardedVideo(AdPos position, Action onStart, FinishCallback onFinish) {
  FallbackAds* fallback = FallbackAds::instance();
  if (!fallback || !fallback->IsRewardedVideoReady()) {
    if (onStart) onStart();
    if (onFinish) onFinish(false);
    return;
  }
  // onStart is handed over here, not called first as on the primary path, so FallbackAds decides
  // when it runs.
  fallback->ShowRewardedVideo(
      std::move(onStart),
      DeliverOnce(ResultHandler(position, AdsSettings::Current().fallbackLabel, std::move(onFinish)), &DelayCallback));
}

void AdsCaller::DelayCallback(std::function<void()> callback) {
  // The routine needs an object to run on, so the instance must exist before StartRoutine.
  CreateInstance();
  Instance()->StartRoutine(Instance()->IEDelayCallback(std::move(callback)));
}

// Taken by value so that the callback lives in the coroutine's own frame; a reference would dangle
// once DelayCallback has returned.
engine::Routine AdsCaller::IEDelayCallback(std::function<void()> callback) {
  co_await engine::WaitForEndOfFrame{};
  callback();
}

// ---- interstitials ----

bool AdsCaller::HasAdsInterstitial() {
  const double now = Now();
  // A show at 200 s sets the ready time to 230. At exactly 230 the gate is still closed, since the
  // comparison is strict, while the hold does open at exactly 180 s.
  return now - Times().timeActiveAds >= kHoldSeconds && !NoAds() && !IAP_Manager::IsPaidUser() &&
         !GameDatas::IsProVersion() && Times().timeToInterstitialReady < now;
}

void AdsCaller::CheckRequest() {
  AdsController* controller = AdsController::Instance();
  // Returning before the destroy keeps an already held interstitial while the device is offline.
  if (!Network::InternetAccess() || !controller) return;
  controller->DestroyInterstitialAd();
  controller->RequestInterstitialAd();
}

void AdsCaller::ShowPanel(Action removeAdsEvent, Action exitEvent) {
  engine::Vector3 at{0, 0, 1};
  if (const engine::Camera* camera = engine::Camera::main())
    at = camera->transform().position() + engine::Vector3{0, 0, 1};
  engine::GameObject* panel = PoolingManager::GetObject(UIManager::kPoolId, at);
  UIManager* menu = panel ? panel->GetComponent<UIManager>() : nullptr;
  // Set before the menu is checked, so the 30 s gap starts even when the panel is missing.
  Times().timeToInterstitialReady = Now() + TimeRate;
  if (!menu) {
    // Without its template the moment has nothing to show: it ends at once.
    Debug::LogWarning("The cross-promotion panel is missing");
    if (exitEvent) exitEvent();
    return;
  }
  panel->SetActive(true);
  menu->ShowMenu(std::move(removeAdsEvent), std::move(exitEvent));
}

// The caller must have checked both the instance and IsInterstitialLoaded: the pointer is used as
// it is, and with nothing loaded the gap and the count would still advance.
void AdsCaller::ShowNetworkInterstitial() {
  AdsController::Instance()->ShowInterstitialAd();
  Times().timeToInterstitialReady = Now() + TimeRate;
  SetCountShowInterstitial(CountShowInterstitial() + 1);
}

void AdsCaller::CallEndgameInterstitial(Action removeAdsEvent, Action exitEvent) {
  if (HasAdsInterstitial() && Network::InternetAccess()) {
    const int stageTarget = Stage_Datas::StageTarget();
    const std::string crossKey = kCrossAdKey + std::to_string(stageTarget);
    // The one-time panels return before the toggle and the count are touched. Each target has its
    // own key, such as CROSS_AD5, so 5 and 8 get one panel each.
    if ((stageTarget == 5 || stageTarget == 8) && PlayerPreferences::GetInt(crossKey, 0) == 0) {
      PlayerPreferences::SetInt(crossKey, 1);
      Debug::Log("Show Endgame Native Ads");
      ShowPanel(std::move(removeAdsEvent), std::move(exitEvent));
      return;
    }
    // A stored 0 becomes 1, the side that may show; a stored 1 becomes 2 and wraps to 0. The
    // toggle also moves below target 10, but not while the gate is closed or the device is
    // offline.
    int toggle = CountEndgameCallInterstitial() + 1;
    if (toggle >= 2) toggle = 0;
    SetCountEndgameCallInterstitial(toggle);
    if (CountShowInterstitial() <= kCountCap && HasAdsInterstitial() && toggle == 1 && stageTarget >= 10) {
      // The panel is certain while the count is 0 or CountThroughAds is at least 1; otherwise
      // about 12 rolls in 100 choose it. CountThroughAds drops by one whatever the reason, so 0
      // becomes -1.
      if (CountShowInterstitial() < 1 || Percent() < 12 || GameDatas::CountThroughAds() >= 1) {
        GameDatas::SetCountThroughAds(GameDatas::CountThroughAds() - 1);
        Debug::Log("Show Endgame Native Ads");
        ShowPanel(std::move(removeAdsEvent), std::move(exitEvent));
        SetCountShowInterstitial(CountShowInterstitial() + 1);
        return;
      }
      if (AdsController* controller = AdsController::Instance()) {
        if (controller->IsInterstitialLoaded()) {
          Debug::Log("Show Endgame Interstitial");
          ShowNetworkInterstitial();
        } else {
          Debug::Log("Endgame Not init ads");
          CheckRequest();
        }
      }
    }
  }
  // After a network interstitial this runs at once, without waiting for the ad to close. The panel
  // branches return earlier because they have already given exitEvent to ShowPanel.
  if (exitEvent) exitEvent();
}

void AdsCaller::CallHomeInterstitial(Action removeAdsEvent) {
  if (!HasAdsInterstitial() || !Network::InternetAccess() || CountShowInterstitial() > kCountCap ||
      Stage_Datas::StageTarget() < 10)
    return;
  // The network's turn needs all three: an earlier show, a roll of 20 or more, and CountThroughAds
  // below 1. A roll of 19.5 gives the panel instead.
  if (CountShowInterstitial() >= 1 && !(Percent() < 20) && GameDatas::CountThroughAds() < 1) {
    AdsController* controller = AdsController::Instance();
    if (!controller) return;
    if (controller->IsInterstitialLoaded()) {
      Debug::Log("Show Home Interstitial");
      ShowNetworkInterstitial();
    } else {
      Debug::Log("Home Not init ads");
      CheckRequest();
    }
    return;
  }
  Debug::Log("Show Home Native Ads");
  ShowPanel(std::move(removeAdsEvent), nullptr);
  SetCountShowInterstitial(CountShowInterstitial() + 1);
  GameDatas::SetCountThroughAds(GameDatas::CountThroughAds() - 1);
}
