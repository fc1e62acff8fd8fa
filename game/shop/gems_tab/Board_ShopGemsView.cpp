/*
 * Runs the gem tab: fills the cells, shows the bonus header and the limited offers, sells packs
 * and hands out the free gems. Opening the tab draws everything once and starts two loops, one for
 * the bonus and offer countdowns and one for the free cell's cooldown. A click stores the cell in
 * cellID, then goes to the store, a rewarded video or straight to the grant; all three end in
 * OnPurchased, which pays out and redraws. The rules, timers and counters live in Board_ShopGems,
 * and this class keeps little state beyond cellID.
 */
#include "game/shop/gems_tab/Board_ShopGemsView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/cells/GemBonusLabels.h"
#include "game/shop/cells/OfferSupport.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

using language::LanguageManager;
using G = Board_ShopGems;

namespace {

constexpr int kShopPurchaseQuest = 4;
// Purchases from this cell index up use the stock of a limited offer; lower cells have no stock.
constexpr int kFirstOfferCell = 8;
constexpr float kCountdownStep = 0.2f;
constexpr float kFreeCellStep = 1;
constexpr const char* kGrouped = "###,###,###";

// Screens showing a balance learn of a change through this event, so it follows the change to the
// wallet and never precedes it.
void Announce(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

// The lambda takes unsigned char because toupper is undefined for negative values, which bytes of
// accented or non-Latin text can be when char is signed.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string QuantityText(int left) { return G::RemainingPurchasesText(left); }

}  // namespace

void Board_ShopGemsView::Awake() {
  if (textComboCoins) textComboCoins->SetText("<sprite=0>" + NumberText::Format(G::allValuesCoins[0], kGrouped));
}

// The offers are settled before the countdown loop starts, as that loop skips the offer part while
// its parent is hidden.
void Board_ShopGemsView::OnEnable() {
  scroll.SetContent();
  CheckOfferPacks();
  CheckFirstPurchaseBonus();
  StartRoutine(Countdowns());
  // While this is set the free-gems hint outside the tab stays off; OnDisable clears it again.
  G::isActived() = true;
  SetShopInfo();
  StartRoutine(FreeCell());
  UpdateVideoButton();
  CheckFocusVideo();
}

void Board_ShopGemsView::OnDisable() {
  G::IsVisitShopGems() = true;
  G::isActived() = false;
}

void Board_ShopGemsView::SetShopInfo() {
  const std::string bonus = GemBonusLabels::BonusText();
  for (std::size_t c = 0; c < allShopcells.size(); ++c) {
    Shop_Cell* cell = allShopcells[c].get();
    if (!cell) continue;
    const int index = static_cast<int>(c);
    // "Opps!" stands in for the price until the store has answered. A cell without a picture in
    // the list gets an empty sprite instead of reading past the end.
    cell->SetInfomations(index, c < listSprites.size() ? listSprites[c] : engine::Sprite{},
                         "<sprite=1>" + NumberText::Format(G::allValues[c], kGrouped), "Opps!",
                         index == G::kFreeCell ? "" : bonus, [this](Shop_Cell& clicked) { OnClickBuy(clicked); });
    // The free cell has no product, so it must not be looked up in the store's points.
    cell->SetVipPoint(index == G::kFreeCell ? 0 : IAP_Manager::GetVipPoint(G::ProductOf(index)));
  }
  StartRoutine(WaitForPrices());
}

// Store prices exist only after the store has started up, so they are filled in later than the
// rest of the cell.
engine::Routine Board_ShopGemsView::WaitForPrices() {
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  for (std::size_t c = 0; c < allShopcells.size(); ++c)
    if (allShopcells[c] && static_cast<int>(c) != G::kFreeCell)
      allShopcells[c]->SetInfomations(IAP_Manager::GetConsumablePriceString(G::ProductOf(static_cast<int>(c))));
  // The loop leaves out the free cell, whose placeholder price is replaced here.
  UpdateVideoButton();
}

void Board_ShopGemsView::CheckFirstPurchaseBonus() {
  const float m = G::FirstPurchaseAmount();
  const bool on = G::IsFirstPurchase();
  // Rounding keeps a multiplier that is not exact in binary from losing a percent; 1.5 shows as
  // x150%.
  if (textFirstPurchase)
    textFirstPurchase->SetText("<size=8><color=yellow>x" + std::to_string(std::lround(m * 100)) +
                               "<size=6>%</size></color></size> " + Upper(LanguageManager::GetText("txt_gems")));
  Show(headerFirstPurchase, on);
  // Works on a copy, since the table of gem amounts is shared and also decides what a purchase
  // pays.
  std::array<int, G::allValues.size()> gems = G::allValues;
  gems[G::kFreeCell] = 0;  // the free cell shows no bonus
  GemBonusLabels::Show(allShopcells, gems, tagHotSales, 2);
}

void Board_ShopGemsView::ShowOffer(bool first) {
  Show(parentOfferPacks, true);
  Show(parentFirstOffer, first);
  Show(parentSaleOffer, !first);
  if (parentNormalPacks) parentNormalPacks->SetLocalPosition(posOld);
}

void Board_ShopGemsView::HideOffer() {
  Show(parentOfferPacks, false);
  Show(parentFirstOffer, false);
  Show(parentSaleOffer, false);
  if (parentNormalPacks) parentNormalPacks->SetLocalPosition(posCollapsed);
}

// The first offer goes before the sale offer. StartFirstOfferPacks both starts it when due and
// tells whether it runs, so a false answer hands the space to the sale offer.
void Board_ShopGemsView::CheckOfferPacks() {
  if (!G::StartFirstOfferPacks()) {
    HideOffer();
    CheckOfferPacks2();
    return;
  }
  ShowOffer(true);
  if (textCountOfferQuantity)
    textCountOfferQuantity->SetText(QuantityText(G::maxStockOffer - G::CountPurchaseOfferPacks()));
}

// The sale offer needs both its running period and the flag of the day. The remaining quantity is
// the stock less the purchases so far: a stock of 3 with 1 bought leaves 2.
void Board_ShopGemsView::CheckOfferPacks2() {
  if (G::IsCheckSaleOfferPacks() && G::IsHasSalePacks()) ShowOffer(false);
  else HideOffer();
  if (textCountOfferQuantity)
    textCountOfferQuantity->SetText(QuantityText(G::maxStockSale - G::CountPurchaseOfferPacks2()));
}

// Refreshes five times a second, so the shown second never lags far behind the clock.
engine::Routine Board_ShopGemsView::Countdowns() {
  while (true) {
    // This call also switches the bonus when its time is up, so the loop notices the end while the
    // tab is open.
    if (G::IsFirstPurchase()) {
      if (textTimeFirstPurchase) textTimeFirstPurchase->SetText(G::FirstPurchaseCountdown());
    } else {
      if (textTimeFirstPurchase) textTimeFirstPurchase->SetText("");
      // A header still showing means the bonus has just ended. CheckFirstPurchaseBonus hides it,
      // so this block runs once per ending and not at each step.
      if (headerFirstPurchase && headerFirstPurchase->activeSelf()) {
        CheckFirstPurchaseBonus();
        Board_Shop::UpdateBoundAndMask(ShopTab::Gems);
        scroll.SetContent();  // the list area grew: the list starts again at its top
      }
    }
    if (parentOfferPacks && parentOfferPacks->activeSelf()) {
      if (G::IsHasFirstOfferPacks() && G::IsHasSalePacks()) {
        SetShopInfo();
        CheckOfferPacks();
        // Clearing the flag makes the condition above false, which stops the full redraw from
        // repeating at every step.
        G::SetIsHasSalePacks(false);
      }
      if (G::IsHasFirstOfferPacks() || G::IsCheckSaleOfferPacks()) {
        if (textTimePurchaseLimit) textTimePurchaseLimit->SetText(G::OfferCountdown());
      } else {
        if (textTimePurchaseLimit) textTimePurchaseLimit->SetText("");
        // With neither offer running this hides the offer block, so the next step skips this whole
        // part.
        CheckOfferPacks2();
      }
    }
    co_await engine::WaitForSeconds{kCountdownStep};
  }
}

// ---- the free cell ----

bool Board_ShopGemsView::IsTimeAdsReady() {
  // The elapsed time is also kept in totalSecs, from which UpdateVideoButton works out the
  // remaining time. Exactly -1 counts as ready. With a cooldown of 18000 seconds, 17999 still
  // waits and 18000 is ready.
  const double elapsed = G::totalSecs() = MyLibrary::GetTotalSecondsTravelTime(G::keySysTime);
  if (elapsed == -1 || elapsed >= G::timeAds()) return true;
  // A lower value means the stored time lies in the future. Without a new stamp the player would
  // wait out the set-back time on top of the cooldown.
  if (elapsed < -1) MyLibrary::UpdateSystemTimeSaved(G::keySysTime);
  return false;
}

void Board_ShopGemsView::ShowFreeStock() {
  Show(parentFreeGems, G::FreeGemStocks() < G::MaxStockFreeGems);
  Show(parentFreeLimited, G::FreeGemStocks() >= G::MaxStockFreeGems);
}

engine::Routine Board_ShopGemsView::FreeCell() {
  // Draws once before the first wait, so the cell does not show old contents for a second.
  ShowFreeStock();
  UpdateVideoButton();
  while (true) {
    co_await engine::WaitForSeconds{kFreeCellStep};
    CheckFocusVideo();
    UpdateVideoButton();
  }
}

void Board_ShopGemsView::UpdateVideoButton() {
  // With no claims left the text stays as it is, and the limited mark from ShowFreeStock tells the
  // state.
  if (G::FreeGemStocks() >= G::MaxStockFreeGems) return;
  Shop_Cell* cell =
      static_cast<std::size_t>(G::kFreeCell) < allShopcells.size() ? allShopcells[G::kFreeCell].get() : nullptr;
  const std::string stock = LanguageManager::GetText("txt_daily_stocks") + ": <color=green>" +
                            std::to_string(G::MaxStockFreeGems - G::FreeGemStocks()) + "/" +
                            std::to_string(G::MaxStockFreeGems) + "</color>";
  // Must come before the remaining time is computed, because it refreshes totalSecs.
  const bool ready = IsTimeAdsReady();
  const std::string left = MyLibrary::SecondsToStringHHMMSS(std::max(G::timeAds() - G::totalSecs(), 0.0));
  std::string price, under = stock;
  if (ready) {
    price = Upper(LanguageManager::GetText("txt_free"));
  } else if (GameDatas::IsProVersion()) {
    // A pro member is not offered a video, so the button itself shows the waiting time. Other
    // players see the video offer on the button and the waiting time under the stock.
    price = Upper(LanguageManager::GetText("txt_free_after")) + ":\n<color=yellow>" + left + "</color>";
  } else {
    price = "<size=6><sprite=4></size> " + Upper(LanguageManager::GetText("txt_get_now"));
    under += "\n" + LanguageManager::GetText("txt_free_after") + ": <color=yellow>" + left + "</color>";
  }
  if (textTimeAds) textTimeAds->SetText(under);
  if (cell) cell->SetInfomations(price);
}

void Board_ShopGemsView::CheckFocusVideo() {
  Shop_Cell* cell =
      static_cast<std::size_t>(G::kFreeCell) < allShopcells.size() ? allShopcells[G::kFreeCell].get() : nullptr;
  // Ready means a click can pay out now: claims are left, and either the cooldown is over or a
  // non-member has a video loaded.
  const bool ready = G::FreeGemStocks() < G::MaxStockFreeGems &&
                     (IsTimeAdsReady() || (!GameDatas::IsProVersion() && AdsCaller::IsRewardedVideoReady()));
  if (cell) cell->SetFocus(ready);
  Show(skipVideo, ready && GameDatas::IsProVersion());
  if (boxFreeGems) boxFreeGems->SetSprite(spriteBoxFreeGems[ready ? 0 : 1]);
  Show(statusFreeGemsAdd, ready);
  Show(statusFreeGemsNor, !ready);
}

void Board_ShopGemsView::ClaimFree() {
  // Set before any grant, since OnPurchased takes the cell from here.
  cellID = G::kFreeCell;
  if (G::FreeGemStocks() >= G::MaxStockFreeGems) return;
  // Checked before the network, so a claim whose cooldown is over also works offline. A pro member
  // still in the cooldown gets no video and has to wait.
  if (IsTimeAdsReady()) {
    OnPurchased(true);
  } else if (IAP_Manager::NetworkNotReachable()) {
    OfferSupport::Notice("txt_nointernet");
  } else if (AdsCaller::IsRewardedVideoReady() && !GameDatas::IsProVersion()) {
    // The video may end after the board is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    AdsCaller::ShowRewardedVideo(AdPos::FreeGems, nullptr,
                                 [self = engine::Ref<Board_ShopGemsView>(this)](bool watched) {
                                   if (self) self->OnPurchased(watched);
                                 });
  } else if (!GameDatas::IsProVersion()) {
    OfferSupport::Notice("txt_videonotready");
  }
}

// ---- purchases ----

void Board_ShopGemsView::OnClickBuy(Shop_Cell& cell) {
  if (cell.id == G::kFreeCell) {
    ClaimFree();
    return;
  }
  cellID = cell.id;
  // While this is visible the back button does nothing, which keeps the tab open until the store
  // answers. The callback hides it on success and failure alike.
  Show(loadingObject, true);
  IAP_Manager::BuyConsumable(G::ProductOf(cell.id),
                             [self = engine::Ref<Board_ShopGemsView>(this)](const engine::PurchaseResult* bought) {
                               if (!self) return;
                               Show(self->loadingObject, false);
                               self->OnPurchased(bought != nullptr);
                             });
}

void Board_ShopGemsView::OnPurchased(bool successed) {
  // A failed purchase or an index outside the table pays nothing and leaves the counters alone.
  if (!successed || cellID < 0 || cellID >= static_cast<int>(G::allValues.size())) return;
  const auto c = static_cast<std::size_t>(cellID);
  Shop_Cell* cell = c < allShopcells.size() ? allShopcells[c].get() : nullptr;
  const int points = cellID == G::kFreeCell ? 0 : IAP_Manager::GetVipPoint(G::ProductOf(cellID));
  int gems = G::allValues[c];
  if (cellID != G::kFreeCell) {
    // Read before the settlement, because settling switches the bonus off. Only a bonus that was
    // on changes the list area; at multiplier 2 a pack of 500 then pays 1000.
    const bool wasOn = G::IsFirstPurchase();
    gems = G::SettleFirstPurchase(gems);
    if (wasOn) Board_Shop::UpdateBoundAndMask(ShopTab::Gems);
  }
  if (points >= 1) {
    if (cell) cell->CollectVip(points);
    Announce(TypeResource::Energy);
    // Returns the VIP level reached, or -1 for none; the notice ignores -1.
    const int level = Board_Vip::ReachVip(points);
    if (level != -1) Announce(TypeResource::Energy);
    ShowReachVipNotice(level, &RefreshMembersEnergy);
  }
  GameDatas::SetGems(GameDatas::Gems() + gems);
  Announce(TypeResource::Gems);
  if (cell) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, cell->transform(), nullptr, -1, -1);
  if (cellID == G::kFreeCell) {
    // The claim is counted before ShowFreeStock compares it with the limit, and the time is
    // stamped before the button is redrawn, so both show the state after this claim.
    G::SetFreeGemStocks(G::FreeGemStocks() + 1);
    ShowFreeStock();
    MyLibrary::UpdateSystemTimeSaved(G::keySysTime);
    UpdateVideoButton();
    LogEvents::LogEventUseFutures(TestFeature::AdsFreeGems);
  } else if (cellID == 0) {
    // Cell 0 is the combo, which pays coins on top of its gems.
    GameDatas::SetCoins(GameDatas::Coins() + G::allValuesCoins[0]);
    Announce(TypeResource::Coins);
    if (cell) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, cell->transform(), nullptr, -1, -1);
  } else if (cellID >= kFirstOfferCell) {
    // Both offers share this range of cells, so the running first offer decides whose stock is
    // used. The check afterwards updates the quantity and may switch offers.
    if (G::IsHasFirstOfferPacks()) {
      G::SetCountPurchaseOfferPacks(G::CountPurchaseOfferPacks() + 1);
      CheckOfferPacks();
    } else {
      G::SetCountPurchaseOfferPacks2(G::CountPurchaseOfferPacks2() + 1);
      CheckOfferPacks2();
    }
  }
  LogEvents::LogEventBuyInShopGems(cellID);
  CheckFocusVideo();
  CheckFirstPurchaseBonus();
  // Reached by free claims too, so they advance this quest as a purchase does.
  ProgressHooks::Current().OnUpdateQuestValue(kShopPurchaseQuest, 1);
}

// ---- board operations ----

void Board_ShopGemsView::OpenBoard() { gameObject().SetActive(true); }
void Board_ShopGemsView::CloseBoard() { gameObject().SetActive(false); }
void Board_ShopGemsView::Escape() { OnPressedButtonBack(); }

void Board_ShopGemsView::OnPressedButtonBack() {
  if (loadingObject && loadingObject->activeSelf()) return;
  CloseBoard();
}
