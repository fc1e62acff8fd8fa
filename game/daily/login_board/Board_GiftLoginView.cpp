/*
 * Draws the login-gift calendar and hands out its days. Board_GiftLogin holds the state: the login
 * count, a free and a bought collect flag per day, and whether the double gifts are bought.
 * SetRewards turns it into cells. OnCollect enforces the order of days, and Collect grants a row
 * and fills the reward cover. Closing the cover settles what is pending: first the VIP notice,
 * then the ship trial. dayLogin is a copy of the login count, so code that changes the count must
 * refresh it.
 */
#include "game/daily/login_board/Board_GiftLoginView.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/physics/BoxCollider2D.h"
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
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using Morvix::Utility::FormatText;

using DailyCells::Dim;
using DailyCells::SetText;
using DailyCells::Show;

namespace {

using language::LanguageManager;
using BGL = Board_GiftLogin;

constexpr engine::Color kVipTitle{245 / 255.f, 178 / 255.f, 0, 1};
constexpr engine::Color kDayTitle{153 / 255.f, 230 / 255.f, 1, 1};
constexpr int kBoughtRow = 1;

std::string Text(const char* key) { return LanguageManager::GetText(key); }

bool Contains(const std::vector<int>& list, int index) {
  return std::find(list.begin(), list.end(), index) != list.end();
}

std::string Title(int i) {
  const int count = BGL::DayLogInCounts[static_cast<std::size_t>(i)];
  return FormatText("{0} {1} {2}", {Text("txt_dailylogin_gift"), std::to_string(count),
                                    Text(count == 1 ? "txt_loginforday" : "txt_loginfordays")});
}

std::string CountDays(int i, int dayLogin) {
  const int count = BGL::DayLogInCounts[static_cast<std::size_t>(i)];
  // The progress stops at the day's own count: for a count of 7, 3 logins read 3/7 and 9 read 7/7.
  return FormatText("{0} {1}/{2}", {Text("txt_day"), std::to_string(std::min(dayLogin, count)), std::to_string(count)});
}

std::string Colored(const std::string& text) { return FormatText("<color=white>{0}</color>", {text}); }

// Once the free row is taken the button collects the bought row: it says so, grey until the
// double gifts are bought.
std::string CollectAgain(bool bought) {
  return bought ? Text("txt_collect_x2") : FormatText("<color=#999999>{0}</color>", {Text("txt_collect_x2")});
}

}  // namespace

// Made on first use and then kept, because what Collect leaves pending must be settled by
// CloseCover on the same grant.
RewardGrant& Board_GiftLoginView::Grant() {
  if (!grant_) grant_.emplace(*this, GrantBoard::Board_GiftLogin);
  return *grant_;
}

void Board_GiftLoginView::OpenBoard() { gameObject().SetActive(true); }
void Board_GiftLoginView::CloseBoard() { gameObject().SetActive(false); }

void Board_GiftLoginView::Escape() {
  // An open popup takes the escape first; the board itself goes only when none is shown.
  if (Popup* shown = Popup::ShownUnder(transform())) return shown->OnPressedButtonExit();
  OnPressedButtonBack();
}

void Board_GiftLoginView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardLogIn);
}

void Board_GiftLoginView::OnEnable() {
  SetText(textPremiumLabel, "PREMIUM\n" + Text("txt_free"));
  SettleCover(Grant().PayLeftover());  // what a game killed with the cover open left pending
  if (BGL::IsCycleOver()) ResetGifts();
  // DayRewards depends on the membership, so the cells are redrawn when it changes. OnDisable
  // removes the listener, which keeps repeated showings from piling them up.
  EventDispatcherExtension::RegisterListener(*this, EventID::UpdatePremium, [this] { SetRewards(); });
  oldItemNumbers = PlayerPreferences::GetInt("ITEM_TIME_NUMBERS", 0);
  itemSaveCount = PlayerPreferences::GetInt("ITEM_SAVE_COUNT", 0);
  StartRoutine(UpdateTextTimers());
  SetRewards();
  OnTab(BGL::defaultTab());
  SetText(textCollectX2, FormatText("<size=7><sprite=4></size>\n{0} x2 <sprite=0>", {Text("txt_collect")}));
  SetText(textCollectX2Premium, FormatText("{0} x2 <sprite=0>", {Text("txt_collect")}));
  std::string tip = Text("txt_tip_giftreset");
  // The text carries a line break as two characters, a backslash and an n; each pair becomes one
  // real break.
  for (std::size_t at = tip.find("\\n"); at != std::string::npos; at = tip.find("\\n", at)) tip.replace(at, 2, "\n");
  SetText(textTip2, tip);
  CheckIAPButtons();
  if (popupBuySpeed) popupBuySpeed->onBuy = [this] { WriteRateLabels(); };
}

void Board_GiftLoginView::OnDisable() { EventDispatcherExtension::RemoveListener(*this, EventID::UpdatePremium); }

void Board_GiftLoginView::OnTab(int tab) {
  currentTab = tab;
  Show(bgObject1, tab == 0);
  Show(calendarList, tab == 0);
  Show(timeList, tab == 1);
  if (tab == 0) FitCalendar();
  if (tab != 1) return;
  SetGifts();
  // The speed offer opens by itself while the count is 0, 1 or 2, and each opening raises the
  // count.
  if (!BGL::IsForeverXSpeed() && BGL::ShowDailyCount() <= 2 && popupBuySpeed) {
    popupBuySpeed->gameObject().SetActive(true);
    BGL::SetShowDailyCount(BGL::ShowDailyCount() + 1);
  }
}

void Board_GiftLoginView::FitCalendar() {
  if (!parentTabLogIn || !calendarContent || !calendarScroll.boxBound || !calendarScroll.scrollView) return;
  calendarScroll.SetBounds();
  const int rows = (parentTabLogIn->childCount() + kDayColumns - 1) / kDayColumns;
  const float bound = calendarScroll.boxBound->size().y;
  const float height = std::max(2 * kDayMargin + kDayRowStep * static_cast<float>(rows), bound);
  // The upper edge of the visible box. The content is placed by its centre, so it goes half its
  // height below that edge: with a box of 6 at offset 0 and a height of 10, top is 3 and the
  // centre lies at -2.
  const float top = calendarScroll.boxBound->offset().y + bound / 2;
  calendarContent->SetSize({calendarContent->size().x, height});
  calendarContent->transform().SetLocalPosition({0, top - height / 2, 0});
  const engine::Vector3 at = parentTabLogIn->localPosition();
  parentTabLogIn->SetLocalPosition({at.x, top, at.z});
  // Finds the highest collected day, or day 0 when there is none; the integer division below turns
  // it into its row, to which the list scrolls.
  int last = 0;
  for (int day = 0; day < BGL::Days; ++day)
    if (BGL::IsCollectGift(day)) last = day;
  calendarScroll.scrollView->SetEnableScrollView(true);
  calendarScroll.scrollView->MoveToPosition({0, kDayRowStep * static_cast<float>(last / kDayColumns), 0});
}

// The day's pack plus its conditional extras. A premium day adds Premium for a non-member and
// never TryShip; another day from index 2 on adds TryShip if it gives VIP points and a ship is
// offered. DrawCell and Collect both use this list, so a cell shows what a collect would give at
// that moment.
std::vector<int> Board_GiftLoginView::DayRewards(int day) {
  const auto& packs = Shop_Pack::allLogInRewards();
  std::vector<int> list = Shop_Pack::GetListIndexRewards(packs[static_cast<std::size_t>(day)]);
  if (std::find(premiumDays.begin(), premiumDays.end(), day) != premiumDays.end()) {
    if (!GameDatas::IsProVersionActived()) list.push_back(Shop_Pack::Premium);
  } else if (day >= 2 && Contains(list, Shop_Pack::VipPoint) && ShipTrial::GetShipToTry().ID != -1) {
    list.push_back(Shop_Pack::TryShip);
  }
  return list;
}

void Board_GiftLoginView::SetRewards() {
  dayLogin = BGL::LogInCount();
  // ResetGifts calls SetRewards again, so this relies on ResetCycle leaving a cycle that is not
  // over; otherwise the two would call each other without end.
  if (BGL::IsCycleOver()) {
    ResetGifts();
    return;
  }
  // DrawCell raises this again if the day open for early collecting has no video ready; OnCollect
  // reads it to open the premium offer instead.
  isNoVideo = false;
  if (!parentTabLogIn) return;
  const int cells = std::min(BGL::PackCount(), parentTabLogIn->childCount());
  for (int i = 0; i < cells; ++i)
    if (auto* cell = parentTabLogIn->GetChild(i)->gameObject().GetComponent<Tab_LogIn>()) DrawCell(*cell, i);
}

void Board_GiftLoginView::DrawCell(Tab_LogIn& cell, int i) {
  cell.indexTab = i;
  cell.onCollect = [this](Tab_LogIn& tapped) { OnPressedButtonCollect(tapped); };
  const bool reached = BGL::IsReached(i, dayLogin);
  const bool bought = BGL::IsBoughtX();
  std::string title = Title(i);
  std::string label;
  float amount = 1;
  int icon = 0;
  bool button = true, collected = false, skipVideo = false;
  // The order of these cases matters. A day with its bought row taken has its free row taken too,
  // so it must be caught first or its button would offer a second collect.
  if (BGL::IsCollectGiftX(i)) {
    title = "<color=green>" + title + "</color>";
    button = false;
    collected = true;
  } else if (BGL::IsCollectGift(i)) {
    amount = reached ? (bought ? 0 : 0.5f) : 1;
    label = reached ? CollectAgain(bought) : Colored(Text("txt_notreached"));
  } else if (reached) {
    amount = 0;
    label = Text("txt_collect");
  } else if (i > 0 && BGL::IsFreeNextDay() && BGL::IsReached(i - 1, dayLogin)) {
    icon = 1;
    amount = 0;
    if (GameDatas::IsProVersion()) {
      label = Colored(Text("txt_collect"));
      skipVideo = true;
    } else if (AdsCaller::IsRewardedVideoReady()) {
      // The video icon keeps the caption's size: the day cells' captions are small, and a
      // larger icon would push the line out of the button.
      label = "<sprite=4> " + Colored(Text("txt_collect"));
    } else {
      label = "PREMIUM\n" + Text("txt_free");
      isNoVideo = true;
    }
  } else {
    label = Colored(Text("txt_notreached"));
  }
  Show(cell.btnReward, button);
  Show(cell.objectCollected, collected);
  Show(cell.objectSkipVideo, skipVideo);
  SetText(cell.textBtnLabel, label);
  SetText(cell.textCountDays, CountDays(i, dayLogin));
  Dim(cell.btnIconRenderer, amount);
  DailyCells::SetSprite(cell.btnIconRenderer, icon == 0 ? "Gift_Collect" : "Gift_CollectVideo");

  const std::vector<int> list = DayRewards(i);
  const bool vipDay = Contains(list, Shop_Pack::VipPoint);
  if (cell.parentRewards) {
    const Shop_Pack& pack = Shop_Pack::allLogInRewards()[static_cast<std::size_t>(i)];
    int used = 0;
    for (const int index : list) {
      // Unlike the cover's list, a day cell gets no new children: with 4 of them, a fifth reward
      // is not drawn, though Collect still gives it.
      if (used >= cell.parentRewards->childCount()) break;
      auto* box = cell.parentRewards->GetChild(used++)->gameObject().GetComponent<Box_Rewards>();
      cell.parentRewards->GetChild(used - 1)->gameObject().SetActive(true);
      if (box) DailyCells::Show(*box, index, Shop_Pack::GetValueByIndex(pack, index), DailyCells::Place::DayCell);
    }
    DailyCells::HideFrom(*cell.parentRewards, used);
  }
  DailyCells::SetSprite(cell.tabBg, vipDay ? "Tab_LogIn_Vip" : "Tab_LogIn");
  Show(cell.fxVip, vipDay);
  if (cell.textHeader) {
    cell.textHeader->SetText(title);
    cell.textHeader->SetColor(vipDay ? kVipTitle : kDayTitle);
  }
}

void Board_GiftLoginView::ShowOrderMessage() {
  DailyCells::FloatingText("<color=red>" + Text("txt_giftcollectinorder") + "</color>",
                           {0, -1, transform().position().z - 1});
}

void Board_GiftLoginView::OnCollect(Tab_LogIn& cell) {
  const int t = cell.indexTab;
  for (int i = 0; i < t; ++i) {
    // A day is open while a row of it can still be taken, and the bought row counts once the
    // double gifts are bought. With days 0 to 2 reached and only day 1's bought row left, a tap on
    // day 2 stops at i = 1 with the message.
    const bool open = !BGL::IsCollectGift(i) || (!BGL::IsCollectGiftX(i) && BGL::IsBoughtX());
    if (open && BGL::IsReached(i, dayLogin)) return ShowOrderMessage();
    if (BGL::IsReached(i, dayLogin)) continue;
    if (i > 0 && BGL::IsFreeNextDay() && BGL::IsReached(i - 1, dayLogin)) continue;
    return ShowOrderMessage();
  }
  if (!BGL::IsCollectGift(t)) {
    const bool early = t > 0 && BGL::IsFreeNextDay() && BGL::IsReached(t - 1, dayLogin) && !BGL::IsReached(t, dayLogin);
    if (!early) return CollectFreeNow(cell, t);
    if (GameDatas::IsProVersion()) return EarlyCollect(cell, t);
    if (isNoVideo) return OnPressedButtonOpenPremium();
    // Readiness is asked again because it may have changed since the cell was drawn.
    if (!AdsCaller::IsRewardedVideoReady()) return;
    engine::Ref<Tab_LogIn> tapped(cell);
    AdsCaller::ShowRewardedVideo(AdPos::BonusDay, nullptr, [this, tapped, t](bool success) {
      if (success && tapped) EarlyCollect(*tapped, t);
    });
    return;
  }
  if (!BGL::IsBoughtX()) {
    if (fxBuyVip) {
      // Switching the effect off and on restarts it when it is already showing.
      fxBuyVip->SetActive(false);
      fxBuyVip->SetActive(true);
    }
    return;
  }
  if (BGL::IsCollectGiftX(t)) return;
  // The flag is written and the cell redrawn before Collect, which may reset the cycle on the last
  // day. Done afterwards, they would mark and paint a day of the new cycle.
  BGL::SetCollectGiftX(t, 1);
  SetText(cell.textHeader, "<color=green>" + Title(t) + "</color>");
  SetText(cell.textCountDays, CountDays(t, BGL::LogInCount()));
  Show(cell.btnReward, false);
  Show(cell.objectCollected, true);
  Show(cell.objectSkipVideo, false);
  Collect(t, kBoughtRow);
}

void Board_GiftLoginView::EarlyCollect(Tab_LogIn& cell, int t) {
  // Spends the one early collect, then counts it as a login, since CollectFreeNow refuses a day
  // whose count isn't met. The final SetRewards redraws the other cells for the higher count.
  BGL::SetIsFreeNextDay(false);
  BGL::SetLogInCount(BGL::LogInCount() + 1);
  dayLogin = BGL::LogInCount();
  CollectFreeNow(cell, t);
  SetRewards();
}

void Board_GiftLoginView::CollectFreeNow(Tab_LogIn& cell, int t) {
  if (BGL::LogInCount() < BGL::DayLogInCounts[static_cast<std::size_t>(t)]) return;
  // Set before Collect for the same reason as the bought row's flag: a reset inside Collect must
  // come last.
  BGL::SetCollectGift(t, 1);
  Dim(cell.btnIconRenderer, BGL::IsBoughtX() ? 0 : 0.5f);
  SetText(cell.textBtnLabel, CollectAgain(BGL::IsBoughtX()));
  Show(cell.objectSkipVideo, false);
  Collect(t, 0);
}

void Board_GiftLoginView::Collect(int tabIndex, int xCollect) {
  // Taken once, before anything is granted, because the membership and the offered ship it depends
  // on could change on the way.
  const std::vector<int> list = DayRewards(tabIndex);
  if (Contains(list, Shop_Pack::Premium) && popupPremiumGift) {
    popupPremiumGift->dayTrial = 1;
    popupPremiumGift->SetTextTrial(1);
    popupPremiumGift->exitEvent = [self = engine::Ref<Board_GiftLoginView>(*this)] {
      if (self) EventDispatcherExtension::PostEvent(*self, EventID::GRUpdate, TypeResource::Energy);
    };
    popupPremiumGift->gameObject().SetActive(true);
  }
  const Shop_Pack& pack = Shop_Pack::allLogInRewards()[static_cast<std::size_t>(tabIndex)];
  RewardGrant& grant = Grant();
  int used = 0;
  bool itemsGiven = false;
  // `used` is shared with the loop's last branch, so cells from both follow one another. Without a
  // list nothing is drawn, but the rewards are still granted.
  const auto cell = [this, &used](int index, int value) {
    if (!listRewards) return;
    if (Box_Rewards* box = DailyCells::CellAt(*listRewards, used++))
      DailyCells::Show(*box, index, value, DailyCells::Place::Cover);
  };
  for (const int index : list) {
    const int value = Shop_Pack::GetValueByIndex(pack, index);
    if (index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3) {
      if (itemsGiven) continue;
      itemsGiven = true;  // a day of items gives one of each of the four, whatever its amount
      for (int item = Shop_Pack::Item0; item <= Shop_Pack::Item3; ++item) {
        grant.SaveDataReward(item, 1, nullptr, 0);
        cell(item, 1);
      }
    } else if (index == Shop_Pack::TryShip) {
      // The trial is only noted here; it starts after the cover is closed, in TrialStep.
      grant.SetPendingShipTrial(ShipTrial::GetShipToTry().ID);
      cell(index, value);
    } else if (index == Shop_Pack::Premium) {
      cell(index, value);
    } else {
      const Shop_Pack one = Shop_Pack::Of({{static_cast<Shop_Pack::Index>(index), value}});
      // Grant has finished before the loop body runs, so the break below skips only the drawing.
      for (const GrantedCell& granted : grant.Grant(one, CardForm::Single, random)) {
        if (!listRewards) break;
        if (Box_Rewards* box = DailyCells::CellAt(*listRewards, used++)) DailyCells::Show(*box, granted);
      }
      if (index == Shop_Pack::TimeRewards) WriteRateLabels();
    }
  }
  if (listRewards) {
    DailyCells::HideFromAndCentre(*listRewards, used);
    listRewards->gameObject().SetActive(true);
  }
  Show(coverRewards, true);
  // The cycle ends with the last day, index Days - 1. Without the double gifts its free row is
  // enough; with them the reset waits for the bought row, which would otherwise be lost.
  if (BGL::LogInCount() >= BGL::Days && tabIndex == BGL::Days - 1 && (!BGL::IsBoughtX() || xCollect == kBoughtRow))
    ResetGifts();
}

void Board_GiftLoginView::ResetGifts() {
  // The reset comes first, so that the cells and the buy buttons are drawn from the new cycle's
  // state.
  BGL::ResetCycle();
  SetRewards();
  DailyCells::FloatingText(Text("txt_giftreset"), {0, -4, transform().position().z - 1});
  CheckIAPButtons();
}

void Board_GiftLoginView::CheckIAPButtons() {
  Show(parentIAP, !BGL::IsBoughtX());
  Show(parentNoIAP, BGL::IsBoughtX());
  const std::string price = IAP_Manager::GetConsumablePriceString(IAP_Manager::giftLogInXProduct);
  SetText(textPriceIAP, price.empty() ? "Opps!" : price);
}

void Board_GiftLoginView::OnPressedButtonBuyXGiftLogIn() {
  IAP_Manager::BuyProductID(IAP_Manager::giftLogInXProduct,
                            [self = engine::Ref<Board_GiftLoginView>(*this)](const engine::PurchaseResult* result) {
                              if (self) self->OnPurchased(result != nullptr);
                            });
}

void Board_GiftLoginView::OnPurchased(bool success) {
  if (!success) return;
  // The flag is set before the redraws, as both read it. A failed purchase changes nothing.
  BGL::SetIsBoughtX(true);
  CheckIAPButtons();
  SetRewards();
}

void Board_GiftLoginView::OnPressedButtonOpenPremium() { DailyCells::OpenPremiumOffer(); }

void Board_GiftLoginView::OnPressedButtonExitRewardCover() {
  if (currentTab == 1) AdsCaller::CallHomeInterstitial(&DailyCells::OpenPremiumOffer);
  else SetGifts();
  if (listRewards) listRewards->gameObject().SetActive(false);
  Show(coverRewards, false);
  // Settled after the cover is hidden, since this may open the VIP or ship notice.
  SettleCover(Grant().CloseCover());
}

void Board_GiftLoginView::SettleCover(const CoverSettlement& settled) {
  const int trial = settled.shipTrial;
  // With a level of -1 ShowReachVip runs the callback at once, so the trial step follows with or
  // without a notice. The values are copied into the callback because `settled` may be gone by the
  // time the notice is closed.
  DailyCells::ShowReachVip(settled.vipLevel,
                           [self = engine::Ref<Board_GiftLoginView>(*this), trial, rose = settled.vipLevel != -1] {
                             if (!self) return;
                             if (rose && GameDatas::IsProVersion())
                               EventDispatcherExtension::PostEvent(*self, EventID::GRUpdate, TypeResource::Energy);
                             self->TrialStep(trial);
                           });
}

void Board_GiftLoginView::TrialStep(int shipTrial) {
  if (currentTab != 0 || shipTrial == -1) return;
  // shipTrial only says that a trial is due; LendShip asks anew which ship is offered, and that
  // answer can be none.
  const ShipTrial ship = DailyCells::LendShip(trialSeconds);
  if (ship.ID == -1) return;
  // Confirming leaves this board first and then opens the players' board, where the lent ship is
  // already in a slot.
  DailyCells::ShowTryShip(transform(), ship, trialSeconds, [self = engine::Ref<Board_GiftLoginView>(*this)] {
    if (!self) return;
    self->OnPressedButtonBack();
    EventDispatcherExtension::PostEvent(*self, EventID::OpenBoard,
                                        BoardEvent(BoardID::BoardPlayers, LoadBoardMode::Single));
  });
}
