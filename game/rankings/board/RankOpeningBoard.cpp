/*
 * Drives what the ranking boards share while they open and while their list is in use.
 * StartAccessChecks sets the deadline, raises the loading cover and starts the check, whose
 * outcome OnAccess turns into either the board's own next step or a notice. SetLoading ties the
 * guard routine to the cover, and the guard gives up on a lost network or a passed deadline. The
 * popups over the list switch its scrolling off and hand it back through their callback.
 */
#include "game/rankings/board/RankOpeningBoard.h"

#include <cmath>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/home/notices/OpenLink.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/Board_Profile.h"
#include "game/rankings/board/ItemRank.h"
#include "game/rankings/board/RankListLayout.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/ui/templates/PooledMarks.h"

void RankOpeningBoard::OpenBoard() { gameObject().SetActive(true); }
void RankOpeningBoard::CloseBoard() { gameObject().SetActive(false); }
void RankOpeningBoard::Escape() {
  if (!CloseShownPopup()) OnPressedButtonBack();
}

bool RankOpeningBoard::CloseShownPopup() {
  Popup* shown = Popup::ShownOn(transform());
  if (shown) shown->OnPressedButtonExit();
  return shown;
}

// Refreshes on the change from paused to resumed, not on a repeated resume call. With the loading
// cover up an opening is already under way, so it is left to finish.
void RankOpeningBoard::OnApplicationPause(bool paused) {
  const bool resumed = isPaused && !paused;
  isPaused = paused;
  if (resumed && gameObject().activeInHierarchy() && !(rankLoading && rankLoading->activeSelf())) Refresh();
}

void RankOpeningBoard::Ask(std::function<void(DateTime)> answer) {
  // Made on first use, so a clock set beforehand is kept.
  if (!clock) clock = NetworkClock::On(*this);
  clock(std::move(answer));
}

void RankOpeningBoard::StopOpening() {
  StopAllRoutines();
  // The guard has just been stopped with the rest; an old handle would make the next SetLoading
  // stop a routine that is gone.
  forceBackCoroutine_ = {};
}

void RankOpeningBoard::StartAccessChecks(std::string isOpenPath) {
  // Set before the guard starts, since the guard reads it. SetLoading by itself leaves the
  // deadline as it was.
  timeToOut = world().time().time() + kLoadingSeconds;
  SetLoading(true);
  StartRoutine(RankAccess::Check(std::move(isOpenPath), [this](RankAccess::Outcome outcome) { OnAccess(outcome); }));
}

void RankOpeningBoard::OnAccess(RankAccess::Outcome outcome) {
  using Outcome = RankAccess::Outcome;
  switch (outcome) {
    case Outcome::Passed: OnAccessPassed(); return;
    case Outcome::SwitchUnreadable:
    case Outcome::ConfigUnreadable:
      // Taking the cover down also stops the guard, so it cannot put its own notice over this one.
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
            popupRequiredUpdate->gameObject().SetActive(false);
            OnPressedButtonBack();
            OpenLink(GameHyperlinks::LinkRateUs());
          },
          [this] { OnPressedButtonBack(); }, false);
      return;
    case Outcome::SignInFailed: {
      const engine::Camera* camera = engine::Camera::main();
      PooledMarks::ShowFloatingText(
          "Sign In Failed!", {0, (camera ? camera->transform().position().y : 0) - 1, transform().position().z - 3},
          engine::Color{1, 1, 1, 1}, Board_Profile::kNoticeTextPool);
      SetLoading(false);
      ShowLeaving(popupErrorForceExit, true);
      return;
    }
    // The cover stays up under these two; its guard rests while the ban notice shows.
    case Outcome::BanUnreadable: ShowLeaving(popupErrorForceExit, false); return;
    case Outcome::Banned:
      if (popupBan)
        popupBan->SetPopup(
            {}, [this] { OnPressedButtonBack(); }, true);
      return;
  }
}

void RankOpeningBoard::ShowLeaving(const engine::Ref<Popup_Notices>& notice, bool covered) {
  if (!notice) return;
  notice->SetPopup(
      [this, covered] {
        // The cover goes up first, so it is already in place when Back begins to leave.
        if (covered) Show(cover, true);
        OnPressedButtonBack();
      },
      [this] { SetLoading(false); }, true);
}

void RankOpeningBoard::ShowCheatNotice(float z) {
  // Made once and kept: later calls reuse the notice, so their z has no effect, but its close
  // action is set anew each time.
  if (!cheatTimeNotice_) {
    const engine::Template* notice = engine::Resources::TryLoad(Popup_CheatTime::kTemplate);
    if (!notice) return;
    engine::GameObject* made = engine::Instantiate(*notice, &transform());
    made->transform().SetLocalPosition({0, 0, z});
    cheatTimeNotice_ = made->GetComponent<Popup_Notices>();
    if (!cheatTimeNotice_) return;
    if (cheatTimeNotice_->textInfo)
      cheatTimeNotice_->textInfo->SetText(language::LanguageManager::GetText("txt_ban_online"));
  }
  cheatTimeNotice_->SetPopup(
      {}, [this] { OnPressedButtonBack(); }, true);
}

void RankOpeningBoard::SetLoading(bool shown) {
  Show(rankLoading, shown);
  // The old guard is stopped whichever way the cover goes, so two never run at once. Calling with
  // true again restarts the guard and the network wait, though not the deadline.
  if (forceBackCoroutine_) StopRoutine(forceBackCoroutine_);
  forceBackCoroutine_ = {};
  if (!shown) return;
  loadingSince_ = world().time().realtimeSinceStartup();
  forceBackCoroutine_ = StartRoutine(CheckForceBack());
}

void RankOpeningBoard::OnPressedButtonRewards() {
  if (!popupRewards) return;
  listArea.Enable(false);
  popupRewards->animEventCallback = [this] { listArea.Enable(true); };
  popupRewards->gameObject().SetActive(true);
}

void RankOpeningBoard::ShowRow(engine::Transform* rows, int index, const Rankings::RankStruct& entry, bool isMine,
                               bool obstacle) {
  Rankings::ItemRank* row = RankListLayout::Row(rows, index);
  if (!row) return;
  row->Setup(entry, index, isMine, obstacle);
  // Rows are reused between fills, so the tap action is set again each time; it passes the tapped
  // row and so reads whichever player the row holds by then.
  row->onClick = [this](Rankings::ItemRank& tapped) { OnPressedButtonShowProfile(tapped); };
  row->gameObject().SetActive(true);
}

void RankOpeningBoard::ShowSeasonRewards(int place, int amount) {
  using language::LanguageManager;
  engine::SetText(textHeaderRewards, LanguageManager::GetText("txt_endless_header_rewards"));
  engine::SetText(
      textCollectRewards,
      Morvix::Utility::FormatText(LanguageManager::GetText("txt_endless_season_rewards"), {std::to_string(place)}));
  engine::SetText(textValueRewards, NumberText::Grouped(amount));
  if (!popupSummaryRewards) {
    Refresh();
    return;
  }
  // The refresh waits for the popup's callback; refreshing here would rerun the opening while the
  // prize is still on show.
  popupSummaryRewards->animEventCallback = [this] { Refresh(); };
  popupSummaryRewards->gameObject().SetActive(true);
}

void RankOpeningBoard::OnPressedButtonShowProfile(Rankings::ItemRank& rankItem) {
  // Checked before the list is held still, because the profile popup's callback is what frees it
  // again.
  if (!popupProfile || !FirebaseDatabaseManager::CanActive() || !OnlinePaths::IsAccountKey(rankItem.id)) return;
  listArea.Enable(false);
  popupProfile->animEventCallback = [this] { listArea.Enable(true); };
  popupProfile->SetProfile(rankItem.id);
}

// Each failure notice shows once: the guard ends with it.
engine::Routine RankOpeningBoard::CheckForceBack() {
  while (true) {
    // While the ban notice shows, the checks and the count rest, but the deadline itself keeps
    // running.
    const bool banShown = popupBan && popupBan->gameObject().activeSelf();
    if (rankLoading && rankLoading->activeSelf() && !banShown) {
      // Tested before the deadline, so a lost network wins when both hold.
      if (!FirebaseDatabaseManager::CanActive() || NetworkClock::OutOfReachSince(loadingSince_)) {
        ShowLeaving(popupNoInternet, false);
        co_return;
      }
      // The label shows whole seconds cut towards zero: 99.8 left reads 99 and 0.4 reads 0. The
      // notice comes once the value drops below zero.
      const double left = timeToOut - world().time().time();
      if (left < 0) {
        ShowLeaving(popupErrorForceExit, false);
        co_return;
      }
      if (textTimeExit) textTimeExit->SetText(std::to_string(static_cast<long long>(std::trunc(left))));
    }
    // The wait is in real time while the count above is in engine time, so the network test goes
    // on even if engine time stands still.
    co_await engine::WaitForSecondsRealtime{kGuardStep};
  }
}
