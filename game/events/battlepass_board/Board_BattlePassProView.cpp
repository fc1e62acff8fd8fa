/*
 * Drives the mission battle pass board, which has a level track tab and a missions tab. OpenBoard
 * collects the rows once, fills in missing popups, builds the open tab through CheckTab and starts
 * two one-second timers. Progress lives in the static record class P, so handlers change P first
 * and then call CheckTab to redraw. Taps on levels go through PassTap to the shared collector or
 * to the VIP offer. Popups and the reward cover lock the track's scrolling while they are up, and
 * each way out has to unlock it.
 */
#include "game/events/battlepass_board/Board_BattlePassProView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "game/events/battlepass_board/PassCompletion.h"
#include "game/events/battlepass_board/PassCountdown.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/events/battlepass_board/PassScroll.h"
#include "game/events/battlepass_board/PassVipRow.h"
#include "game/events/battlepass_board/PointBattlePass.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

using language::LanguageManager;
using P = Board_BattlePassPro;

namespace {

// An unset popup counts as not shown.
bool IsShown(const engine::Ref<Popup_Notices>& popup) { return popup && popup->gameObject().activeSelf(); }

// The first `count` mission rows under a parent, as many as its template made.
std::vector<Tab_BattlePassMission*> MissionRows(const engine::Ref<engine::GameObject>& parent, std::size_t count) {
  std::vector<Tab_BattlePassMission*> rows;
  if (parent) rows = parent->GetComponentsInChildren<Tab_BattlePassMission>(true);
  // The min keeps resize from padding the list with null rows when the template made fewer than
  // `count`.
  rows.resize(std::min(rows.size(), count));
  return rows;
}

}  // namespace

// Appends to the row lists, so a second run would double them; initialized_ guards against that.
// Level rows keep the order they are found in, because CurrentRow uses the level as an index into
// them.
void Board_BattlePassProView::CollectRows() {
  initialized_ = true;
  if (parentInfoKills) {
    std::vector<int> points;
    for (int level = 0; level < P::MaxLevel; ++level) points.push_back(P::GetLevelUpPoints(level));
    PointBattlePass::FillStrip(parentInfoKills->GetComponentsInChildren<PointBattlePass>(true), points);
  }
  if (parentTabs)
    for (Tab_BattlePassPro* row : parentTabs->GetComponentsInChildren<Tab_BattlePassPro>(true))
      levelRows_.emplace_back(row);
  for (Tab_BattlePassMission* row : MissionRows(parentTabDailyMissions, P::NumberDailyMissions))
    missionRows_.emplace_back(row);
  for (Tab_BattlePassMission* row : MissionRows(parentTabWeekMissions, P::NumberWeekMissions))
    missionRows_.emplace_back(row);
  if (tabSpecMission) missionRows_.push_back(tabSpecMission);
  for (const engine::Ref<Tab_BattlePassMission>& row : missionRows_) {
    row->onClaim = [this](int index, int reward) { Claim(index, reward); };
    row->onGo = [this](int index, int reward) { Go(index, reward); };
    // The row's index and reward don't matter here: unlocking means buying the VIP row as a whole.
    row->onUnlock = [this](int, int) { OpenVipOffer(); };
    row->onChange = [this](int index, int reward, const engine::Sprite& box, const engine::Sprite& icon) {
      OnChange(index, reward, box, icon);
    };
  }
}

void Board_BattlePassProView::OpenBoard() {
  gameObject().SetActive(true);
  if (!initialized_) CollectRows();
  // Popups not set on the board fall back to the shared one, so several of these references may
  // point to the same object. SetPopup therefore has to fill in the content at each use.
  Popup_Notices* shared = Popup_Notices::Shared();
  for (engine::Ref<Popup_Notices>* popup :
       {&popupResuftChange, &popupChangeRewards, &popupBuyBattlePass, &popupNoVideo, &popupReachVip})
    if (!*popup && shared) *popup = *shared;
  // A week count of -1 means the missions have not been set up yet. Writing 0 keeps the next
  // opening from resetting them again.
  if (P::WeekCount() == -1) {
    P::SetWeekCount(0);
    P::ResetDailyMissions();
    P::ResetWeekMissions();
    P::ResetIAPMissions();
  }
  CheckTab();
  // Cancelling first keeps a second OpenBoard without a close from running each timer twice.
  CancelInvoke(&Board_BattlePassProView::UpdateTimers);
  CancelInvoke(&Board_BattlePassProView::CheckTime);
  InvokeRepeating(&Board_BattlePassProView::UpdateTimers, 0, 1);
  InvokeRepeating(&Board_BattlePassProView::CheckTime, 0, 1);
}

void Board_BattlePassProView::CloseBoard() {
  // The return board goes back to the maps, so an opener that wants another one must set it for
  // each opening.
  P::backBoard() = BoardID::BoardMaps;
  // Makes the next opening jump straight to the current level instead of gliding.
  isAppearBp = true;
  arrowsRunning_ = false;
  CancelInvoke(&Board_BattlePassProView::UpdateTimers);
  CancelInvoke(&Board_BattlePassProView::CheckTime);
  gameObject().SetActive(false);
}

// Levels are stored from 0 and shown from 1. Progress is counted inside the level: if it starts at
// 100 points and the next at 250, then 130 points show as 30/150.
void Board_BattlePassProView::ShowLevel() {
  const int level = P::CurrentLevel();
  if (textBPLevel) textBPLevel->SetText(std::to_string(level + 1));
  if (textProcess) {
    const int from = P::GetLevelUpPoints(level);
    textProcess->SetText(Morvix::Utility::FormatText(
        "{0}/{1}",
        {std::to_string(P::CurrentBattlePassPoints() - from), std::to_string(P::GetLevelUpPoints(level + 1) - from)}));
  }
}

// Rebuilds the whole open tab from P. It is the common redraw after a tab change, a claim, a
// collected reward, a purchase or a weekly reset.
void Board_BattlePassProView::CheckTab() {
  ShowLevel();
  // The cover lies over the tabs that are not open.
  for (std::size_t tab = 0; tab < coverTabButton.size(); ++tab)
    Show(coverTabButton[tab], static_cast<int>(tab) != P::currentTab());
  const bool missions = P::currentTab() == Missions;
  arrowsRunning_ = false;
  if (missions) SetTabMissions();
  else SetTabBattlePass();
  Show(parentMissions, missions);
  Show(parentBattlePass, !missions);
  // Update leaves the arrows alone while arrowsRunning_ is false, so they have to be hidden here
  // or they would stay on over the missions.
  if (missions) {
    Show(btnUp, false);
    Show(btnDown, false);
  }
  arrowsRunning_ = !missions;
}

void Board_BattlePassProView::OnPressedButtonTab(int index) {
  if (index == P::currentTab()) return;
  P::currentTab() = index;
  CheckTab();
}

void Board_BattlePassProView::SetTabBattlePass() {
  // Each tab shows the other tab's marker and clears its own, since the player is already looking
  // at it.
  Show(focusBPMission, P::IsHasMissionDone());
  Show(focusBPLevel, false);
  const bool vipOpen = P::IsBoughtBattlePassVipPack();
  if (textPurchased)
    textPurchased->SetText(vipOpen ? LanguageManager::GetText("txt_techpopup_unlockability_desc")
                                   : LanguageManager::GetText("txt_upgrade") + "\nBattlePass");
  // The stored level catches up with the points before the rows are drawn. ShowLevel runs again
  // because CheckTab called it with the level from before this step.
  P::SetCurrentLevel(P::GetLevelBattlePass(P::CurrentBattlePassPoints()));
  ShowLevel();
  const PassTrack& track = MissionPassTrack();
  const int reached = P::CurrentLevel();
  for (const engine::Ref<Tab_BattlePassPro>& row : levelRows_) {
    if (!row) continue;
    row->onClickFree = [this](int level) { OnClickFree(level); };
    row->onClickVip = [this](int level) { OnClickVip(level); };
    row->ShowStates(track, reached, vipOpen);
    row->ShowRewards(track);
  }
  ScrollToCurrentLevel();
  CheckShipReward();
}

// Gives the row of the current level, or the last row when the level is past the end: with 30
// rows, level 35 gives row 29. The empty check must come first, because clamp needs an upper bound
// that is not below 0.
Tab_BattlePassPro* Board_BattlePassProView::CurrentRow() const {
  if (levelRows_.empty()) return nullptr;
  return levelRows_[static_cast<std::size_t>(std::clamp(P::CurrentLevel(), 0, static_cast<int>(levelRows_.size()) - 1))]
      .get();
}

// The first opening shows the top of the track, then glides down to the current level; the
// later builds and openings go straight there.
void Board_BattlePassProView::ScrollToCurrentLevel() {
  Tab_BattlePassPro* row = CurrentRow();
  if (!scrollView || !row) return;
  if (isAppearBp || firstGlideDone_) return PassScroll::JumpTo(*scrollView, *row);
  firstGlideDone_ = true;
  // The last row is the highest level and stands at the top of the track.
  PassScroll::JumpTo(*scrollView, *levelRows_.back());
  PassScroll::GlideTo(*scrollView, *row, kGlideSpeed, kFirstGlideDelay);
}

void Board_BattlePassProView::OnPressedButtonFocusBattlePassScrView() {
  if (Tab_BattlePassPro* row = CurrentRow(); scrollView && row) PassScroll::GlideTo(*scrollView, *row, kGlideSpeed, 0);
}

// Compares the current row's place with the two anchors each frame and shows the arrow that points
// toward it. Both arrows are hidden when the row is neither above nor below.
void Board_BattlePassProView::Update() {
  if (!arrowsRunning_ || !pointTopAnchors || !pointBotAnchors) return;
  const Tab_BattlePassPro* row = CurrentRow();
  if (!row) return;
  const PassScroll::Side side = PassScroll::SideOf(*row, pointTopAnchors->position().y, pointBotAnchors->position().y);
  Show(btnUp, side == PassScroll::Side::Above);
  Show(btnDown, side == PassScroll::Side::Below);
}

void Board_BattlePassProView::SetTabMissions() {
  Show(focusBPMission, false);
  Show(focusBPLevel, P::IsLevelUp());
  for (const engine::Ref<Tab_BattlePassMission>& row : missionRows_) {
    // The row's own Index picks the mission, not its place in missionRows_.
    if (row) row->Show(P::GetMissionInfo(row->Index));
  }
}

// Makes the popup on first use, as a child of the board, and keeps it. If the template is missing
// or lacks the component the result is null, and the next call tries again.
Popup_NewPlayer* Board_BattlePassProView::popupNewPlayer() {
  if (!popupNewPlayer_) {
    const engine::Template* source = engine::Resources::TryLoad(Popup_NewPlayer::kTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &transform()) : nullptr;
    if (Popup_NewPlayer* popup = made ? made->GetComponent<Popup_NewPlayer>() : nullptr) popupNewPlayer_ = *popup;
  }
  return popupNewPlayer_.get();
}

// Runs at each build of the track tab. Either nothing is due, the ship was given and is presented,
// or a trade for gems and coins is offered in its place.
void Board_BattlePassProView::CheckShipReward() {
  const int ship = P::idShipReward;
  switch (PassCompletion::Check()) {
    case PassCompletion::Step::None: return;
    case PassCompletion::Step::ShipGiven:
      if (Popup_NewPlayer* popup = popupNewPlayer())
        popup->SetPopup(LanguageManager::GetText("txt_newplayer_header"),
                        LanguageManager::GetText("txt_newplayer_info"), DataShopPack::SpritePlayer(ship),
                        engine::Sprite::Named("Cell_Rank2"), Board_Players::GetPlayerStringName(ship),
                        engine::Sprite::Named(Player_Get_Datas::AvatarName(ship)), ship);
      return;
    case PassCompletion::Step::TradeOffered: break;
  }
  if (!popupChangeRewards) return;
  if (allBonus[0]) PassRewardLook::ShowFirst(*allBonus[0], PassCompletion::TradeGems());
  if (allBonus[1]) PassRewardLook::ShowFirst(*allBonus[1], PassCompletion::TradeCoins());
  const std::string name =
      "<color=green>" + language::ToUpperText(Board_Players::GetPlayerStringName(ship)) + "</color>";
  popupChangeRewards->SetPopup(
      LanguageManager::GetText("txt_bp_header_reward"),
      Morvix::Utility::FormatText(LanguageManager::GetText("txt_bp_trade_bonus"), {name}),
      [this] {
        // A refused trade ends here, so no balance update is posted and no effect plays.
        if (!PassCompletion::ConfirmTrade()) return;
        EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
        if (allBonus[0])
          Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, allBonus[0]->transform(), nullptr, -1, -1);
        EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
        if (allBonus[1])
          Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, allBonus[1]->transform(), nullptr, -1, -1);
      },
      {}, true);
}

// Builds the callback that free and VIP taps share. It grants the rewards, redraws the rows with
// their new states and locks the scrolling last, after the redraw may have moved the track.
// OnPressedButtonExitRewardCover unlocks it.
PassTap::Collect Board_BattlePassProView::Collector() {
  return [this](int level, PassColumn column, int multiple, bool video) {
    PassRewardLook::GrantAndShow(*this, GrantBoard::Board_BattlePassPro,
                                 CollectAll(MissionPassTrack(), level, column, multiple, video), parentRewards,
                                 coverRewards);
    CheckTab();
    PassScroll::Enable(scrollView, false);
  };
}

// The last argument is the fallback for when no video can be shown. It locks the scrolling and
// hands the popup the callback that unlocks it.
void Board_BattlePassProView::OnClickFree(int level) {
  PassTap::Free(MissionPassTrack(), level, P::CurrentLevel(), Collector(), [this] {
    if (!popupNoVideo) return;
    PassScroll::Enable(scrollView, false);
    popupNoVideo->SetPopup({}, PassScroll::EnableAgain(scrollView), true);
  });
}

// A false result from PassTap::Vip leads to the offer, which does nothing if the VIP row is
// already bought.
void Board_BattlePassProView::OnClickVip(int level) {
  if (!PassTap::Vip(MissionPassTrack(), level, P::CurrentLevel(), Collector())) OpenVipOffer();
}

void Board_BattlePassProView::OpenVipOffer() {
  if (!popupBuyBattlePass || P::IsBoughtBattlePassVipPack()) return;
  PassScroll::Enable(scrollView, false);
  popupBuyBattlePass->SetPopup(
      LanguageManager::GetText("txt_header_battlepass_purchase"),
      LanguageManager::GetText("txt_info_battlepass_purchase"), [this] { BuyVipRow(); },
      PassScroll::EnableAgain(scrollView), true);
}

// The purchase can finish after the board is gone, so the callback holds a Ref and checks it
// instead of capturing `this`.
void Board_BattlePassProView::BuyVipRow() {
  PassVipRow::Buy(IAP_Manager::battlePassProVipProduct,
                  [self = engine::Ref<Board_BattlePassProView>(*this)](bool success) {
                    if (self) self->OnPurchased(IAP_Manager::battlePassProVipProduct, success);
                  });
}

void Board_BattlePassProView::OnPurchased(const std::string& /*idProduct*/, bool success) {
  // Scrolling comes back whether or not the purchase succeeded.
  PassScroll::Enable(scrollView, true);
  if (!success) return;
  // Ownership is stored before CheckTab, so the redraw already shows the VIP column open.
  P::SetBoughtBattlePassVipPack(true);
  if (IsShown(popupBuyBattlePass)) popupBuyBattlePass->OnPressedButtonExit();
  CheckTab();
}

// A mission that is already done is ignored, so a repeated tap cannot claim twice. The old level
// is read before the claim to detect a rise; going from stored level 2 to 3 announces 3 to 4, as
// shown levels start at 1.
void Board_BattlePassProView::Claim(int index, int reward) {
  if (P::GetMissionInfo(index).IsDone) return;
  const int oldLevel = P::CurrentLevel();
  P::ClaimMission(index, reward);
  CheckTab();
  const int newLevel = P::CurrentLevel();
  if (newLevel > oldLevel && popupBattlePassLevelUp) popupBattlePassLevelUp->LevelUp(oldLevel + 1, newLevel + 1);
}

// Missions below kPurchaseMission just leave the board. From that index on, the shop's gem tab
// opens too, with the current board as its way back.
void Board_BattlePassProView::Go(int index, int /*reward*/) {
  OnPressedButtonBack();
  if (index < P::kPurchaseMission) return;
  Board_Shop::backBoard() = BoardManager::currentBoard();
  Board_Shop::tab() = ShopTab::Gems;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardShopBig, LoadBoardMode::Single));
}

void Board_BattlePassProView::OnChange(int index, int reward, const engine::Sprite& box, const engine::Sprite& icon) {
  if (!popupChangeMissions) return;
  // The price is read once and passed on to the confirmation, so the player pays the amount that
  // was shown.
  const int price = P::GetCostChange(index, reward);
  if (popupChangeMissions->boxRenderer) PassRewardLook::Repaint(*popupChangeMissions->boxRenderer, box);
  if (popupChangeMissions->iconRenderer) PassRewardLook::Repaint(*popupChangeMissions->iconRenderer, icon);
  if (popupChangeMissions->textPrice)
    popupChangeMissions->textPrice->SetText(Morvix::Utility::FormatText("{0} <sprite=1>", {std::to_string(price)}));
  popupChangeMissions->SetPopup([this, index, price] { ConfirmChange(index, price); }, {}, true);
}

// The result text starts as the lack of gems and is replaced as each step succeeds. Gems are taken
// only after ResetMission has worked, so a failed change costs nothing. Having exactly the price
// is enough: 50 gems at a price of 50 leave 0.
void Board_BattlePassProView::ConfirmChange(int index, int price) {
  if (!popupResuftChange) return;
  std::string result = "txt_notenoughgems";
  if (GameDatas::Gems() >= price) {
    result = "txt_resuft_change_failled";
    if (P::ResetMission(index)) {
      result = "txt_resuft_change_successed";
      GameDatas::SetGems(GameDatas::Gems() - price);
      EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
      SetTabMissions();
    }
  }
  popupResuftChange->SetPopup(LanguageManager::GetText("txt_bp_change_mission"), LanguageManager::GetText(result), {},
                              {}, true);
}

// Undoes the scroll lock set by the collector when the reward cover went up.
void Board_BattlePassProView::OnPressedButtonExitRewardCover() {
  Show(coverRewards, false);
  Show(parentRewards, false);
  PassScroll::Enable(scrollView, true);
}

void Board_BattlePassProView::OnPressedButtonOpenInfo() {
  if (!popupInfo) return;
  PassScroll::Enable(scrollView, false);
  popupInfo->SetPopup({}, PassScroll::EnableAgain(scrollView), true);
}

// One press closes one thing: the first shown popup in the list, or the board itself if none is
// shown.
void Board_BattlePassProView::OnPressedButtonBack() {
  for (const engine::Ref<Popup_Notices>& popup :
       {engine::Ref<Popup_Notices>(popupBattlePassLevelUp), engine::Ref<Popup_Notices>(popupChangeMissions),
        popupResuftChange, popupChangeRewards, popupBuyBattlePass, popupNoVideo, popupReachVip, popupInfo}) {
    if (IsShown(popup)) {
      popup->OnPressedButtonExit();
      return;
    }
  }
  // The close names the classic pass's board on purpose: this board stays last in the list,
  // so the opener's back board is still set when it is read here.
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardBattlePass);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(P::backBoard(), LoadBoardMode::Single));
}

void Board_BattlePassProView::UpdateTimers() {
  if (textTimeReset) textTimeReset->SetText(PassCountdown::OfSeason(P::Season()));
}

void Board_BattlePassProView::CheckTime() {
  if (textTimeDaily) textTimeDaily->SetText(MyLibrary::GetStringTimeSpanNoChar(MyLibrary::GetDailyTimeSpanToReset()));
  // A due renewal redraws the tab and skips the week text, which the next tick fills in from the
  // renewed clock.
  if (P::IsWeekRenewalDue()) {
    P::ResetWeekMissions();
    CheckTab();
    return;
  }
  // The week clock holds a moment still to come, so the seconds since it are negative and the
  // minus turns them into time left: -90 becomes 90 seconds.
  if (textTimeWeek)
    textTimeWeek->SetText(
        MyLibrary::GetStringTimeSpanNoChar(SecondsToTimeSpan(-MyLibrary::GetTotalSecondsTravelTime(P::KeyWeekTime))));
}
