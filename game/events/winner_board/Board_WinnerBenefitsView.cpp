#include "game/events/winner_board/Board_WinnerBenefitsView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/vip/Board_Vip.h"
#include "game/events/timed/Board_WinnerBenefits.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;
using W = Board_WinnerBenefits;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string StockText(const std::string& prefix, W::Offer offer) {
  return prefix + ": " + std::to_string(W::RemainingStock(offer)) + "/" + std::to_string(W::MaxStocks[static_cast<std::size_t>(offer)]);
}

void Notice(const char* header, const char* info) {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(LanguageManager::GetText(header), LanguageManager::GetText(info), {}, {}, true);
}

}  // namespace

void Board_WinnerBenefitsView::OpenBoard() {
  gameObject().SetActive(true);
  if (popupSelectBenefits) popupSelectBenefits->gameObject().SetActive(false);
  SelectBennefit(W::IndexBenefit());
  CancelInvoke(&Board_WinnerBenefitsView::UpdateTimers);
  InvokeRepeating(&Board_WinnerBenefitsView::UpdateTimers, 0, 1);
}

void Board_WinnerBenefitsView::CloseBoard() {
  W::backBoard() = BoardID::BoardMaps;
  CancelInvoke(&Board_WinnerBenefitsView::UpdateTimers);
  gameObject().SetActive(false);
}

void Board_WinnerBenefitsView::OnPressedButtonBack() {
  if (popupSelectBenefits && popupSelectBenefits->gameObject().activeSelf()) {
    popupSelectBenefits->OnPressedButtonExit();
    return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardWinnerBenefits);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(W::backBoard(), LoadBoardMode::Single));
  if (const std::function<void()> exit = W::exitEvent()) exit();
}

void Board_WinnerBenefitsView::OnPressedButtonSelectBenefits() {
  if (!popupSelectBenefits) return;
  popupSelectBenefits->onSelectBennefit = [this](int benefit) { SelectBennefit(benefit); };
  popupSelectBenefits->gameObject().SetActive(true);
}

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
    W::TakeOffer(W::Video);
    return ShowOffers();
  }
  if (!AdsCaller::IsRewardedVideoReady()) return Notice("txt_videonotready", "txt_videonotready_desc");
  AdsCaller::ShowRewardedVideo(AdPos::FreeGems, {}, [self = engine::Ref<Board_WinnerBenefitsView>(*this)](bool watched) {
    if (!watched || !self) return;
    W::TakeOffer(W::Video);
    self->ShowOffers();
  });
}

void Board_WinnerBenefitsView::OnPressedButtonBuyTimeCoinsWithGems() {
  switch (W::BuyTimeWithGems()) {
    case W::GemOffer::Added: EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems); break;
    case W::GemOffer::NotEnoughGems: Popup_Notices::NoGems({}); break;
    case W::GemOffer::NotReady: break;
  }
  ShowOffers();
}

void Board_WinnerBenefitsView::OnPressedButtonBuyTimeCoinsWithIAP() {
  if (W::RemainingStock(W::Pack) <= 0 || !W::IsOfferReady(W::Pack)) return;
  IAP_Manager::BuyConsumable(W::kPackProduct, [self = engine::Ref<Board_WinnerBenefitsView>(*this)](const engine::PurchaseResult* bought) {
    if (!bought || !self) return;
    W::TakeOffer(W::Pack);
    self->ShowOffers();
    if (const int points = IAP_Manager::GetVipPoint(W::kPackProduct); points >= 1) ShowReachVipNotice(Board_Vip::ReachVip(points));
  });
}

void Board_WinnerBenefitsView::ShowOffers() {
  const std::string free = GameDatas::IsProVersion() ? LanguageManager::GetText("txt_free")
                                                     : "<size=6><sprite=4></size> " + LanguageManager::GetText("txt_free");
  if (textFreeStocks)
    textFreeStocks->SetText(StockText(W::RemainingStock(W::Video) > 0 ? free : LanguageManager::GetText("txt_daily_stocks"), W::Video));
  if (allTextStockOfCoins[W::Gems])
    allTextStockOfCoins[W::Gems]->SetText(StockText(std::to_string(W::priceOfCoins) + "<sprite=1>", W::Gems));
  if (allTextStockOfCoins[W::Pack]) allTextStockOfCoins[W::Pack]->SetText(StockText(IAP_Manager::GetConsumablePriceString(W::kPackProduct), W::Pack));
}

void Board_WinnerBenefitsView::UpdateTimers() {
  if (!textBenefitDuration) return;
  const std::optional<DateTime> end = ParseDateText(PlayerPreferences::GetString(W::KeyWinCoins, "NONE"));
  textBenefitDuration->SetText(W::IsAvailableWinCoinBonus() && end ? MyLibrary::GetStringTimeSpanNoChar(*end - DateTime::Now()) : "");
}
