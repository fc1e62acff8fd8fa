/*
 * Drives the energy popup on the same EnergyOffer rules as the shop board, but answers refusals by
 * activating its own child popups. A timer re-measures the cooldown and rewrites the countdown
 * once a second. Its own balance changes go out as one event without a counter, while the free
 * video's event comes from EnergyOffer and names energy.
 */
#include "game/shop/energy/Popup_BuyEnergy.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/shop/energy/EnergyOffer.h"

namespace {

// Every counter is rewritten at once.
void AnnounceAll() { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate); }

}  // namespace

void Popup_BuyEnergy::OnEnable() {
  Refresh();
  StartRoutine(AdsTimer());
}

void Popup_BuyEnergy::Refresh() {
  EnergyOffer::WriteLabels(textValueBuyEnergy.get(), textValueFreeEnergy.get(), textCostBuyEnergy.get());
}

bool Popup_BuyEnergy::IsTimeAdsReady() {
  totalSecs = EnergyOffer::Elapsed();
  return EnergyOffer::IsTimeAdsReady(totalSecs);
}

bool Popup_BuyEnergy::IsVideoLoaded() { return AdsCaller::IsRewardedVideoReady(); }

engine::Routine Popup_BuyEnergy::AdsTimer() {
  while (true) {
    // Called for its side effect: it refreshes the totalSecs formatted on the next line.
    IsTimeAdsReady();
    if (textTimeAds) textTimeAds->SetText(EnergyOffer::Countdown(totalSecs));
    co_await engine::WaitForSecondsRealtime{static_cast<float>(EnergyOffer::timeUpdate)};
  }
}

void Popup_BuyEnergy::OnPressedButtonBuyEnergy() {
  if (!EnergyOffer::Buy()) {
    if (popupIAP) popupIAP->SetActive(true);
    return;
  }
  AnnounceAll();
  Refresh();
  LogEvents::LogEventBuyInShopEnergy(1);
}

void Popup_BuyEnergy::OnPressedButtonFreeEnergy() {
  // A video that is not loaded and a cooldown still running get the same answer, and neither
  // starts a video.
  if (!IsVideoLoaded() || !IsTimeAdsReady()) {
    if (popupVideoNotReady) popupVideoNotReady->SetActive(true);
    return;
  }
  EnergyOffer::ShowFreeVideo([self = engine::Ref<Popup_BuyEnergy>(this)] {
    if (self) self->Refresh();
  });
}

void Popup_BuyEnergy::OnPressedButtonBuyPremiumPack() {
  Premium_Pack::SetPopup(
      [self = engine::Ref<Popup_BuyEnergy>(this)](bool /*bought*/) {
        // Nothing closes or is announced unless the player is now a member, whatever the result
        // flag says.
        if (!self || !GameDatas::IsProVersion()) return;
        self->gameObject().SetActive(false);
        AnnounceAll();
      },
      true, {});
}
