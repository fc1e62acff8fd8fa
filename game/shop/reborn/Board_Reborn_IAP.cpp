/*
 * Runs the gem offer panel from its opening to the settled purchase. Each enabling fills the cells
 * from the two product tables and starts routines that add store prices and keep the countdown
 * going. A click stores the cell in indexPurchase and asks the store to sell its product; the
 * answer arrives in a callback, where OnPurchased uses that index to credit the gems. Closing goes
 * through OnPressedButtonContinueFree, which acts once per enabling.
 */
#include "game/shop/reborn/Board_Reborn_IAP.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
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

constexpr float kCountdownStep = 0.2f;

void Announce(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

}  // namespace

void Board_Reborn_IAP::OpenBoard() { gameObject().SetActive(true); }
void Board_Reborn_IAP::CloseBoard() { gameObject().SetActive(false); }
void Board_Reborn_IAP::Escape() { OnPressedButtonBack(); }
void Board_Reborn_IAP::OnPressedButtonBack() { OnPressedButtonContinueFree(); }

void Board_Reborn_IAP::OnPressedButtonContinueFree() {
  // OnEnable clears the flag, so a second press, or a purchase that settles after the player has
  // left, does not close the board again.
  if (isQuiting) return;
  isQuiting = true;
  CloseBoard();
}

void Board_Reborn_IAP::ShowGems() {
  if (textGems) textGems->SetText(NumberText::Format(GameDatas::Gems(), "###,###,###,##0"));
}

void Board_Reborn_IAP::OnEnable() {
  isQuiting = false;
  ShowGems();
  const std::string bonus = GemBonusLabels::BonusText();
  // The scene's list may be shorter or longer than the nine table entries, so both lengths bound
  // the loop, and an empty slot is skipped.
  for (std::size_t c = 0; c < allShopcells.size() && c < allValues.size(); ++c) {
    Shop_Cell* cell = allShopcells[c].get();
    if (!cell) continue;
    cell->SetInfomations(static_cast<int>(c), engine::Sprite{},
                         "<sprite=1>" + NumberText::Format(allValues[c], "###,###,###"), "Opps!", bonus,
                         [this](Shop_Cell& clicked) { OnClickBuy(clicked); });
    cell->SetVipPoint(IAP_Manager::GetVipPoint(allIdProducts[c]));
  }
  CheckFirstPurchaseBonus();
  StartRoutine(WaitForPrices());
  // The countdown routine is started only when ShowStarted reports an offer.
  if (GemOfferGroups::ShowStarted(allGroups, header)) StartRoutine(Countdown());
}

engine::Routine Board_Reborn_IAP::WaitForPrices() {
  // Price strings are asked for only once the store is initialized; until then the cells keep the
  // text that OnEnable gave them.
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  for (std::size_t c = 0; c < allShopcells.size() && c < allIdProducts.size(); ++c)
    if (allShopcells[c]) allShopcells[c]->SetInfomations(IAP_Manager::GetConsumablePriceString(allIdProducts[c]));
}

engine::Routine Board_Reborn_IAP::Countdown() {
  // Written once here, as the quantity changes only with a purchase, after which OnPurchased
  // writes it again. The loop below refreshes just the time.
  if (textCountOfferQuantity) textCountOfferQuantity->SetText(G::RemainingPurchasesText(G::RemainingOfferPurchases()));
  while (G::IsHasFirstOfferPacks() || G::IsCheckSaleOfferPacks()) {
    if (textTimePurchaseLimit) textTimePurchaseLimit->SetText(G::OfferCountdown());
    co_await engine::WaitForSecondsRealtime{kCountdownStep};
  }
  if (textTimePurchaseLimit) textTimePurchaseLimit->SetText("");
}

void Board_Reborn_IAP::CheckFirstPurchaseBonus() { GemBonusLabels::Show(allShopcells, allValues, tagHotSales, 0); }

void Board_Reborn_IAP::OnClickBuy(Shop_Cell& cell) {
  // The id indexes tables of nine entries, so anything outside 0 to 8 is dropped before it is
  // stored or used.
  if (cell.id < 0 || cell.id >= kCells) return;
  indexPurchase = cell.id;
  if (loadingObject) loadingObject->SetActive(true);
  const int product = allIdProducts[static_cast<std::size_t>(cell.id)];
  // A null result means that the purchase failed. The callback holds a reference that it tests
  // before use, not a bare this, because the answer can come after the panel is gone.
  IAP_Manager::BuyConsumable(
      product, [self = engine::Ref<Board_Reborn_IAP>(this), product](const engine::PurchaseResult* bought) {
        if (self) self->OnPurchased(product, bought != nullptr);
      });
}

void Board_Reborn_IAP::OnPurchased(int idProduct, bool successed) {
  // Hidden before the result is looked at, so that a failed purchase also gives the panel back to
  // the player.
  if (loadingObject) loadingObject->SetActive(false);
  if (!successed || indexPurchase < 0 || indexPurchase >= kCells) return;
  const auto c = static_cast<std::size_t>(indexPurchase);
  // Read before SettleFirstPurchase, which can end the bonus; the labels are redrawn only if it
  // was on until now.
  const bool wasOn = G::IsFirstPurchase();
  const int gems = G::SettleFirstPurchase(allValues[c]);
  if (wasOn) CheckFirstPurchaseBonus();
  GameDatas::SetGems(GameDatas::Gems() + gems);
  ShowGems();
  Shop_Cell* cell = c < allShopcells.size() ? allShopcells[c].get() : nullptr;
  if (cell && cell->textValues)
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, cell->textValues->transform(), pointGem.get(), -1, -1);
  Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate);

  // Every purchase here, plain packs too, counts toward the special offer that runs.
  const bool usedUp = G::CountOfferPurchase();
  // The remaining count is held at 0 so that the label never shows a negative number.
  if (textCountOfferQuantity)
    textCountOfferQuantity->SetText(G::RemainingPurchasesText(std::max(G::RemainingOfferPurchases(), 0)));

  Announce(TypeResource::Energy);
  const int level = Board_Vip::ReachVip(IAP_Manager::GetVipPoint(idProduct));
  // -1 means that no new VIP level was reached, so there is no notice to wait for and the panel
  // closes now.
  if (level == -1) {
    OnPressedButtonContinueFree();
    return;
  }
  Announce(TypeResource::Energy);
  // usedUp is copied into the callback because the notice is dismissed later. The energy
  // announcement does not need the panel; only closing it does.
  ShowReachVipNotice(level, [self = engine::Ref<Board_Reborn_IAP>(this), usedUp] {
    if (GameDatas::IsProVersion()) Announce(TypeResource::Energy);
    if (usedUp && self) self->OnPressedButtonContinueFree();
  });
}
