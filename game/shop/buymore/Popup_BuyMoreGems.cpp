/*
 * Shows the combo and the gem packs of the running offer, and settles their purchases. Activation
 * writes all amounts, starts the price routine and, if an offer with a limit is shown, the
 * countdown. A press remembers the pack and starts the purchase; OnPurchased then applies the
 * first-purchase bonus, grants, counts the offer and reaches for a VIP level. If the offer is used
 * up the host notice closes, at once or after the reach-VIP notice.
 */
#include "game/shop/buymore/Popup_BuyMoreGems.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/cells/GemBonusLabels.h"
#include "game/shop/cells/GemOfferGroups.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

using G = Board_ShopGems;

namespace {

// Seconds between two writes of the remaining time, so five a second.
constexpr float kCountdownStep = 0.2f;
constexpr const char* kAmount = "###,###,###,##0";
// The gems of the eight cells: the combo, then the packs.
constexpr std::array<int, 8> kCellGems{Popup_BuyMoreGems::valGemCombo, 9500, 1200, 3000, 5000, 2800, 8500, 12000};

void Announce(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

using engine::SetText;
void SetTextAt(const std::vector<engine::Ref<engine::TextLabel>>& labels, std::size_t at, const std::string& text) {
  if (at < labels.size()) SetText(labels[at], text);
}

}  // namespace

void Popup_BuyMoreGems::OnEnable() {
  GameAnalyser::LogEventShowPackMoreGems(0);
  SetText(textValueGemCombo, "<sprite=1>" + NumberText::Format(valGemCombo, kAmount));
  SetText(textValueCoinCombo, "<sprite=0>" + NumberText::Format(valCoinCombo, kAmount));
  for (std::size_t p = 0; p < allPackGemValues.size(); ++p)
    SetTextAt(allTextPackGemValues, p, "<sprite=1>" + NumberText::Format(allPackGemValues[p], kAmount));
  StartRoutine(SetPrices());
  // ShowStarted picks the visible group, and its result decides whether a countdown is needed at
  // all.
  if (GemOfferGroups::ShowStarted(allGroups, header)) StartRoutine(Countdown());
}

engine::Routine Popup_BuyMoreGems::SetPrices() {
  SetText(textPriceCombo, "Opps!");
  for (std::size_t p = 0; p < idGemPacks.size(); ++p) SetTextAt(allTextPackGemPrices, p, "Opps!");
  CheckFirstPurchaseBonus();
  // The VIP points need no store connection, so they are written before the wait.
  SetText(textVipPointCombo, Shop_Cell::VipPointText(IAP_Manager::GetVipPoint(idCombo)));
  for (std::size_t p = 0; p < idGemPacks.size(); ++p)
    SetTextAt(allTextPackGemVipPoints, p, Shop_Cell::VipPointText(IAP_Manager::GetVipPoint(idGemPacks[p])));
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  auto price = [](const engine::Ref<engine::TextLabel>& label, int product) {
    const std::string text = IAP_Manager::GetConsumablePriceString(product);
    // An empty price leaves the placeholder in place.
    if (!text.empty()) SetText(label, text);
  };
  price(textPriceCombo, idCombo);
  // The labels are indexed directly here, without SetTextAt, so the loop has to stop at their
  // count too.
  for (std::size_t p = 0; p < idGemPacks.size() && p < allTextPackGemPrices.size(); ++p)
    price(allTextPackGemPrices[p], idGemPacks[p]);
}

engine::Routine Popup_BuyMoreGems::Countdown() {
  SetText(textCountOfferQuantity, G::RemainingPurchasesText(G::RemainingOfferPurchases()));
  // Runs while either offer lasts, then clears the time. The quantity above is written once here
  // and again after a counted purchase.
  while (G::IsHasFirstOfferPacks() || G::IsCheckSaleOfferPacks()) {
    SetText(textTimePurchaseLimit, G::OfferCountdown());
    co_await engine::WaitForSeconds{kCountdownStep};
  }
  SetText(textTimePurchaseLimit, "");
}

// Cells and base amounts are matched by position, combo first. kCellGems repeats the values of
// allPackGemValues, so a changed amount must be changed in both.
void Popup_BuyMoreGems::CheckFirstPurchaseBonus() { GemBonusLabels::Show(allCells, kCellGems, tagHotSales, 2); }

void Popup_BuyMoreGems::OnPressedButtonBuyCombo() { Buy(idCombo); }

void Popup_BuyMoreGems::OnPressedButtonBuyPack(int pack) {
  if (pack < 0 || pack >= static_cast<int>(idGemPacks.size())) return;
  // Kept for OnPurchased, which takes the granted gems and the label for the effect from it.
  indexPack = pack;
  Buy(idGemPacks[static_cast<std::size_t>(pack)]);
}

void Popup_BuyMoreGems::Buy(int idProduct) {
  if (loadingObject) loadingObject->SetActive(true);
  IAP_Manager::BuyConsumable(
      idProduct, [self = engine::Ref<Popup_BuyMoreGems>(this), idProduct](const engine::PurchaseResult* bought) {
        if (self) self->OnPurchased(idProduct, bought != nullptr);
      });
}

void Popup_BuyMoreGems::OnPurchased(int idProduct, bool successed) {
  if (loadingObject) loadingObject->SetActive(false);
  if (!successed) return;
  const bool combo = idProduct == idCombo;
  // A pack purchase without a valid remembered index grants nothing. The combo needs no index,
  // which may still be -1.
  if (!combo && (indexPack < 0 || indexPack >= static_cast<int>(allPackGemValues.size()))) return;
  const auto pack = static_cast<std::size_t>(indexPack);
  // Must be read before SettleFirstPurchase, which ends the bonus. The labels are then redrawn
  // only if the bonus was on until now.
  const bool wasOn = G::IsFirstPurchase();
  const int gems = G::SettleFirstPurchase(combo ? valGemCombo : allPackGemValues[pack]);
  if (wasOn) CheckFirstPurchaseBonus();
  GameDatas::SetGems(GameDatas::Gems() + gems);
  const engine::Ref<engine::TextLabel>& from =
      combo ? textValueGemCombo : (pack < allTextPackGemValues.size() ? allTextPackGemValues[pack] : textValueGemCombo);
  if (from) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, from->transform(), nullptr, -1, -1);
  Announce(TypeResource::Gems);
  bool usedUp = false;
  if (combo) {
    GameDatas::SetCoins(GameDatas::Coins() + valCoinCombo);
    if (textValueCoinCombo)
      Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, textValueCoinCombo->transform(), nullptr, -1, -1);
    Announce(TypeResource::Coins);
  } else if (indexPack > 0) {
    // Packs 1 to 6 count toward the limited offer; the plain pack 0 and the combo do not. The
    // result is true when this purchase was the last one allowed, such as the second of the first
    // special offer.
    usedUp = G::CountOfferPurchase();
    SetText(textCountOfferQuantity, G::RemainingPurchasesText(std::max(G::RemainingOfferPurchases(), 0)));
  }
  Announce(TypeResource::Energy);
  const int level = Board_Vip::ReachVip(IAP_Manager::GetVipPoint(idProduct));
  // With no new level there is no further notice to wait for, so a used-up offer closes the host
  // right away.
  if (level == -1) {
    if (usedUp) CloseHost();
    return;
  }
  Announce(TypeResource::Energy);
  // Closing is put off until the player leaves the reach-VIP notice. The popup may be gone by
  // then, so it is held by a Ref, while the member's energy refresh does not depend on it.
  ShowReachVipNotice(level, [self = engine::Ref<Popup_BuyMoreGems>(this), usedUp] {
    if (GameDatas::IsProVersion()) Announce(TypeResource::Energy);
    if (usedUp && self) self->CloseHost();
  });
}

void Popup_BuyMoreGems::CloseHost() {
  // The host may already have been closed while the reach-VIP notice was up; its exit must not run
  // a second time.
  if (!gameObject().activeSelf()) return;  // closed once
  if (Popup_Notices* host = gameObject().GetComponent<Popup_Notices>()) host->OnPressedButtonExit();
  else gameObject().SetActive(false);
}
