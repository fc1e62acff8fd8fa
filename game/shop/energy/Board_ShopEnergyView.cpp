/*
 * Runs the energy shop board: it keeps the labels, the cover and the countdown current, and turns
 * button presses into purchases, videos and board events. Amounts, price and cooldown come from
 * EnergyOffer. IsTimeAdsReady refreshes totalSecs on every call, and the timer formats that value.
 * The back button, Escape and a premium purchase ask for closing by event, while CloseBoard does
 * the actual hiding.
 */
#include "game/shop/energy/Board_ShopEnergyView.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/shop/cells/OfferSupport.h"
#include "game/shop/energy/EnergyOffer.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

using language::LanguageManager;

namespace {

void Fly(const engine::Ref<engine::TextLabel>& from) {
  if (from) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Energy, from->transform(), nullptr, -1, -1);
}

}  // namespace

void Board_ShopEnergyView::OnEnable() {
  Refresh();
  StartRoutine(AdsTimer());
}

void Board_ShopEnergyView::Refresh() {
  EnergyOffer::WriteLabels(textValueBuyEnergy.get(), textValueFreeEnergy.get(), textCostBuyEnergy.get());
}

bool Board_ShopEnergyView::IsTimeAdsReady() {
  totalSecs = EnergyOffer::Elapsed();
  return EnergyOffer::IsTimeAdsReady(totalSecs);
}

engine::Routine Board_ShopEnergyView::AdsTimer() {
  while (true) {
    // Must come first: this call writes the totalSecs that Countdown formats below, so cover and
    // text describe the same moment.
    const bool ready = IsTimeAdsReady();
    if (textTimeAds) textTimeAds->SetText(EnergyOffer::Countdown(totalSecs));
    if (coverAds) coverAds->SetActive(!ready);
    co_await engine::WaitForSecondsRealtime{static_cast<float>(EnergyOffer::timeUpdate)};
  }
}

void Board_ShopEnergyView::OnPressedButtonBuyEnergy() {
  if (!EnergyOffer::Buy()) {
    Popup_Notices::NoGems({});
    return;
  }
  Fly(textValueBuyEnergy);
  // A purchase moves two balances, so two changes are posted, each naming its counter.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Energy);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  Refresh();
  LogEvents::LogEventBuyInShopEnergy(1);
}

void Board_ShopEnergyView::OnPressedButtonFreeEnergy() {
  if (IAP_Manager::NetworkNotReachable()) {
    OfferSupport::Notice("txt_nointernet");
    return;
  }
  if (!AdsCaller::IsRewardedVideoReady() || !IsTimeAdsReady()) {
    OfferSupport::Notice("txt_videonotready");
    return;
  }
  // The grant and its event run inside EnergyOffer, so the energy arrives even if this board is
  // gone when the video ends. Only the flying icons and the labels need the board, hence the test
  // of self.
  EnergyOffer::ShowFreeVideo([self = engine::Ref<Board_ShopEnergyView>(this)] {
    if (!self) return;
    Fly(self->textValueFreeEnergy);
    self->Refresh();
  });
}

void Board_ShopEnergyView::OnPressedButtonBuyPremiumPack() {
  Premium_Pack::SetPopup(
      [self = engine::Ref<Board_ShopEnergyView>(this)](bool /*bought*/) {
        // Membership decides, not the result flag, so the board stays open for a player who leaves
        // the offer without becoming a member.
        if (self && GameDatas::IsProVersion()) self->OnPressedButtonBack();
      },
      true, {});
}

void Board_ShopEnergyView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardShopEnergy);
}

void Board_ShopEnergyView::OpenBoard() { gameObject().SetActive(true); }
void Board_ShopEnergyView::CloseBoard() { gameObject().SetActive(false); }
void Board_ShopEnergyView::Escape() { OnPressedButtonBack(); }
