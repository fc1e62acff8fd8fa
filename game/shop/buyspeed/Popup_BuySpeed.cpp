/*
 * Runs the free and paid ways of lengthening the speed-up and keeps the popup's labels in step
 * with them. A free claim and a bought pack both write the new end time through Board_GiftLogin
 * first and run onBuy afterwards, so the listener sees the extended time. The claim count and the
 * time of the last claim are saved under fixed keys, not per popup. Enabling the popup starts one
 * routine that fills the prices once and another that refreshes the button and the remaining time
 * about every second.
 */
#include "game/shop/buyspeed/Popup_BuySpeed.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"

using Morvix::Utility::FormatText;

namespace {

using language::LanguageManager;

using engine::SetText;

void ShowNotice(const char* header, const char* info) {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(
        LanguageManager::GetText(header), LanguageManager::GetText(info), [] {}, {}, true);
}

}  // namespace

double Popup_BuySpeed::timeAds() { return GameDatas::IsProVersion() ? 10800 : 18000; }
// Counts the claims already used, not those left: it starts at 0 and the button stops working at
// 9.
int Popup_BuySpeed::FreeGemStocks() { return PlayerPreferences::GetInt(keyStocks, 0); }
void Popup_BuySpeed::SetFreeGemStocks(int value) { PlayerPreferences::SetInt(keyStocks, value); }

// Not a pure check: it stores the elapsed seconds in totalSecs, which WaitLeft reads, and may
// rewrite the saved time. For a non-member, 17999 elapsed seconds give false and 18000 give true;
// -1 stands for no earlier claim.
bool Popup_BuySpeed::IsTimeAdsReady() {
  totalSecs = MyLibrary::GetTotalSecondsTravelTime(keySysTime);
  if (totalSecs == -1 || totalSecs >= timeAds()) return true;
  if (totalSecs < -1) MyLibrary::UpdateSystemTimeSaved(keySysTime);
  return false;
}

// Shared by the waited claim and the rewarded video, so a video also uses up one of the nine and
// restarts the wait. The time must be saved before UpdateVideoButton, or the button would still
// read as ready.
void Popup_BuySpeed::Claim() {
  SetFreeGemStocks(FreeGemStocks() + 1);
  Board_GiftLogin::SetExpiryDateTime(addDurations[0]);
  if (onBuy) onBuy();
  MyLibrary::UpdateSystemTimeSaved(keySysTime);
  UpdateVideoButton();
}

void Popup_BuySpeed::OnEnable() {
  StartRoutine(ShowPrices());
  StartRoutine(Timer());
}

// The order of the cases matters: a finished wait claims without a connection or a video, and the
// network is tested before the video. A member still waiting while online gets no reaction, since
// videos are for non-members.
void Popup_BuySpeed::OnPressedButtonWatchVideo() {
  if (FreeGemStocks() >= MaxStockFreeGems) return;
  if (IsTimeAdsReady()) {
    Claim();
  } else if (IAP_Manager::NetworkNotReachable()) {
    ShowNotice("txt_nointernet", "txt_nointernet_desc");
  } else if (AdsCaller::IsRewardedVideoReady() && !GameDatas::IsProVersion()) {
    // The video may end after the popup is gone, so the callback holds a Ref and tests it before
    // claiming.
    engine::Ref<Popup_BuySpeed> self(*this);
    AdsCaller::ShowRewardedVideo(AdPos::FreeGems, nullptr, [self](bool success) {
      if (success && self) self->Claim();
    });
  } else if (!GameDatas::IsProVersion()) {
    ShowNotice("txt_novideo", "txt_novideo_desc");
  }
}

std::string Popup_BuySpeed::ClaimsText() {
  // Shows what is left of the limit: after 2 claims it reads 7/9.
  return LanguageManager::GetText("txt_daily_stocks") +
         FormatText(": <color=green>{0}/{1}</color>",
                    {std::to_string(MaxStockFreeGems - FreeGemStocks()), std::to_string(MaxStockFreeGems)});
}

std::string Popup_BuySpeed::WaitLeft() {
  return MyLibrary::SecondsToStringHHMMSS(std::max(timeAds() - totalSecs, 0.0));
}

void Popup_BuySpeed::UpdateVideoButton() {
  const std::string free = Morvix::Utility::UpperCase(LanguageManager::GetText("txt_free"));
  // At the claim limit the wait is not evaluated at all. Otherwise this call refreshes totalSecs
  // for the WaitLeft calls in the branches below.
  if (FreeGemStocks() >= MaxStockFreeGems || IsTimeAdsReady()) {
    SetText(textTimeAds, ClaimsText());
    SetText(textFreeCost, free);
  } else if (GameDatas::IsProVersion()) {
    SetText(textTimeAds, ClaimsText());
    SetText(textFreeCost,
            FormatText("{0}:\n<color=yellow>{1}</color>",
                       {Morvix::Utility::UpperCase(LanguageManager::GetText("txt_free_after")), WaitLeft()}));
  } else {
    SetText(textFreeCost,
            "<size=6><sprite=4></size> " + Morvix::Utility::UpperCase(LanguageManager::GetText("txt_get_now")));
    SetText(textTimeAds,
            ClaimsText() + "\n" +
                FormatText("{0}: <color=yellow>{1}</color>", {LanguageManager::GetText("txt_free_after"), WaitLeft()}));
  }
}

engine::Routine Popup_BuySpeed::Timer() {
  while (true) {
    UpdateVideoButton();
    const double left = Board_GiftLogin::XSpeedSecondsLeft();
    // TimeSpan is given 10,000,000 units per second, so an hour becomes 36,000,000,000, too large
    // for 32 bits. With no time left the label is emptied.
    SetText(textDuration,
            left > 0 ? MyLibrary::GetStringTimeSpanNoChar(TimeSpan(static_cast<std::int64_t>(left * 1e7))) : "");
    co_await engine::WaitForSeconds{static_cast<float>(timeUpdate)};
  }
}

engine::Routine Popup_BuySpeed::ShowPrices() {
  // Placeholders stand until the store is initialized, because the price strings are asked for
  // only after that.
  for (int i = 0; i < 2; ++i) {
    SetText(textVipPoints[static_cast<std::size_t>(i)], "");
    SetText(textPrices[static_cast<std::size_t>(i)], "Opps!");
  }
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  const std::string vip = LanguageManager::GetText("txt_vippoint");
  SetText(textVipPoints[0], FormatText("+{0} {1}", {std::to_string(monthVipPoints), vip}));
  SetText(textPrices[0], IAP_Manager::GetConsumablePriceString(idPurchase));
  SetText(textVipPoints[1], FormatText("+{0} {1}", {std::to_string(IAP_Manager::timerewardForverVipPoint), vip}));
  SetText(textPrices[1], IAP_Manager::GetConsumablePriceString(IAP_Manager::timerewardForeverProduct));
}

void Popup_BuySpeed::OnPressedButtonMonthPack() {
  // Set before the purchase starts, because OnPurchased gets only the result and reads this flag
  // to know which pack was bought.
  isForeverPack = false;
  if (loadingObject) loadingObject->SetActive(true);
  engine::Ref<Popup_BuySpeed> self(*this);
  IAP_Manager::BuyConsumable(idPurchase, [self](const engine::PurchaseResult* result) {
    if (self) self->OnPurchased(result);
  });
}

void Popup_BuySpeed::OnPressedButtonForeverPack() {
  isForeverPack = true;
  if (loadingObject) loadingObject->SetActive(true);
  engine::Ref<Popup_BuySpeed> self(*this);
  IAP_Manager::BuyProductID(IAP_Manager::timerewardForeverProduct, [self](const engine::PurchaseResult* result) {
    if (self) self->OnPurchased(result);
  });
}

// A null result means the purchase did not complete; the loading object is hidden before that test
// so a failure does not leave it showing. The month pack adds 2592000 seconds, which is 30 days.
void Popup_BuySpeed::OnPurchased(const engine::PurchaseResult* result) {
  if (loadingObject) loadingObject->SetActive(false);
  if (!result) return;
  if (isForeverPack) {
    Board_GiftLogin::SetForeverTime();
    OnPressedButtonExit();
  } else {
    Board_GiftLogin::SetExpiryDateTime(addDurations[1]);
  }
  if (onBuy) onBuy();
  const int points = isForeverPack ? IAP_Manager::timerewardForverVipPoint : monthVipPoints;
  ShowReachVipNotice(Board_Vip::ReachVip(points));
}
