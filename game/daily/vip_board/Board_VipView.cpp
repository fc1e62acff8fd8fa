/*
 * Drives the VIP board around two levels: the player's own, read from GameDatas, and the page
 * shown, vipIndexShow, where 0 to 5 stand for levels 1 to 6. Enabling the board runs SetPlayerVip,
 * which picks the page and calls SetDisplayVip; that fills the texts and reward cells and ends in
 * SetPrices, which decides the state of the reward buttons. Their handlers test the conditions
 * again and go through OnBuyVipRewards, which grants the pack, shows the reward cover, records the
 * purchase and refreshes the buttons. A routine keeps the free gift's countdown moving.
 */
#include "game/daily/vip_board/Board_VipView.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/Popup.h"

using Morvix::Utility::FormatText;

using DailyCells::Dim;
using DailyCells::SetText;
using DailyCells::Show;
using Morvix::Utility::UpperCase;

namespace {

using language::LanguageManager;

// Colour of the free button's caption while its gift cannot be claimed.
constexpr engine::Color kDeadText{86 / 255.f, 167 / 255.f, 204 / 255.f, 1};

std::string Text(const std::string& key) { return LanguageManager::GetText(key); }

// A level without a Roman numeral gives an empty text; SetPlayerVip therefore writes level 0 as a
// plain "0" itself.
std::string Roman(int level) { return MyLibrary::ToRoman(level).value_or(""); }

// Picks the child by its place under the parent. An index outside the range hides every child and
// plays nothing.
void ShowOnlyChild(const engine::Ref<engine::Transform>& parent, int index, bool action) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject().SetActive(i == index);
  if (index < 0 || index >= parent->childCount() || !action) return;
  if (auto* anim = parent->GetChild(index)->gameObject().GetComponent<engine::anim::Animator>())
    anim->SetTrigger("Action");
}

}  // namespace

// Made at the first grant and kept, so later grants of this board reuse the same RewardGrant.
RewardGrant& Board_VipView::Grant() {
  if (!grant_) grant_.emplace(*this, GrantBoard::Board_Vip);
  return *grant_;
}

void Board_VipView::OnEnable() {
  // Lets code that knows only Board_Vip refresh the gift and the prices. The Ref is tested on each
  // call, so a call after the board is gone or while it is hidden does nothing.
  Board_Vip::instance = [self = engine::Ref<Board_VipView>(*this)] {
    if (!self || !self->gameObject().activeInHierarchy()) return;
    self->SetRewardsFree(GameDatas::PlayerVipLevel());
    self->SetPrices();
  };
  SetText(textOneTime, FormatText("({0})", {Text("txt_buyonetime")}));
  SetPlayerVip();
  StartRoutine(Timer());
  for (int i = 0; i < 6; ++i)
    allPrices[static_cast<std::size_t>(i)] =
        IAP_Manager::GetConsumablePriceString(Board_Vip::allIdPacks[static_cast<std::size_t>(i)]);
  // SetPlayerVip has already run SetPrices, but before the store prices were fetched; this second
  // run puts the fresh strings on the purchase button.
  SetPrices();
}

void Board_VipView::OnDisable() { Board_Vip::instance = nullptr; }

void Board_VipView::SetPlayerVip() {
  const int level = GameDatas::PlayerVipLevel(), points = GameDatas::VipPoints();
  // The entry at the current level holds the points needed for the next one. The highest level has
  // no next entry, so the index stops at 5 and the progress text keeps showing the last threshold.
  const int target = Board_Vip::listVipPointNeeds[static_cast<std::size_t>(std::min(level, 5))];
  SetText(textProgress, FormatText("{0}/{1}", {std::to_string(points), std::to_string(target)}));
  float width = kBarWidth;
  if (level < Board_Vip::MaxVipLevel) {
    // The scale is the reached share of 5.76: 30 of 120 points give 30 * 5.76 / 120 = 1.44. At the
    // maximum level the full width set above stays.
    width = static_cast<float>(points) * kBarWidth / static_cast<float>(target);
    SetText(textTip,
            FormatText(Text("txt_needvippoint"), {std::to_string(target - points), std::to_string(level + 1)}));
  } else {
    SetText(textTip, Text("txt_vipmax"));
  }
  if (progressBar) progressBar->SetLocalScale({width, progressBar->localScale().y, progressBar->localScale().z});
  ShowOnlyChild(parentFigures, level, level > 0);
  SetText(textLevel, level == 0 ? "0" : Roman(level));
  // Opens on the player's own page: level 3 gives index 2. Levels 0 and 1 both open on index 0,
  // which SetPrices shows as locked for level 0.
  vipIndexShow = std::max(0, level - 1);
  SetDisplayVip(vipIndexShow, 1);
  Show(btnPrev, vipIndexShow > 0);
  Show(btnNext, vipIndexShow < 5);
}

void Board_VipView::OnPressedButtonVipNext() {
  if (vipIndexShow >= 5) return;
  ++vipIndexShow;
  Show(btnNext, vipIndexShow < 5);
  // No test is needed: after a step up the index is at least 1, so there is a page to go back to.
  Show(btnPrev, true);
  SetDisplayVip(vipIndexShow, 1);
}

void Board_VipView::OnPressedButtonVipPrev() {
  if (vipIndexShow <= 0) return;
  --vipIndexShow;
  Show(btnPrev, vipIndexShow > 0);
  Show(btnNext, true);
  SetDisplayVip(vipIndexShow, 1);
}

// vipIndexShow must already equal index when this is called: the preview, benefits and cells
// follow index, while the VIP-only line and SetPrices read vipIndexShow.
void Board_VipView::SetDisplayVip(int index, int) {
  const int level = index + 1;
  ShowOnlyChild(parentPreviews, index, true);
  SetText(textShownLevel, Roman(level));
  SetText(textVipOnly, FormatText(Text("txt_viponly"), {std::to_string(vipIndexShow + 1)}));
  const std::string revives = std::to_string(Player_Get_Datas::GetMaxRebornCount(level));
  for (int j = 0; j < kBenefitLines; ++j) {
    const std::string line = Text("txt_vip_unlock_" + std::to_string(level) + "_" + std::to_string(j));
    // Two lines take the revive count of the shown level: the third of level 1 and the second of
    // level 5. The others are shown as they come from the language table.
    const bool withRevives = (level == 1 && j == 2) || (level == 5 && j == 1);
    SetText(textInfos[static_cast<std::size_t>(j)], withRevives ? FormatText(line, {revives}) : line);
  }
  SetRewardsPack(level);
  SetRewardsFree(level);
  SetPrices();
}

// Both tables are indexed by level, not by page, so page 0 reads entry 1. A level outside the
// table, such as 0, leaves the row as it was.
void Board_VipView::FillCells(engine::Transform& cells, int level, bool free) {
  const auto& table = free ? Shop_Pack::allVipRewardsFree() : Shop_Pack::allVipRewards();
  if (level < 1 || level >= static_cast<int>(table.size())) return;
  const Shop_Pack& pack = table[static_cast<std::size_t>(level)];
  int used = 0;
  if (free) {
    // The item loan is not part of the pack, so it takes the first cell and the pack's rewards
    // start at the second. Its minutes are listed from level 1, hence level - 1.
    if (Box_Rewards* loan = DailyCells::CellAt(cells, used++)) {
      loan->SetInfo(DataShopPack::GetBoxSpriteGeneral(Shop_Pack::Item0), DataShopPack::ItemRandom(), 0, false, 0.7f,
                    "");
      if (loan->textNumber)
        loan->textNumber->SetText(
            std::to_string(static_cast<int>(Board_Vip::TimeFreeItems[static_cast<std::size_t>(level - 1)])) + "'");
    }
  }
  for (const int index : Shop_Pack::GetListIndexRewards(pack)) {
    // A pack with more rewards than free cells shows only the first ones here; the grant works
    // from the pack, not from these cells.
    if (used >= cells.childCount()) break;
    if (Box_Rewards* cell = DailyCells::CellAt(cells, used++))
      DailyCells::Show(*cell, index, Shop_Pack::GetValueByIndex(pack, index), DailyCells::Place::DayCell);
  }
  DailyCells::HideFrom(cells, used);
  const int hidden = cells.childCount() - used;
  const engine::Vector3 at = cells.localPosition();
  // Each hidden cell moves the row right by half a step. At scale 0.7 a step is 1.6 * 0.7 = 1.12,
  // so two hidden cells give x 1.12. The value is set, not added, so refilling the row does not
  // make it drift.
  cells.SetLocalPosition({kCellStep * cells.localScale().x * static_cast<float>(hidden) / 2, at.y, at.z});
}

void Board_VipView::SetRewardsPack(int level) {
  if (cellsPack) FillCells(*cellsPack, level, false);
}

void Board_VipView::SetRewardsFree(int level) {
  if (cellsFree) FillCells(*cellsFree, level, true);
}

// The left button has four cases, tested in this order: level locked, daily pack bought, one-time
// pack bought, one-time pack still for sale. The daily test has to precede the one-time test,
// because the daily pack is sold only after the one-time pack; the other way round, a bought daily
// pack would still show its price.
void Board_VipView::SetPrices() {
  const int shown = vipIndexShow + 1, current = GameDatas::PlayerVipLevel();
  const auto i = static_cast<std::size_t>(vipIndexShow);
  Show(lockCover, shown > current);
  if (shown > current) {
    Show(btnBuyGems, false);
    Show(btnPurchase, false);
    SetText(textLock, Text("txt_unlockatvip") + " " + std::to_string(shown));
  } else if (Board_Vip::IsDailyBought(vipIndexShow)) {
    Show(btnBuyGems, false);
    Show(btnPurchase, true);
    Dim(btnPurchaseRenderer, 1);
    SetText(textPurchase, Text("txt_purchased"));
  } else if (Board_Vip::IsBoughtVipRewards(vipIndexShow)) {
    Show(btnPurchase, true);
    Dim(btnPurchaseRenderer, 0);
    SetText(textPurchase, allPrices[i]);
    Show(btnBuyGems, false);
  } else {
    Show(btnPurchase, false);
    Show(btnBuyGems, true);
    // A price below 1 means the pack is free: the struck price is left empty and the caption says
    // so.
    const int price = Board_Vip::allCostSaleVipRewards[i];
    SetText(textFakePrice, price >= 1 ? std::to_string(Board_Vip::allCostFakeVipRewards[i]) + "<sprite=1>" : "");
    SetText(textPrice, price >= 1 ? std::to_string(price) + "<sprite=1>" : Text("txt_free"));
    // Only the picture darkens when gems are short; a press still reaches the handler, which then
    // opens the no-gems notice.
    Dim(btnBuyGemsRenderer, GameDatas::Gems() < price ? 0.86f : 0);
  }
  // The free gift belongs to exactly the current level. At level 4 the page of level 3 is
  // unlocked, yet its gift shows the VIP-only text.
  const bool live = shown == current && !Board_Vip::IsGetVipFree();
  Dim(btnFreeRenderer, live ? 0 : 1);
  if (live) {
    SetText(textFree, UpperCase(Text("txt_claim")));
  } else if (shown == current) {
    SetText(textFree, MyLibrary::GetStringTimeSpanNoChar(MyLibrary::GetDailyTimeSpanToReset()));
  } else {
    SetText(textFree, FormatText(Text("txt_viponly"), {std::to_string(shown)}));
  }
  if (textFree) textFree->SetColor(live ? engine::Color{1, 1, 1, 1} : kDeadText);
}

void Board_VipView::OnPressedButtonVipBuyRewards() {
  const int shown = vipIndexShow + 1;
  if (Board_Vip::IsBoughtVipRewards(vipIndexShow) || shown > GameDatas::PlayerVipLevel()) return;
  const int price = Board_Vip::allCostSaleVipRewards[static_cast<std::size_t>(vipIndexShow)];
  if (GameDatas::Gems() < price) return Popup_Notices::NoGems({});
  OnBuyVipRewards(vipIndexShow, false);
  if (price >= 1) {
    // The balance is read again after the grant, so gems contained in the pack are kept. The event
    // follows the write, so listeners read the reduced balance.
    GameDatas::SetGems(GameDatas::Gems() - price);
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  }
}

void Board_VipView::OnPressedButtonVipPurchaseRewards() {
  const int shown = vipIndexShow + 1;
  if (!Board_Vip::IsBoughtVipRewards(vipIndexShow) || shown > GameDatas::PlayerVipLevel() ||
      Board_Vip::IsDailyBought(vipIndexShow))
    return;
  // Kept apart from vipIndexShow, so turning the page before the store answers does not change
  // which pack is granted.
  currentIndex = vipIndexShow;
  IAP_Manager::BuyConsumable(Board_Vip::allIdPacks[static_cast<std::size_t>(currentIndex)],
                             [self = engine::Ref<Board_VipView>(*this)](const engine::PurchaseResult* result) {
                               if (!result || !self) return;
                               // Set before OnBuyVipRewards, whose closing SetPrices reads this
                               // flag to show the pack as purchased.
                               Board_Vip::SetDailyBought(self->currentIndex, true);
                               self->OnBuyVipRewards(self->currentIndex, false);
                             });
}

void Board_VipView::OnPressedButtonVipBuyRewardsFree() {
  // The button stays visible when its gift is not available, so the condition from SetPrices is
  // tested again here.
  if (vipIndexShow + 1 != GameDatas::PlayerVipLevel() || Board_Vip::IsGetVipFree()) return;
  OnBuyVipRewards(vipIndexShow, true);
}

void Board_VipView::OnBuyVipRewards(int indexVip, bool free) {
  const auto& table = free ? Shop_Pack::allVipRewardsFree() : Shop_Pack::allVipRewards();
  const Shop_Pack& pack = table[static_cast<std::size_t>(indexVip + 1)];
  if (listRewards) {
    int used = 0;
    if (free) {
      if (Box_Rewards* loan = DailyCells::CellAt(*listRewards, used++)) {
        loan->SetInfo(DataShopPack::GetBoxSpriteGeneral(Shop_Pack::Item0), DataShopPack::ItemRandom(), 0, false, 1, "");
        if (loan->textNumber)
          loan->textNumber->SetText(
              std::to_string(static_cast<int>(Board_Vip::TimeFreeItems[static_cast<std::size_t>(indexVip)])) + "'");
      }
    }
    // The range expression runs once: that one call grants the pack, and the loop draws the cells
    // it returned. They can depend on the random source, so the cover shows this result and not
    // the pack's table.
    for (const GrantedCell& granted : Grant().Grant(pack, CardForm::Spread, engine::Random::Global()))
      if (Box_Rewards* cell = DailyCells::CellAt(*listRewards, used++)) DailyCells::Show(*cell, granted);
    DailyCells::HideFromAndCentre(*listRewards, used);
    listRewards->gameObject().SetActive(true);
  }
  Show(coverRewards, true);
  isGetFree = free;
  if (free) {
    Board_Vip::SetIsGetVipFree(true);
    PlayerPreferences::SetInt("IS_VIP_FREE_ITEMS", 1);
  } else {
    Board_Vip::SetBoughtVipRewards(indexVip);
  }
  // Comes last because it reads the flags written just above.
  SetPrices();
}

void Board_VipView::Escape() {
  if (Popup* shown = Popup::ShownUnder(transform())) return shown->OnPressedButtonExit();
  OnPressedButtonBack();
}

void Board_VipView::OnPressedButtonExitRewardCover() {
  if (isGetFree) {
    // Cleared before the call, so only the exit that follows a free gift asks for an interstitial,
    // and a later exit after a paid pack does not.
    isGetFree = false;
    AdsCaller::CallHomeInterstitial(&DailyCells::OpenPremiumOffer);
  }
  Show(coverRewards, false);
  if (listRewards) listRewards->gameObject().SetActive(false);
}

void Board_VipView::OnPressedButtonVipTopUp() {
  // Must be set before the shop opens, since CloseBoard reads it when this board is replaced.
  toppingUp_ = true;
  Board_Shop::Open(*this, ShopTab::Gems, BoardID::BoardVip);
}

void Board_VipView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardVip);
}

void Board_VipView::CloseBoard() {
  const BoardID previous = BoardManager::GetPreviousBoard();
  // backBoard is forgotten only when this is a real close, it names the home board, and the
  // previous board is home or none. In other cases it stays for whoever reads it next. The flag is
  // reset below so that it covers a single close.
  if (!toppingUp_ && Board_Vip::backBoard() == BoardID::BoardHome &&
      (previous == BoardID::BoardHome || previous == BoardID::None))
    Board_Vip::backBoard() = BoardID::None;
  toppingUp_ = false;
  gameObject().SetActive(false);
}

engine::Routine Board_VipView::Timer() {
  while (true) {
    co_await engine::WaitForSeconds{1};
    // Writes only in the one case where SetPrices puts the countdown on the button: own level
    // shown, gift already taken. On other pages it would overwrite their caption.
    if (Board_Vip::IsGetVipFree() && vipIndexShow + 1 == GameDatas::PlayerVipLevel())
      SetText(textFree, MyLibrary::GetStringTimeSpanNoChar(MyLibrary::GetDailyTimeSpanToReset()));
  }
}
