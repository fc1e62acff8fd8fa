/*
 * Lays out the coin tab and carries out its purchases. Refresh writes each cell's position as its
 * id, and the click handlers use that id to find the pack again. A gem pack is paid and granted at
 * once in OnClickBuy, while a real-money pack goes from OnClickBuyIAP through the store's callback
 * to OnPurchased and GrantIAPPack, with cellID remembering the pack in between. Two routines
 * started by Refresh keep the cells current: one fills in store prices, the other lays the tab out
 * again when the coin slot ends.
 */
#include "game/shop/coins_tab/Board_ShopCoinsView.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

bool CoinSlotRuns() { return Popup_WatchVideos::IsIndexActived(Board_ShopCoins::kCoinSlot); }

constexpr int kShopPurchaseQuest = 4;
constexpr float kSlotWatchSeconds = 0.5f;
constexpr const char* kGrouped = "###,###,###";

std::string Coins(int value) { return "<sprite=0>" + NumberText::Format(value, kGrouped); }

void Announce(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

}  // namespace

void Board_ShopCoinsView::OnEnable() { Refresh(); }

void Board_ShopCoinsView::Refresh() {
  scroll.SetContent();
  const bool bigSale = Tech_Datas::GetTechLabLevel() >= Board_ShopCoins::lvBigSale;
  if (bigSale && textBonusCoins)
    textBonusCoins->SetText("+" + Board_ShopCoins::GetShortNumber(Board_ShopCoins::allIAPValues[2]));
  if (bigSaleCoins) bigSaleCoins->SetActive(bigSale);
  const bool slot = CoinSlotRuns();
  // The cost and value tables are read at the cell's position, so there may be no more cells than
  // table entries; a short sprite list is allowed for and gives an empty sprite.
  for (std::size_t c = 0; c < allShopcells.size(); ++c) {
    if (!allShopcells[c]) continue;
    const int value = Board_ShopCoins::allValues[c];
    std::string amount = Coins(value);
    // Shows the extra half on its own line: a value of 2250 adds +1,125, which matches the 3375
    // that OnClickBuy grants.
    if (slot) amount += "\n<color=green>+" + NumberText::Format(static_cast<int>(value * 0.5), kGrouped) + "</color>";
    const std::string price = "<sprite=1>" + NumberText::Format(Board_ShopCoins::allCosts[c], kGrouped);
    allShopcells[c]->SetInfomations(static_cast<int>(c), c < listSprites.size() ? listSprites[c] : engine::Sprite{},
                                    amount, price, [this](Shop_Cell& cell) { OnClickBuy(cell); });
  }
  for (std::size_t k = 0; k < allShopIAPCells.size(); ++k) {
    if (!allShopIAPCells[k]) continue;
    // The cell's id is the pack's position k, while the store knows it as startIndexIAP + k; the
    // two must not be mixed up.
    allShopIAPCells[k]->SetInfomations(static_cast<int>(k), k < listSprites.size() ? listSprites[k] : engine::Sprite{},
                                       Coins(Board_ShopCoins::allIAPValues[k]), "Opps!", "",
                                       [this](Shop_Cell& cell) { OnClickBuyIAP(cell); });
    allShopIAPCells[k]->SetVipPoint(IAP_Manager::GetVipPoint(Board_ShopCoins::startIndexIAP + static_cast<int>(k)));
  }
  // Every layout has just put the placeholder back in the price, so the wait is started again even
  // when the store has long been ready.
  StartRoutine(WaitForPrices());
  videoActived = slot;
  if (slot) StartRoutine(WatchCoinSlot());
}

engine::Routine Board_ShopCoinsView::WaitForPrices() {
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  OnInitialized();
}

void Board_ShopCoinsView::OnInitialized() {
  for (std::size_t k = 0; k < allShopIAPCells.size(); ++k) {
    if (!allShopIAPCells[k]) continue;
    const int product = Board_ShopCoins::startIndexIAP + static_cast<int>(k);
    allShopIAPCells[k]->SetInfomations(IAP_Manager::GetConsumablePriceString(product));
    allShopIAPCells[k]->SetVipPoint(IAP_Manager::GetVipPoint(product));
  }
}

engine::Routine Board_ShopCoinsView::WatchCoinSlot() {
  while (CoinSlotRuns()) co_await engine::WaitForSeconds{kSlotWatchSeconds};
  // The slot has ended by now, so this layout drops the extra half from the cells and starts no
  // new watch.
  Refresh();
}

void Board_ShopCoinsView::OnClickBuy(Shop_Cell& cell) {
  const auto c = static_cast<std::size_t>(cell.id);
  const int cost = Board_ShopCoins::allCosts[c];
  // The slot is asked at the press, not taken from videoActived, so the grant follows its present
  // state.
  const int coins = static_cast<int>(Board_ShopCoins::allValues[c] * (CoinSlotRuns() ? 1.5 : 1.0));
  if (GameDatas::Gems() < cost) {
    Popup_Notices::NoGems({});
    return;
  }
  // Both totals change before either is announced, so a listener reading coins and gems finds the
  // finished purchase.
  GameDatas::SetGems(GameDatas::Gems() - cost);
  GameDatas::SetCoins(GameDatas::Coins() + coins);
  Announce(TypeResource::Coins);
  Announce(TypeResource::Gems);
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, cell.transform(), nullptr, -1, -1);
  LogEvents::LogEventBuyInShopCoins(cell.id);
  ProgressHooks::Current().OnUpdateQuestValue(kShopPurchaseQuest, 1);
}

void Board_ShopCoinsView::OnClickBuyIAP(Shop_Cell& cell) {
  // The callback reports only success or failure, so the pack has to be remembered here for
  // OnPurchased.
  cellID = cell.id;
  IAP_Manager::BuyConsumable(Board_ShopCoins::startIndexIAP + cell.id,
                             [self = engine::Ref<Board_ShopCoinsView>(this)](const engine::PurchaseResult* bought) {
                               // The Ref is tested when the store answers, so OnPurchased runs
                               // only if it still holds the board.
                               if (self) self->OnPurchased(bought != nullptr);
                             });
}

void Board_ShopCoinsView::OnPurchased(bool success) {
  // The range check also turns away the -1 that cellID holds before the first purchase.
  if (!success || cellID < 0 || cellID >= static_cast<int>(Board_ShopCoins::allIAPValues.size())) return;
  const auto k = static_cast<std::size_t>(cellID);
  GrantIAPPack(cellID, k < allShopIAPCells.size() ? allShopIAPCells[k].get() : nullptr);
}

// Static and free of board state: without a cell the points and coins are still granted, only the
// effects on the cell are left out.
void Board_ShopCoinsView::GrantIAPPack(int k, Shop_Cell* cell) {
  const int points = IAP_Manager::GetVipPoint(Board_ShopCoins::startIndexIAP + k);
  if (points >= 1) {
    if (cell) cell->CollectVip(points);
    const int level = Board_Vip::ReachVip(points);
    // Energy is announced only for a new level; the notice call gets the level either way, -1
    // included.
    if (level != -1) Announce(TypeResource::Energy);
    ShowReachVipNotice(level, &RefreshMembersEnergy);
  }
  // The tech lab level is read at the grant, so it decides the coins even if it changed since the
  // tab was laid out.
  GameDatas::SetCoins(GameDatas::Coins() + Board_ShopCoins::IAPCoins(k, Tech_Datas::GetTechLabLevel()));
  Announce(TypeResource::Coins);
  if (cell) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, cell->transform(), nullptr, -1, -1);
  ProgressHooks::Current().OnUpdateQuestValue(kShopPurchaseQuest, 1);
}

void Board_ShopCoinsView::OpenBoard() { gameObject().SetActive(true); }
void Board_ShopCoinsView::CloseBoard() { gameObject().SetActive(false); }

void Board_ShopCoinsView::Escape() {
  Popup_Notices* notice = Popup_Notices::Shared();
  // One press closes one layer: an open notice goes first, and the tab stays until the next press.
  if (notice && notice->gameObject().activeSelf()) {
    notice->OnPressedButtonExit();
    return;
  }
  CloseBoard();
}
