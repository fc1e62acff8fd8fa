/*
 * Decides whether a board's run may start, and shows the notice that holds it back. BeforePlay
 * checks energy first and then passes to AdviseOrPlay, which either runs the board's step or has
 * GetStrongest show the advice. The steps are handed to the notices as callbacks and run later, so
 * the board and its dismissed flag, both held by reference, must outlive the notice that is
 * showing.
 */
#include "game/campaign/stage_board/PlayNotices.h"

#include "game/campaign/stage_board/AdviceNotice.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/shop/Board_ShopEnergy.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

using language::LanguageManager;

namespace PlayNotices {

namespace {

void Open(engine::Component& board, BoardID id, LoadBoardMode mode) {
  EventDispatcherExtension::PostEvent(board, EventID::OpenBoard, BoardEvent(id, mode));
}

}  // namespace

void NoEnergy(engine::Component& board) {
  Show("txt_notenoughenergy", "txt_notenoughenergy_desc", [&board] {
    // Taken when the player confirms and before the event goes out, so that it names the board in
    // front at that moment and not the shop.
    Board_ShopEnergy::backBoard() = BoardManager::currentBoard();
    Open(board, BoardID::BoardShopEnergy, LoadBoardMode::PopUp);
  });
}

void BeforePlay(engine::Component& board, BoardID from, bool hasEnergy, bool& adviceDismissed,
                const std::function<void()>& play, const AdviceHooks& hooks) {
  if (hasEnergy) AdviseOrPlay(board, from, adviceDismissed, play, hooks);
  else NoEnergy(board);
}

void AdviseOrPlay(engine::Component& board, BoardID from, bool& adviceDismissed, const std::function<void()>& play,
                  const AdviceHooks& hooks) {
  // A dismissal lets later attempts through even if the ship is still the weaker one.
  if (!Board_Stage::IsNotStrongest() || adviceDismissed) {
    play();
    return;
  }
  // The flag is captured by reference so that closing the advice changes the board's own copy,
  // while the hook is copied because `hooks` may be gone by then.
  const auto dismissed = [&adviceDismissed, closed = hooks.closed] {
    adviceDismissed = true;
    if (closed) closed();
  };
  GetStrongest(board, from, dismissed, hooks.playAnyway, hooks.toLab);
}

void GetStrongest(engine::Component& board, BoardID from, std::function<void()> dismissed,
                  std::function<void()> playAnyway, std::function<void()> toLab) {
  PlayerPreferences::SetInt("CountOpen", PlayerPreferences::GetInt("CountOpen", 0) + 1);
  // Read before it is saved as 1, so `first` stays true for this showing and is false from the
  // next.
  const bool first = PlayerPreferences::GetInt("FirstGetPower", 0) == 0;
  if (first) PlayerPreferences::SetInt("FirstGetPower", 1);
  AdviceNotice* advice = AdviceNotice::Shared();
  if (!advice) {
    // With nothing to show, the advice counts as dismissed. Play is not started here; the board's
    // next attempt goes through.
    dismissed();
    return;
  }
  const auto confirm = [&board, from, toLab = std::move(toLab)] {
    if (toLab) toLab();
    TechLabRequest::Open(board, from);
  };
  advice->Show(first, std::move(playAnyway), confirm, std::move(dismissed));
}

void HideAdvice() {
  // Goes around the `dismissed` callback, so the board's flag stays as it was and the advice can
  // come again.
  if (AdviceNotice* advice = AdviceNotice::Shared()) advice->gameObject().SetActive(false);
}

bool CloseShown() {
  Popup_Notices* shown = Popup_Notices::Shared();
  if (!(shown && shown->gameObject().activeSelf())) {
    const AdviceNotice* advice = AdviceNotice::Shared();
    shown = advice && advice->gameObject().activeSelf() ? advice->notice.get() : nullptr;
  }
  if (!shown) return false;
  // Pressing the notice's exit, instead of just hiding it, lets its closing steps run. One call
  // closes one notice, so with both showing the advice waits for the next call.
  shown->OnPressedButtonExit();
  return true;
}

// When the scene has no shared notice both callbacks are dropped and neither runs.
void Show(const char* header, const char* info, std::function<void()> confirm, std::function<void()> exit) {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(LanguageManager::GetText(header), LanguageManager::GetText(info), std::move(confirm),
                     std::move(exit), true);
}

}  // namespace PlayNotices
