/*
 * Shows the three coin packs and turns a completed purchase into coins, VIP points and refresh
 * events. Activation writes the amounts and starts a routine that fills in the prices once the
 * store is ready. A press raises the loading cover and starts the purchase; OnPurchased takes the
 * cover down again and grants. Products, values and labels are matched by pack position, so their
 * orders must agree.
 */
#include "game/shop/buymore/Popup_BuyMoreCoins.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

// A label that is absent or unset is skipped, so a template may carry fewer of them.
void Write(const std::vector<engine::Ref<engine::TextLabel>>& labels, std::size_t at, const std::string& text) {
  if (at < labels.size() && labels[at]) labels[at]->SetText(text);
}

void Announce(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

}  // namespace

int Popup_BuyMoreCoins::CoinsOf(int idProduct, int techLabLevel) {
  const auto found = std::find(allProducts.rbegin(), allProducts.rend(), idProduct);
  if (found == allProducts.rend()) return 0;
  // Turns the reverse position into a forward index: product 32 is found first, at distance 3 from
  // rend, and 3 - 1 gives pack 2.
  const auto pack = static_cast<std::size_t>(allProducts.rend() - found - 1);
  const int coins = allValues[pack];
  return pack == 2 && techLabLevel >= Board_ShopCoins::lvBigSale ? coins * 2 : coins;
}

// The presentation is settled here for as long as the popup stays active, whereas the grant reads
// the tech lab level again at the purchase.
void Popup_BuyMoreCoins::OnEnable() {
  GameAnalyser::LogEventShowPackMoreCoins(0);
  const bool big = Tech_Datas::GetTechLabLevel() >= Board_ShopCoins::lvBigSale;
  if (packMedium) packMedium->SetActive(!big);
  if (packBig) packBig->SetActive(big);
  for (std::size_t k = 0; k < allValues.size(); ++k)
    Write(allTextValues, k, "<sprite=0>" + NumberText::Format(allValues[k], "###,###,###,##0"));
  StartRoutine(SetPrices());
}

engine::Routine Popup_BuyMoreCoins::SetPrices() {
  for (std::size_t k = 0; k < allProducts.size(); ++k) {
    // This placeholder stays if the store never becomes ready or has no price for the product.
    Write(allTextPrices, k, "Opps!");
    Write(allTextVipPoint, k, Shop_Cell::VipPointText(IAP_Manager::GetVipPoint(allProducts[k])));
  }
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  for (std::size_t k = 0; k < allProducts.size(); ++k) {
    const std::string price = IAP_Manager::GetConsumablePriceString(allProducts[k]);
    if (!price.empty()) Write(allTextPrices, k, price);
  }
}

void Popup_BuyMoreCoins::OnPressedButtonBuy(int pack) {
  if (pack < 0 || pack >= static_cast<int>(allProducts.size())) return;
  if (loadingObject) loadingObject->SetActive(true);
  const int product = allProducts[static_cast<std::size_t>(pack)];
  // The answer may come after the popup is gone, so the callback holds a Ref and tests it first. A
  // null result means the purchase did not go through.
  IAP_Manager::BuyConsumable(
      product, [self = engine::Ref<Popup_BuyMoreCoins>(this), product](const engine::PurchaseResult* bought) {
        if (self) self->OnPurchased(product, bought != nullptr);
      });
}

void Popup_BuyMoreCoins::OnPurchased(int idProduct, bool successed) {
  if (loadingObject) loadingObject->SetActive(false);
  if (!successed) return;
  const int coins = CoinsOf(idProduct, Tech_Datas::GetTechLabLevel());
  // Returning here also keeps an unknown product from earning VIP points.
  if (coins == 0) {
    Morvix::Utility::Debug::LogError("Buy-more-coins: product " + std::to_string(idProduct) +
                                     " is none of its packs; nothing granted");
    return;
  }
  GameDatas::SetCoins(GameDatas::Coins() + coins);
  const auto pack =
      static_cast<std::size_t>(std::find(allProducts.begin(), allProducts.end(), idProduct) - allProducts.begin());
  if (pack < allTextValues.size() && allTextValues[pack])
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, allTextValues[pack]->transform(), nullptr, -1, -1);
  Announce(TypeResource::Coins);
  Announce(TypeResource::Energy);
  const int level = Board_Vip::ReachVip(IAP_Manager::GetVipPoint(idProduct));
  // A level of -1 means the points reached no new one. Otherwise energy is announced again, as the
  // first post went out before the level changed.
  if (level != -1) Announce(TypeResource::Energy);
  ShowReachVipNotice(level, &RefreshMembersEnergy);
}
