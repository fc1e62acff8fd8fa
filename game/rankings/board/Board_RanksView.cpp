/*
 * Opens the board from a blank state on each enable and walks a chain of gates, each of which
 * shows its own notice and ends the attempt. Refresh tests the clock, the network and the joined
 * flag in that order. A player who has joined goes straight to the access checks; another one
 * reaches the same checks through Join. Once they pass, OnAccessPassed hands over to the
 * membership routine, which fills the list.
 */
#include "game/rankings/board/Board_RanksView.h"

#include "engine/core/Show.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/stage/datas/GP_Datas.h"

namespace {}  // namespace

void Board_RanksView::OnEnable() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  GP_Datas::allAbilities().clear();
  Refresh();
}

void Board_RanksView::OnPressedButtonBack() {
  if (Board_Ranks::exitEvent()) Board_Ranks::exitEvent()();
}

// ---- the opening ----

void Board_RanksView::HideAll() {
  for (const auto& row : allInsertRewards) Show(row, false);
  if (parentRanks)
    for (int i = 0; i < parentRanks->childCount(); ++i) parentRanks->GetChild(i)->gameObject().SetActive(false);
  if (textTimer) textTimer->SetText("");
  for (const auto& notice :
       {popupErrorForceExit, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupBan, popupNoPoints})
    Show(notice, false);
  Show(popupJoinRankings, false);
  Show(popupProfile, false);
  Show(popupRewards, false);
  Show(popupSummaryRewards, false);
  listArea.Enable(true);
  Show(cover, false);
}

void Board_RanksView::Refresh() {
  StopOpening();
  checkRank_ = updateStateTimer_ = {};
  HideAll();
  // The span turns negative when the stored LogInDays lies ahead of the device clock, as when the
  // clock was set back after the last login.
  if (MyLibrary::CheatTimeLogIn("LogInDays") < TimeSpan::zero()) {
    ShowCheatNotice(-11);
    return;
  }
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup([this] { Show(cover, true); }, {}, true);
    return;
  }
  if (Board_Ranks::RequestAccess()) {
    StartAccessChecks(Board_Ranks::IsOpenPath());
    return;
  }
  if (!popupJoinRankings) return;
  popupJoinRankings->SetPopup([this] { Join(); },
                              [this] {
                                SetLoading(false);
                                OnPressedButtonBack();
                              },
                              false);
}

void Board_RanksView::Join() {
  const int price = Board_Ranks::joinPrice();
  // Exactly the price is enough: 2000 coins against 2000 leave 0. With 1999 the return comes
  // before anything is taken, and the join popup stays open for another try.
  if (GameDatas::Coins() < price) {
    Popup_Notices::NoCoins({});
    return;
  }
  GameDatas::SetCoins(GameDatas::Coins() - price);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
  // Refresh reads this flag, so a later opening skips the popup and the price.
  Board_Ranks::SetRequestAccess(1);
  StartAccessChecks(Board_Ranks::IsOpenPath());
  Show(popupJoinRankings, false);
}

void Board_RanksView::OnAccessPassed() { RestartCheckRanks(); }
