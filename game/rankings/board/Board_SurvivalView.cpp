/*
 * Runs the survival and obstacle boards from the moment they show to the start of a run. OnEnable
 * sets the shared stage and mode state, fills the labels and ends in Refresh, which clears what an
 * earlier opening left and looks at the device clock and the network before it hands over to the
 * access checks. OnAccessPassed then starts the SetRanks routine. A press on play goes through the
 * notices to ThrowGetStrongest, which pays the energy and loads the game scene.
 */
#include "game/rankings/board/Board_SurvivalView.h"

#include "engine/core/Show.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;

namespace {

// The button's look, the press and the final start all ask this one test, so they agree. Exactly
// the price is enough: 15 passes, 14 does not.
bool HasEnergy() { return Board_Stage::NeedsNoEnergy() || GameDatas::Energy() >= SurvivalRanks::costEnergy; }

}  // namespace

std::string Board_SurvivalView::PlayText() {
  if (Board_Stage::NeedsNoEnergy()) return LanguageManager::GetText("txt_fight");
  return Morvix::Utility::FormatText(
      "{0} <sprite=2> {1}", {LanguageManager::GetText("txt_fight"), std::to_string(SurvivalRanks::costEnergy)});
}

void Board_SurvivalView::OnEnable() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  if (textRoom) textRoom->SetText("");
  Show(roomMark, false);
  Show(noPointObject, false);
  Board_Survival::type() = endlessType;
  // Cleared before Refresh() runs below, because Refresh() shows btnPlay by this flag.
  isReadyToPlay = false;
  if (interestWatch) {
    // The label is built again on each reset, because whether a run is free decides if the price
    // is part of the text.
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
    // Only the first place gets an icon; the others pass an empty sprite.
    if (allRewards[i])
      allRewards[i]->Show(SurvivalRanks::GetStringNumberRank(i), gems, i == 0 ? placeOneIcon : engine::Sprite{});
    if (allInsertRewards[i])
      allInsertRewards[i]->Show(
          LanguageManager::GetText("txt_position") + " " + SurvivalRanks::GetStringNumberRank(i) + ":", gems, {});
  }
  Refresh();
}

void Board_SurvivalView::SetPlayButton() {
  if (textPlay) textPlay->SetText(PlayText());
  // The effect is fully on while the player cannot pay and off when they can.
  if (btnIconRenderer) btnIconRenderer->material().SetFloat("_EffectAmount", HasEnergy() ? 0.f : 1.f);
}

// ---- the opening ----

void Board_SurvivalView::Refresh() {
  // Refresh() can run again on an open board, so the earlier opening and both routine handles are
  // let go before the view is reset.
  StopOpening();
  setRanks_ = updateTime_ = {};
  if (interestWatch) interestWatch->StartWatching(false);
  for (const auto& notice :
       {popupErrorForceExit, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupBan, popupGetPower})
    Show(notice, false);
  Show(popupProfile, false);
  listArea.Enable(true);
  Show(cover, false);
  Show(coverSummary, false);
  HideRows();
  Show(btnPlay, isReadyToPlay);
  // A negative span ends the opening before the network is asked; a span of zero passes.
  if (MyLibrary::CheatTimeLogIn("LogInDays") < TimeSpan::zero()) {
    ShowCheatNotice(-22);
    return;
  }
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup([this] { Show(cover, true); }, {}, true);
    return;
  }
  StartAccessChecks(SurvivalRanks::pathRoot(endlessType) + "/is-open");
}

void Board_SurvivalView::OnAccessPassed() { setRanks_ = StartRoutine(SetRanks()); }

// ---- the buttons ----

void Board_SurvivalView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardMaps, LoadBoardMode::Single));
}

BoardID Board_SurvivalView::OwnBoard() const {
  return endlessType == EndlessType::Normal ? BoardID::BoardSurvival : BoardID::BoardObstacle;
}

void Board_SurvivalView::OnPressedButtonUpgrade() { TechLabRequest::Open(*this, OwnBoard()); }

void Board_SurvivalView::OnPressedButtonPlay() {
  // Too little energy ends the press here, before either popup is shown.
  if (!HasEnergy()) {
    PlayNotices::NoEnergy(*this);
    return;
  }
  // The pre-fight notice comes before the advice here (BeforePlay advises first).
  const auto confirm = [this] {
    // Two ways onward are handed over: the first goes straight to ThrowGetStrongest(), the second
    // sets the flag to ignore the advice before it does the same.
    PlayNotices::AdviseOrPlay(*this, OwnBoard(), noPopup, [this] { ThrowGetStrongest(); },
                              {[this] { OnPressedButtonPlayThrowGetStrongest(); }});
  };
  if (popupGetPower) popupGetPower->SetPopup(confirm, {}, true);
  else confirm();
}

void Board_SurvivalView::OnPressedButtonPlayThrowGetStrongest() {
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

void Board_SurvivalView::ThrowGetStrongest() {
  // Energy is tested again because popups may have stood between the press and this call.
  // isQuiting is set before paying, so a second call returns here and the price is taken once: 40
  // energy becomes 25, not 10.
  if (!HasEnergy() || isQuiting) return;
  isQuiting = true;
  if (!Board_Stage::NeedsNoEnergy()) RunStart::PayEnergy(*this, SurvivalRanks::costEnergy);
  if (endlessType == EndlessType::Normal) LogEvents::LogPlaySurvivalModeEvent();
  else LogEvents::LogPlayEndlessModeEvent();
  RunStart::LoadGameScene();
}
