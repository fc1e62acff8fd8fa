/*
 * Runs the winner-benefits board while it is open and turns its presses into changes of the
 * event's state. Choice, multiplier, stocks and clock are read from Board_WinnerBenefits on each
 * redraw, so the view keeps no copy that could go stale. A press changes that state first and then
 * calls ShowOffers to show the result. OpenBoard starts a one-second timer that redraws the offers
 * and the time left, and CloseBoard stops it. Video and store results arrive later through
 * callbacks, which hold the view by Ref.
 */
#include "game/events/winner_board/Board_WinnerBenefitsView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/records/timed_events/EventClock.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;
using W = Board_WinnerBenefits;
using engine::TextLabel;

namespace {

// Reads as prefix, what is left, and the maximum: with 2 of 5 left, "prefix: 2/5".
std::string StockText(const std::string& prefix, W::Offer offer) {
  return prefix + ": " + std::to_string(W::RemainingStock(offer)) + "/" +
         std::to_string(W::MaxStocks[static_cast<std::size_t>(offer)]);
}

void Notice(const char* header, const char* info) {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(LanguageManager::GetText(header), LanguageManager::GetText(info), {}, {}, true);
}

}  // namespace

void Board_WinnerBenefitsView::OpenBoard() {
  gameObject().SetActive(true);
  // CloseBoard leaves the popup as it is, so one that was still open would otherwise come back
  // with the board.
  if (popupSelectBenefits) popupSelectBenefits->gameObject().SetActive(false);
  // Cancelling first keeps a second OpenBoard without a close from leaving two timers running.
  CancelInvoke(&Board_WinnerBenefitsView::UpdateTimers);
  InvokeRepeating(&Board_WinnerBenefitsView::UpdateTimers, 0, 1);
  for (std::size_t offer = 0; offer < allTextTimeValuesOfCoins.size(); ++offer)
    if (allTextTimeValuesOfCoins[offer]) allTextTimeValuesOfCoins[offer]->SetText(OfferTimeText(W::timeValues[offer]));
  // Passes the stored choice through the same path as a new one, which sets the cover, the cell
  // and the offers in one go.
  SelectBennefit(W::IndexBenefit());
  // The dates are written on the first opening; later openings keep that text.
  if (!activated_) ShowEventDates();
  activated_ = true;
}

// Whole units, cut down rather than rounded: 59.9 reads as 59 seconds, 5400 as 1 hour, 7200 as 2.
std::string Board_WinnerBenefitsView::OfferTimeText(double seconds) {
  const int s = static_cast<int>(seconds);
  if (s < 60) return std::to_string(s) + " " + LanguageManager::GetText("txt_time_secs");
  if (s < 3600) return std::to_string(s / 60) + " " + LanguageManager::GetText("txt_time_mins");
  return std::to_string(s / 3600) + " " + LanguageManager::GetText("txt_time_hours");
}

void Board_WinnerBenefitsView::ShowEventDates() {
  if (!textTimeEvent || !W::IsOpen()) return;
  const std::optional<DateTime> start = EventClock::Stored(W::keyStart), end = EventClock::Stored(W::keyEnd);
  if (start && end)
    textTimeEvent->SetText(LanguageManager::GetText("txt_event_time") + ": " + EventClock::ShownText(*start) + " - " +
                           EventClock::ShownText(*end));
}

void Board_WinnerBenefitsView::CloseBoard() {
  // Back to the default, so a return board set for this visit does not carry over to the next one.
  W::backBoard() = BoardID::BoardMaps;
  CancelInvoke(&Board_WinnerBenefitsView::UpdateTimers);
  gameObject().SetActive(false);
}

void Board_WinnerBenefitsView::OnPressedButtonBack() {
  // With the popup open, Back closes just the popup and the board stays. Escape takes the same
  // path.
  if (popupSelectBenefits && popupSelectBenefits->gameObject().activeSelf()) {
    popupSelectBenefits->OnPressedButtonExit();
    return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardWinnerBenefits);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(W::backBoard(), LoadBoardMode::Single));
  // Runs after both board events are posted; an empty callback is skipped.
  if (const std::function<void()> exit = W::exitEvent()) exit();
}

void Board_WinnerBenefitsView::OnPressedButtonSelectBenefits() {
  if (!popupSelectBenefits) return;
  // Set before the popup is shown, so that a confirm reaches this board and its choice is stored
  // and displayed here.
  popupSelectBenefits->onSelectBennefit = [this](int benefit) { SelectBennefit(benefit); };
  popupSelectBenefits->gameObject().SetActive(true);
}

void Board_WinnerBenefitsView::OnPressedButtonOpenPremium() {
  Premium_Pack::SetPopup([](bool) {}, true, {});
}

// A negative benefit brings the cover back and leaves the cell's old contents beneath it. The
// range check matters because ShowBenefit indexes the benefit list without one.
void Board_WinnerBenefitsView::SelectBennefit(int benefit) {
  Show(cover, benefit < 0);
  W::SelectBenefit(benefit);
  if (boxCoins && benefit >= 0 && benefit < static_cast<int>(W::allBenefits().size()))
    Popup_SelectBenefits::ShowBenefit(*boxCoins, benefit, W::MultipleBenefit());
  ShowOffers();
}

void Board_WinnerBenefitsView::OnPressedButtonBuyTimeCoinsWithVideo() {
  if (W::RemainingStock(W::Video) <= 0) return;
  if (IAP_Manager::NetworkNotReachable()) return Notice("txt_nointernet", "txt_nointernet_desc");
  // Premium members take the free offer without a video, within its stock.
  if (GameDatas::IsProVersion()) {
    // This branch comes after the stock and network checks, so premium members are bound by both,
    // but before the check for a ready video, which they do not need.
    W::TakeOffer(W::Video);
    return ShowOffers();
  }
  if (!AdsCaller::IsRewardedVideoReady()) return Notice("txt_videonotready", "txt_videonotready_desc");
  AdsCaller::ShowRewardedVideo(AdPos::FreeGems, {},
                               [self = engine::Ref<Board_WinnerBenefitsView>(*this)](bool watched) {
                                 // A video broken off earns nothing, and the board may be gone by
                                 // the time the callback comes, so both are tested before the
                                 // offer is taken.
                                 if (!watched || !self) return;
                                 W::TakeOffer(W::Video);
                                 self->ShowOffers();
                               });
}

void Board_WinnerBenefitsView::OnPressedButtonBuyTimeCoinsWithGems() {
  // The state class decides and carries out the purchase; the view just reports the outcome. Added
  // posts GRUpdate so that gem displays refresh, while NotReady stays silent because the wait
  // label already tells the player.
  switch (W::BuyTimeWithGems()) {
    case W::GemOffer::Added: EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems); break;
    case W::GemOffer::NotEnoughGems: Popup_Notices::NoGems({}); break;
    case W::GemOffer::NotReady: break;
  }
  ShowOffers();
}

void Board_WinnerBenefitsView::OnPressedButtonBuyTimeCoinsWithIAP() {
  // Both checks come before the store is opened, so no purchase is started for an offer that is
  // used up or still waiting.
  if (W::RemainingStock(W::Pack) <= 0 || !W::IsOfferReady(W::Pack)) return;
  IAP_Manager::BuyConsumable(
      W::kPackProduct, [self = engine::Ref<Board_WinnerBenefitsView>(*this)](const engine::PurchaseResult* bought) {
        // A null result means nothing was bought.
        if (!bought || !self) return;
        W::TakeOffer(W::Pack);
        self->ShowOffers();
        if (const int points = IAP_Manager::GetVipPoint(W::kPackProduct); points >= 1)
          ShowReachVipNotice(Board_Vip::ReachVip(points));
      });
}

void Board_WinnerBenefitsView::ShowOffers() {
  // Without premium the text carries a sprite in front of the word for free.
  const std::string free = GameDatas::IsProVersion()
                               ? LanguageManager::GetText("txt_free")
                               : "<size=6><sprite=4></size> " + LanguageManager::GetText("txt_free");
  if (textFreeStocks)
    textFreeStocks->SetText(
        StockText(W::RemainingStock(W::Video) > 0 ? free : LanguageManager::GetText("txt_daily_stocks"), W::Video));
  ShowStampedOffer(W::Gems, std::to_string(W::priceOfCoins) + "<sprite=1>", textTimeNextChanceGems);
  ShowStampedOffer(W::Pack, IAP_Manager::GetConsumablePriceString(W::kPackProduct), textTimeNextChanceIAP);
}

void Board_WinnerBenefitsView::ShowStampedOffer(W::Offer offer, const std::string& price,
                                                const engine::Ref<TextLabel>& wait) {
  // The offer's value serves as index here and into kOfferStamps below, so the enum and these
  // arrays must keep one order.
  const engine::Ref<TextLabel>& stock = allTextStockOfCoins[static_cast<std::size_t>(offer)];
  if (W::RemainingStock(offer) <= 0) {
    // Once the stock is used up a countdown would mislead, so the wait is blanked.
    if (wait) wait->SetText("");
    if (stock) stock->SetText(StockText(LanguageManager::GetText("txt_daily_stocks"), offer));
    return;
  }
  if (stock) stock->SetText(StockText(price, offer));
  if (!wait) return;
  if (W::IsOfferReady(offer)) return wait->SetText("");
  // The travel time is negative while the stamp lies ahead, hence the minus: -90 gives 90 seconds
  // to wait. The clamp to 0 covers a stamp passed since the readiness check.
  const double left =
      std::max(-MyLibrary::GetTotalSecondsTravelTime(W::kOfferStamps[static_cast<std::size_t>(offer)]), 0.0);
  wait->SetText(LanguageManager::GetText("txt_next") + ":<color=yellow>" + MyLibrary::SecondsToStringHHMMSS(left) +
                "</color>");
}

void Board_WinnerBenefitsView::UpdateTimers() {
  // Redrawn on each tick so that countdowns move and an offer turns ready without a press.
  ShowOffers();
  if (!textBenefitDuration) return;
  // "NONE" stands in when no date is stored. The end is dereferenced below just when it was parsed
  // and the bonus is running; otherwise the label is blank.
  const std::optional<DateTime> end = ParseDateText(PlayerPreferences::GetString(W::KeyWinCoins, "NONE"));
  textBenefitDuration->SetText(
      W::IsAvailableWinCoinBonus() && end ? MyLibrary::GetStringTimeSpanNoChar(*end - DateTime::Now()) : "");
}
