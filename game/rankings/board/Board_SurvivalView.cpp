#include "game/rankings/board/Board_SurvivalView.h"

#include <cmath>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ads_analytics/analytics/LogEvents.h"
#include "game/campaign/maps/Board_Maps.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/OpenLink.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/templates/PooledMarks.h"

using language::LanguageManager;

namespace {

constexpr int kFreeEnergyBuff = 1;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void Hide(const engine::Ref<T>& part) {
  if (part) part->gameObject().SetActive(false);
}

bool HasEnergy() { return Board_SurvivalView::IsFree() || GameDatas::Energy() >= SurvivalRanks::costEnergy; }

}  // namespace

bool Board_SurvivalView::IsFree() { return GameDatas::IsProVersion() || Board_Maps::IsActived(kFreeEnergyBuff); }

std::string Board_SurvivalView::PlayText() {
  if (IsFree()) return LanguageManager::GetText("txt_fight");
  return Morvix::Utility::FormatText("{0} <sprite=2> {1}",
                                     {LanguageManager::GetText("txt_fight"), std::to_string(SurvivalRanks::costEnergy)});
}

void Board_SurvivalView::OpenBoard() { gameObject().SetActive(true); }
void Board_SurvivalView::CloseBoard() { gameObject().SetActive(false); }
void Board_SurvivalView::Escape() { OnPressedButtonBack(); }

void Board_SurvivalView::OnEnable() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  if (textRoom) textRoom->SetText("");
  Show(noPointObject, false);
  Board_Survival::type() = endlessType;
  isReadyToPlay = false;
  if (interestWatch) {
    interestWatch->onReset = [this] {
      if (textPlay) textPlay->SetText(PlayText());
    };
    interestWatch->StartWatching(true);
  }
  Stage_Datas::ModeCurrent() = 0;
  GameMode::playMode() = PlayMode::Survival;
  GP_Datas::allAbilities().clear();
  if (textInfo) textInfo->SetText(LanguageManager::GetText("txt_survival_info"));
  SetPlayButton();
  for (int i = 0; i < 6; ++i) {
    const std::string gems = NumberText::Grouped(SurvivalRanks::rewardGems[i]);
    if (allRewards[i]) allRewards[i]->Show(SurvivalRanks::GetStringNumberRank(i), gems, i == 0 ? placeOneIcon : engine::Sprite{});
    if (allInsertRewards[i])
      allInsertRewards[i]->Show(LanguageManager::GetText("txt_position") + " " + SurvivalRanks::GetStringNumberRank(i) + ":", gems,
                                {});
  }
  Refresh();
}

void Board_SurvivalView::OnApplicationPause(bool paused) {
  const bool resumed = isPaused && !paused;
  isPaused = paused;
  if (resumed && gameObject().activeInHierarchy() && !(rankLoading && rankLoading->activeSelf())) Refresh();
}

void Board_SurvivalView::SetPlayButton() {
  if (textPlay) textPlay->SetText(PlayText());
  if (btnIconRenderer) btnIconRenderer->material().SetFloat("_EffectAmount", HasEnergy() ? 0.f : 1.f);
}

void Board_SurvivalView::Ask(std::function<void(DateTime)> answer) {
  if (!clock) clock = NetworkClock::On(*this);
  clock(std::move(answer));
}

// ---- the opening ----

void Board_SurvivalView::Refresh() {
  StopAllRoutines();
  forceBackCoroutine_ = setRanks_ = updateTime_ = {};
  if (interestWatch) interestWatch->StartWatching(false);
  for (const auto& notice : {popupErrorForceExit, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupBan, popupGetPower})
    Hide(notice);
  Hide(popupProfile);
  listArea.Enable(true);
  Show(cover, false);
  Show(coverSummary, false);
  HideRows();
  Show(btnPlay, isReadyToPlay);
  if (MyLibrary::CheatTimeLogIn("LogInDays") < TimeSpan::zero()) {
    ShowCheatNotice();
    return;
  }
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup([this] { Show(cover, true); }, {}, true);
    return;
  }
  timeToOut = world().time().time() + kLoadingSeconds;
  SetLoading(true);
  StartRoutine(RankAccess::Check(SurvivalRanks::pathRoot(endlessType) + "/is-open",
                                 [this](RankAccess::Outcome outcome) { OnAccess(outcome); }));
}

void Board_SurvivalView::OnAccess(RankAccess::Outcome outcome) {
  using Outcome = RankAccess::Outcome;
  switch (outcome) {
    case Outcome::Passed: setRanks_ = StartRoutine(SetRanks()); return;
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
    case Outcome::SignInFailed: {
      const engine::Camera* camera = engine::Camera::main();
      PooledMarks::ShowFloatingText("Sign In Failed!",
                                    {0, (camera ? camera->transform().position().y : 0) - 1, transform().position().z - 3},
                                    engine::Color{1, 1, 1, 1}, Board_Profile::kNoticeTextPool);
      SetLoading(false);
      ShowLeaving(popupErrorForceExit, true);
      return;
    }
    // The cover stays up under these two; its guard rests while the ban notice shows.
    case Outcome::BanUnreadable: ShowLeaving(popupErrorForceExit, false); return;
    case Outcome::Banned:
      if (popupBan) popupBan->SetPopup({}, [this] { OnPressedButtonBack(); }, true);
      return;
  }
}

void Board_SurvivalView::ShowLeaving(const engine::Ref<Popup_Notices>& notice, bool covered) {
  if (!notice) return;
  notice->SetPopup(
      [this, covered] {
        if (covered) Show(cover, true);
        OnPressedButtonBack();
      },
      {}, true);
}

void Board_SurvivalView::ShowCheatNotice() {
  if (!cheatTimeNotice_) {
    const engine::Template* notice = engine::Resources::TryLoad(Popup_CheatTime::kTemplate);
    if (!notice) return;
    engine::GameObject* made = engine::Instantiate(*notice, &transform());
    made->transform().SetLocalPosition({0, 0, -22});
    cheatTimeNotice_ = made->GetComponent<Popup_Notices>();
    if (!cheatTimeNotice_) return;
    if (cheatTimeNotice_->textInfo) cheatTimeNotice_->textInfo->SetText(LanguageManager::GetText("txt_ban_online"));
  }
  cheatTimeNotice_->SetPopup({}, [this] { OnPressedButtonBack(); }, true);
}

void Board_SurvivalView::SetLoading(bool shown) {
  Show(rankLoading, shown);
  if (forceBackCoroutine_) StopRoutine(forceBackCoroutine_);
  forceBackCoroutine_ = {};
  if (shown) forceBackCoroutine_ = StartRoutine(CheckForceBack());
}

// Each failure notice shows once: the guard ends with it.
engine::Routine Board_SurvivalView::CheckForceBack() {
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

// ---- the buttons ----

void Board_SurvivalView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardMaps, LoadBoardMode::Single));
}

void Board_SurvivalView::OnPressedButtonUpgrade() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardUpgrades, LoadBoardMode::Single));
}

void Board_SurvivalView::OnPressedButtonPlay() {
  if (!HasEnergy()) {
    PlayNotices::NoEnergy(*this);
    return;
  }
  const auto confirm = [this] {
    if (!Board_Stage::IsNotStrongest() || noPopup)
      ThrowGetStrongest();
    else
      PlayNotices::GetStrongest(*this, {btnUpPower, btnThrowPower}, [this] { noPopup = true; });
  };
  if (popupGetPower)
    popupGetPower->SetPopup(confirm, {}, true);
  else
    confirm();
}

void Board_SurvivalView::OnPressedButtonPlayThrowGetStrongest() {
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

void Board_SurvivalView::ThrowGetStrongest() {
  if (!HasEnergy() || isQuiting) return;
  isQuiting = true;
  if (!IsFree()) RunStart::PayEnergy(*this, SurvivalRanks::costEnergy);
  if (endlessType == EndlessType::Normal) LogEvents::LogPlaySurvivalModeEvent();
  RunStart::LoadGameScene();
}
