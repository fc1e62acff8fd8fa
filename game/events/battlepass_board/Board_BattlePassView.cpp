/*
 * Puts the stored kill total on screen as a level, a bar and rows of rewards, and turns taps into
 * collected rewards or a purchase. Opening gathers the scene's rows once, then Refresh redraws the
 * board from Board_BattlePass; a purchase runs Refresh again, while a collect redraws only the
 * rows. Taps go from a row through PassTap to Collector and CollectAll, or to the VIP-row offer.
 * What covers the list switches its scroll view off, and leaving it switches the view on again.
 */
#include "game/events/battlepass_board/Board_BattlePassView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/events/battlepass_board/PassCountdown.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/events/battlepass_board/PassScroll.h"
#include "game/events/battlepass_board/PassTap.h"
#include "game/events/battlepass_board/PassVipRow.h"
#include "game/events/battlepass_board/PointBattlePass.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;

namespace {

bool IsShown(const engine::Ref<Popup_Notices>& popup) { return popup && popup->gameObject().activeSelf(); }

}  // namespace

// The bar runs from the threshold of the reached level to the next one, or from 0 while no level
// is reached and the index is -1. If the first thresholds were 100 and 300, a total of 150 would
// give a fill of 50 / 200 = 0.25 with 150 kills left.
Board_BattlePassView::KillProgress Board_BattlePassView::GetKillProgress(int kills) {
  const auto& t = Board_BattlePass::allLevelKillsCount;
  const int last = Board_BattlePass::kLevels - 1;
  const int r = Board_BattlePass::GetLevelBattlePass(kills);
  const auto at = [&t](int i) { return t[static_cast<std::size_t>(i)]; };
  int lo = r < 0 ? 0 : at(r), hi = at(std::min(r + 1, last));
  const bool onThreshold = kills == (r < 0 ? 0 : at(r));
  // A total exactly on a threshold picks its own span. On the last one it covers the final step,
  // so the bar is full; on the first or second it starts from 0, so 100 of 300 fills a third. On
  // those between, the bar starts empty.
  if (onThreshold) {
    if (r == -1) lo = 0, hi = at(0);
    else if (r == last) lo = at(last - 1), hi = at(last);
    else if (r <= 1) lo = 0, hi = at(r + 1);
  }
  KillProgress progress;
  // Past the last threshold both ends are the same value; testing for that avoids a division by
  // zero and shows a full bar.
  progress.fill = hi == lo ? 1.f : std::clamp(static_cast<float>(kills - lo) / static_cast<float>(hi - lo), 0.f, 1.f);
  progress.killsLeft = std::max(hi - kills, 0);
  return progress;
}

void Board_BattlePassView::CollectRows() {
  initialized_ = true;
  if (parentInfoKills)
    PointBattlePass::FillStrip(
        parentInfoKills->GetComponentsInChildren<PointBattlePass>(true),
        {Board_BattlePass::allLevelKillsCount.begin(), Board_BattlePass::allLevelKillsCount.end()});
  // Read once, before SetPremiumBonusStates first resizes the box; a later reading could already
  // lack the bonus block.
  if (scrollView && scrollView->boxContent) {
    fullHeight_ = scrollView->boxContent->size().y;
    fullMiddle_ = scrollView->boxContent->transform().localPosition().y;
  }
  if (!parentTabs) return;
  for (Tab_BattlePass* tab : parentTabs->GetComponentsInChildren<Tab_BattlePass>(true)) tabs_.emplace_back(tab);
}

void Board_BattlePassView::OpenBoard() {
  gameObject().SetActive(true);
  if (!initialized_) CollectRows();
  // Without popups of its own the board uses the scene's shared notice.
  Popup_Notices* shared = Popup_Notices::Shared();
  if (!popupConfirmBuy && shared) popupConfirmBuy = *shared;
  if (!popupNoVideo && shared) popupNoVideo = *shared;
  Refresh();
}

void Board_BattlePassView::CloseBoard() {
  Board_BattlePass::backBoard() = BoardID::BoardMaps;
  CancelInvoke(&Board_BattlePassView::UpdateTimers);
  gameObject().SetActive(false);
}

// ShowHeader must come first: it stores the reached level that the rows, the scroll and the bonus
// then read.
void Board_BattlePassView::Refresh() {
  ShowHeader();
  ShowRows();
  ScrollToReached();
  // A purchase runs Refresh while the countdown is already going, so the old repeat is cancelled
  // before a new one starts.
  CancelInvoke(&Board_BattlePassView::UpdateTimers);
  InvokeRepeating(&Board_BattlePassView::UpdateTimers, 0, 1);
  SetPremiumBonusStates();
  OfferVipRow();
}

void Board_BattlePassView::ScrollToReached() {
  // std::clamp needs a low bound no higher than the high one, so an empty row list has to leave
  // here. A reached level of -1 becomes row 0.
  if (!scrollView || tabs_.empty()) return;
  const int reached = std::clamp(Board_BattlePass::IndexUnlocked(), 0, static_cast<int>(tabs_.size()) - 1);
  PassScroll::JumpTo(*scrollView, *tabs_.front());
  PassScroll::GlideTo(*scrollView, *tabs_[static_cast<std::size_t>(reached)], kGlideSpeed, 0);
}

void Board_BattlePassView::SetPremiumBonusStates() {
  if (!parentFreePremium) return;
  const bool taken = Board_BattlePass::IsBattlePassGetFreePremium();
  // The list ends below the block once it is taken; its bottom edge stays.
  if (scrollView && scrollView->boxContent) {
    // Worked out from the full size each time, so repeated calls don't shrink the box further. A
    // box 1000 high with its middle at 0 and a block of 200 becomes 800 high at -100: the bottom
    // stays at -500 and the top drops from 500 to 300.
    const float dropped = taken ? bonusHeight : 0;
    engine::BoxCollider2D& content = *scrollView->boxContent;
    content.SetSize({content.size().x, fullHeight_ - dropped});
    content.transform().SetLocalPosition({0, fullMiddle_ - dropped / 2, 0});
  }
  parentFreePremium->SetActive(!taken);
  if (taken) return;
  const bool last = Board_BattlePass::IndexUnlocked() == Board_BattlePass::kLevels - 1;
  if (btnGetFreePremium)
    if (auto* collider = btnGetFreePremium->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(last);
  for (const engine::Ref<engine::SpriteRenderer>& renderer : grayRenderers)
    if (renderer) renderer->material().SetFloat(engine::Material::kEffectAmount, last ? 0.f : 1.f);
}

void Board_BattlePassView::OnPressedButtonGetPremiumFree() {
  if (!Board_BattlePass::TakeFreePremium()) return;
  SetPremiumBonusStates();
  if (!popupPremiumRewards) return;
  PassScroll::Enable(scrollView, false);
  // The handler holds a Ref and tests it, because the board may be gone when the popup closes.
  popupPremiumRewards->exitEvent = [self = engine::Ref<Board_BattlePassView>(*this)] {
    if (!self) return;
    PassScroll::Enable(self->scrollView, true);
    EventDispatcherExtension::PostEvent(*self, EventID::UpdatePremium);
  };
  popupPremiumRewards->gameObject().SetActive(true);
}

void Board_BattlePassView::ShowHeader() {
  const bool vipOpen = Board_BattlePass::IsVipUnlocked();
  Show(btnBuyBattlePass, !vipOpen);
  Show(textPurchased, vipOpen);
  const int kills = Board_BattlePass::TotalKillsCount();
  Board_BattlePass::SetIndexUnlocked(Board_BattlePass::GetLevelBattlePass(kills));
  if (textLvMax) textLvMax->SetText(std::to_string(Board_BattlePass::IndexUnlocked() + 1));
  const KillProgress progress = GetKillProgress(kills);
  if (processRenderer) {
    processRenderer->SetActive(progress.fill > 0);
    processRenderer->transform().SetLocalScale({kBarWidth * progress.fill, 1, 1});
  }
  if (!textKills) return;
  if (kills < Board_BattlePass::allLevelKillsCount.back())
    textKills->SetText(Morvix::Utility::FormatText(LanguageManager::GetText("txt_battlepass_killmore"),
                                                   {std::to_string(progress.killsLeft)}));
  else textKills->SetText(LanguageManager::GetText("txt_battlepass_maxlvreached"));
}

void Board_BattlePassView::ShowRows() {
  const PassTrack& track = ClassicPassTrack();
  const int reached = Board_BattlePass::IndexUnlocked();
  const bool vipOpen = Board_BattlePass::IsVipUnlocked();
  for (const engine::Ref<Tab_BattlePass>& tab : tabs_) {
    if (!tab) continue;
    tab->onClickFree = [this](int level) { OnClickFree(level); };
    tab->onClickVip = [this](int level) { OnClickVip(level); };
    tab->ShowStates(track, reached, vipOpen);
    tab->ShowRewards(track);
  }
}

void Board_BattlePassView::OfferVipRow() {
  if (Board_BattlePass::DailyShowPromoIAP() >= kDailyOffers || Board_BattlePass::IsVipUnlocked() || !popupConfirmBuy)
    return;
  // Counted before the offer shows, from 5 to 6 on the day's last one. A missing popup has already
  // returned above, so it uses up no offer.
  Board_BattlePass::SetDailyShowPromoIAP(Board_BattlePass::DailyShowPromoIAP() + 1);
  OpenVipOffer();
}

void Board_BattlePassView::OpenVipOffer() {
  if (!popupConfirmBuy) return;
  PassScroll::Enable(scrollView, false);
  popupConfirmBuy->SetPopup(
      LanguageManager::GetText("txt_header_battlepass_purchase"),
      LanguageManager::GetText("txt_info_battlepass_purchase"), [this] { BuyVipRow(); },
      PassScroll::EnableAgain(scrollView), true);
}

void Board_BattlePassView::BuyVipRow() {
  PassVipRow::Buy(IAP_Manager::battlePassVipProduct, [self = engine::Ref<Board_BattlePassView>(*this)](bool success) {
    if (self) self->OnPurchased(IAP_Manager::battlePassVipProduct, success);
  });
}

void Board_BattlePassView::OnPurchased(const std::string& /*idProduct*/, bool success) {
  // Done for both results, so a failed purchase doesn't leave the list locked.
  PassScroll::Enable(scrollView, true);
  if (!success) return;
  // Set before Refresh, which then hides the buy button and skips the daily offer.
  Board_BattlePass::SetVipUnlocked(true);
  Refresh();
  if (IsShown(popupConfirmBuy)) popupConfirmBuy->OnPressedButtonExit();
}

void Board_BattlePassView::OnClickFree(int level) {
  PassTap::Free(ClassicPassTrack(), level, Board_BattlePass::IndexUnlocked(), Collector(), [this] {
    // Without the popup the scroll must stay on, since nothing would come up whose exit enables it
    // again.
    if (!popupNoVideo) return;
    PassScroll::Enable(scrollView, false);
    popupNoVideo->SetPopup({}, PassScroll::EnableAgain(scrollView), true);
  });
}

void Board_BattlePassView::OnClickVip(int level) {
  if (!PassTap::Vip(ClassicPassTrack(), level, Board_BattlePass::IndexUnlocked(), Collector())) OpenVipOffer();
}

PassTap::Collect Board_BattlePassView::Collector() {
  return [this](int level, PassColumn column, int multiple, bool video) { CollectAll(level, column, multiple, video); };
}

void Board_BattlePassView::CollectAll(int level, PassColumn column, int multiple, bool video) {
  // The leading :: is needed to reach the free function, whose name this member hides.
  PassRewardLook::GrantAndShow(*this, GrantBoard::Board_BattlePass,
                               ::CollectAll(ClassicPassTrack(), level, column, multiple, video), parentRewards,
                               coverRewards);
  // The list stays locked until OnPressedButtonExitRewardCover. Only the rows are redrawn, as a
  // full Refresh would glide to the reached row again and could use up a daily offer.
  PassScroll::Enable(scrollView, false);
  ShowRows();
}

void Board_BattlePassView::OnPressedButtonExitRewardCover() {
  Show(coverRewards, false);
  Show(parentRewards, false);
  PassScroll::Enable(scrollView, true);
}

void Board_BattlePassView::OnPressedButtonOpenInfo() {
  if (!popupInfo) return;
  PassScroll::Enable(scrollView, false);
  popupInfo->SetPopup({}, PassScroll::EnableAgain(scrollView), true);
}

void Board_BattlePassView::OnPressedButtonBack() {
  if (popupPremiumRewards && popupPremiumRewards->gameObject().activeSelf()) return;
  // One press closes one popup; the board itself is left only when none of these shows.
  for (const engine::Ref<Popup_Notices>& popup : {popupConfirmBuy, popupNoVideo, popupInfo}) {
    if (IsShown(popup)) {
      popup->OnPressedButtonExit();
      return;
    }
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardBattlePass);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_BattlePass::backBoard(), LoadBoardMode::Single));
}

void Board_BattlePassView::UpdateTimers() {
  if (textTimeReset) textTimeReset->SetText(PassCountdown::OfSeason(Board_BattlePass::Season()));
}
