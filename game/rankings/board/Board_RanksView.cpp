#include "game/rankings/board/Board_RanksView.h"

#include <cmath>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/OpenLink.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void Hide(const engine::Ref<T>& part) {
  if (part) part->gameObject().SetActive(false);
}

}  // namespace

void Board_RanksView::OpenBoard() { gameObject().SetActive(true); }
void Board_RanksView::CloseBoard() { gameObject().SetActive(false); }
void Board_RanksView::Escape() { OnPressedButtonBack(); }

void Board_RanksView::OnEnable() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  GP_Datas::allAbilities().clear();
  Refresh();
}

void Board_RanksView::OnApplicationPause(bool paused) {
  const bool resumed = isPaused && !paused;
  isPaused = paused;
  if (resumed && gameObject().activeInHierarchy() && !(rankLoading && rankLoading->activeSelf())) Refresh();
}

void Board_RanksView::OnPressedButtonBack() {
  if (Board_Ranks::exitEvent()) Board_Ranks::exitEvent()();
}

void Board_RanksView::Ask(std::function<void(DateTime)> answer) {
  if (!clock) clock = NetworkClock::On(*this);
  clock(std::move(answer));
}

// ---- the opening ----

void Board_RanksView::HideAll() {
  for (const auto& row : allInsertRewards) Hide(row);
  if (parentRanks)
    for (int i = 0; i < parentRanks->childCount(); ++i) parentRanks->GetChild(i)->gameObject().SetActive(false);
  if (textTimer) textTimer->SetText("");
  for (const auto& notice : {popupErrorForceExit, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupBan,
                             popupNoPoints})
    Hide(notice);
  Hide(popupJoinRankings);
  Hide(popupProfile);
  Hide(popupRewards);
  Hide(popupSummaryRewards);
  listArea.Enable(true);
  Show(cover, false);
}

void Board_RanksView::Refresh() {
  StopAllRoutines();
  forceBackCoroutine_ = checkRank_ = updateStateTimer_ = {};
  HideAll();
  if (MyLibrary::CheatTimeLogIn("LogInDays") < TimeSpan::zero()) {
    ShowCheatNotice();
    return;
  }
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup([this] { Show(cover, true); }, {}, true);
    return;
  }
  if (Board_Ranks::RequestAccess()) {
    StartAccessChecks();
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
  if (GameDatas::Coins() < price) {
    Popup_Notices::NoCoins({});
    return;
  }
  GameDatas::SetCoins(GameDatas::Coins() - price);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
  Board_Ranks::SetRequestAccess(1);
  StartAccessChecks();
  Hide(popupJoinRankings);
}

void Board_RanksView::StartAccessChecks() {
  timeToOut = world().time().time() + kLoadingSeconds;
  SetLoading(true);
  StartRoutine(RankAccess::Check(Board_Ranks::IsOpenPath(), [this](Outcome outcome) { OnAccess(outcome); }));
}

void Board_RanksView::OnAccess(Outcome outcome) {
  switch (outcome) {
    case Outcome::Passed: RestartCheckRanks(); return;
    case Outcome::SwitchUnreadable:
    case Outcome::ConfigUnreadable:
      SetLoading(false);
      ShowLeaving(popupErrorForceExit, true);
      return;
    case Outcome::Closed:
      SetLoading(false);
      ShowLeaving(popupMaintanance, false);
      return;
    case Outcome::UpdateRequired:
      SetLoading(false);
      if (!popupRequiredUpdate) return;
      popupRequiredUpdate->SetPopup(
          [this] {
            Hide(popupRequiredUpdate);
            OnPressedButtonBack();
            OpenLink(GameHyperlinks::LinkRateUs());
          },
          [this] { OnPressedButtonBack(); }, false);
      return;
    case Outcome::SignInFailed:
      ShowSignInFailed();
      SetLoading(false);
      ShowLeaving(popupErrorForceExit, true);
      return;
    // The cover stays up under these two; its guard rests while the ban notice shows.
    case Outcome::BanUnreadable: ShowLeaving(popupErrorForceExit, false); return;
    case Outcome::Banned:
      if (popupBan) popupBan->SetPopup({}, [this] { OnPressedButtonBack(); }, true);
      return;
  }
}

void Board_RanksView::ShowLeaving(const engine::Ref<Popup_Notices>& notice, bool covered) {
  if (!notice) return;
  notice->SetPopup(
      [this, covered] {
        if (covered) Show(cover, true);
        OnPressedButtonBack();
      },
      {}, true);
}

void Board_RanksView::ShowSignInFailed() {
  const engine::Vector3 at = transform().position();
  const engine::Camera* camera = engine::Camera::main();
  PooledMarks::ShowFloatingText("Sign In Failed!", {0, (camera ? camera->transform().position().y : 0) - 1, at.z - 3},
                                engine::Color{1, 1, 1, 1}, Board_Profile::kNoticeTextPool);
}

void Board_RanksView::ShowCheatNotice() {
  if (!cheatTimeNotice_) {
    const engine::Template* notice = engine::Resources::TryLoad(Popup_CheatTime::kTemplate);
    if (!notice) return;
    engine::GameObject* made = engine::Instantiate(*notice, &transform());
    made->transform().SetLocalPosition({0, 0, -11});
    cheatTimeNotice_ = made->GetComponent<Popup_Notices>();
    if (!cheatTimeNotice_) return;
    if (cheatTimeNotice_->textInfo) cheatTimeNotice_->textInfo->SetText(language::LanguageManager::GetText("txt_ban_online"));
  }
  cheatTimeNotice_->SetPopup({}, [this] { OnPressedButtonBack(); }, true);
}

// ---- the loading cover and its guard ----

void Board_RanksView::SetLoading(bool shown) {
  Show(rankLoading, shown);
  if (forceBackCoroutine_) StopRoutine(forceBackCoroutine_);
  forceBackCoroutine_ = {};
  if (shown) forceBackCoroutine_ = StartRoutine(CheckForceBack());
}

// Each failure notice shows once: the guard ends with it.
engine::Routine Board_RanksView::CheckForceBack() {
  while (true) {
    const bool banShown = popupBan && popupBan->gameObject().activeSelf();
    if (rankLoading && rankLoading->activeSelf() && !banShown) {
      if (!FirebaseDatabaseManager::CanActive()) {
        ShowLeaving(popupNoInternet, false);
        co_return;
      }
      const double left = timeToOut - world().time().time();
      if (left < 0) {
        ShowLeaving(popupErrorForceExit, false);
        co_return;
      }
      if (textTimeExit) textTimeExit->SetText(std::to_string(static_cast<long long>(std::trunc(left))));
      Show(btnForceBack, left < kBackButtonLeft);
    }
    co_await engine::WaitForSecondsRealtime{kGuardStep};
  }
}
