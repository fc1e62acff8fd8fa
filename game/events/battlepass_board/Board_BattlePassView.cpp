#include "game/events/battlepass_board/Board_BattlePassView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/events/battlepass/Board_BattlePass.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const engine::Ref<Popup_Notices>& popup) { return popup && popup->gameObject().activeSelf(); }

std::string TwoDigits(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02ld", value);
  return text;
}

}  // namespace

Board_BattlePassView::KillProgress Board_BattlePassView::GetKillProgress(int kills) {
  const auto& t = Board_BattlePass::allLevelKillsCount;
  const int last = Board_BattlePass::kLevels - 1;
  const int r = Board_BattlePass::GetLevelBattlePass(kills);
  const auto at = [&t](int i) { return t[static_cast<std::size_t>(i)]; };
  int lo = r < 0 ? 0 : at(r), hi = at(std::min(r + 1, last));
  const bool onThreshold = kills == (r < 0 ? 0 : at(r));
  if (onThreshold) {
    if (r == -1) lo = 0, hi = at(0);
    else if (r == last) lo = at(last - 1), hi = at(last);
    else if (r <= 1) lo = 0, hi = at(r + 1);
  }
  KillProgress progress;
  progress.fill = hi == lo ? 1.f : std::clamp(static_cast<float>(kills - lo) / static_cast<float>(hi - lo), 0.f, 1.f);
  progress.killsLeft = std::max(hi - kills, 0);
  return progress;
}

std::string Board_BattlePassView::CountdownText(const std::string& prefix, double seconds) {
  const auto left = static_cast<long>(std::max(static_cast<float>(seconds), 0.f));
  return Morvix::Utility::FormatText(prefix + ": {0}d {1}h {2}m {3}s",
                                     {TwoDigits(left / 86400), TwoDigits(left % 86400 / 3600), TwoDigits(left % 3600 / 60),
                                      TwoDigits(left % 60)});
}

void Board_BattlePassView::CollectRows() {
  initialized_ = true;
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

void Board_BattlePassView::Refresh() {
  ShowHeader();
  ShowRows();
  const int reached = std::clamp(Board_BattlePass::IndexUnlocked(), 0, Board_BattlePass::kLevels - 1);
  if (listParent) listParent->transform().SetLocalPosition({0, -rowStep * static_cast<float>(reached), 0});
  CancelInvoke(&Board_BattlePassView::UpdateTimers);
  InvokeRepeating(&Board_BattlePassView::UpdateTimers, 0, 1);
  OfferVipRow();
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
  else
    textKills->SetText(LanguageManager::GetText("txt_battlepass_maxlvreached"));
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
  if (Board_BattlePass::DailyShowPromoIAP() >= kDailyOffers || Board_BattlePass::IsVipUnlocked() || !popupConfirmBuy) return;
  Board_BattlePass::SetDailyShowPromoIAP(Board_BattlePass::DailyShowPromoIAP() + 1);
  OpenVipOffer();
}

// The VIP-row offer. Buying it goes through the store's pass product, which this board does not
// reach yet: the confirm closes the offer.
void Board_BattlePassView::OpenVipOffer() {
  if (!popupConfirmBuy) return;
  popupConfirmBuy->SetPopup(LanguageManager::GetText("txt_header_battlepass_purchase"),
                            LanguageManager::GetText("txt_info_battlepass_purchase"), {}, {}, true);
}

void Board_BattlePassView::OnClickFree(int level) {
  const PassTrack& track = ClassicPassTrack();
  if (level > Board_BattlePass::IndexUnlocked()) return;
  const bool copiesFree = TakesVideoCopyFree();
  if (!track.isFree(level)) {
    CollectAll(level, PassColumn::Free, copiesFree ? 2 : 1, copiesFree);
    return;
  }
  if (track.isVideo(level)) return;
  if (copiesFree) {
    CollectAll(level, PassColumn::Free, 1, true);
  } else if (AdsCaller::IsRewardedVideoReady()) {
    AdsCaller::ShowRewardedVideo(AdPos::BattlePass, {}, [this, level](bool watched) {
      if (watched) CollectAll(level, PassColumn::Free, 1, true);
    });
  } else if (popupNoVideo) {
    popupNoVideo->SetPopup({}, {}, true);
  }
}

void Board_BattlePassView::OnClickVip(int level) {
  if (!Board_BattlePass::IsVipUnlocked()) {
    OpenVipOffer();
    return;
  }
  if (level <= Board_BattlePass::IndexUnlocked() && !Board_BattlePass::IsCollectedVip(level))
    CollectAll(level, PassColumn::Vip, 1, false);
}

void Board_BattlePassView::CollectAll(int level, PassColumn column, int multiple, bool video) {
  ShowCollected(::CollectAll(ClassicPassTrack(), level, column, multiple, video));
  ShowRows();
}

void Board_BattlePassView::ShowCollected(const PassCollect& taken) {
  RewardGrant grant(*this, GrantBoard::Board_BattlePass);
  std::vector<Box_Rewards*> boxes;
  if (parentRewards) boxes = parentRewards->GetComponentsInChildren<Box_Rewards>(true);
  std::size_t shown = 0;
  const auto showAll = [&](const Shop_Pack& pack, std::string_view label) {
    for (const GrantedCell& cell : grant.Grant(pack, CardForm::Single, engine::Random::Global()))
      if (shown < boxes.size()) PassRewardLook::ShowGranted(*boxes[shown++], cell, label);
  };
  showAll(taken.main, "");
  showAll(taken.bonus, kBonusLabel);
  for (std::size_t i = shown; i < boxes.size(); ++i) boxes[i]->gameObject().SetActive(false);
  Show(coverRewards, true);
  Show(parentRewards, true);
}

void Board_BattlePassView::OnPressedButtonExitRewardCover() {
  Show(coverRewards, false);
  Show(parentRewards, false);
}

void Board_BattlePassView::OnPressedButtonBack() {
  for (const engine::Ref<Popup_Notices>& popup : {popupConfirmBuy, popupNoVideo}) {
    if (IsShown(popup)) {
      popup->OnPressedButtonExit();
      return;
    }
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardBattlePass);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(Board_BattlePass::backBoard(), LoadBoardMode::Single));
}

void Board_BattlePassView::UpdateTimers() {
  if (!textTimeReset) return;
  for (int pass = 0; pass < 3; ++pass) {
    std::string prefix = "txt_season_end";
    if (Board_BattlePass::IsTimeSpecExpired()) {
      Board_BattlePass::CloseSeason();
      if (Board_BattlePass::IsSeasonStarted()) {
        Board_BattlePass::StartSeason();
        continue;
      }
      prefix = "txt_season_start";
    }
    const double remaining = Board_BattlePass::SecondsLeft();
    if (remaining <= 0) {
      textTimeReset->SetText("");
      continue;
    }
    textTimeReset->SetText(CountdownText(LanguageManager::GetText(prefix) + " ", remaining));
    return;
  }
}
