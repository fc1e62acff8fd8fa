#include "game/campaign/stage_board/PlayNotices.h"

#include "game/campaign/stage_board/Board_Stage.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/entry/Board_ShopEnergy.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/techlab_hub/TechLabRequest.h"

using language::LanguageManager;

namespace PlayNotices {

namespace {

void Open(engine::Component& board, BoardID id, LoadBoardMode mode) {
  EventDispatcherExtension::PostEvent(board, EventID::OpenBoard, BoardEvent(id, mode));
}

void PlaceAdviceButtons(const AdviceButtons& buttons, bool first) {
  if (!buttons.upgrade) return;
  engine::Transform& upgrade = buttons.upgrade->transform();
  engine::Vector3 at = upgrade.localPosition();
  at.x = first || !buttons.playAnyway ? 0.f : -buttons.playAnyway->transform().localPosition().x;
  upgrade.SetLocalPosition(at);
  buttons.upgrade->SetActive(true);
  if (buttons.playAnyway) buttons.playAnyway->SetActive(!first);
}

}  // namespace

void NoEnergy(engine::Component& board) {
  Show("txt_notenoughenergy", "txt_notenoughenergy_desc", [&board] {
    Board_ShopEnergy::backBoard() = BoardManager::currentBoard();
    Open(board, BoardID::BoardShopEnergy, LoadBoardMode::PopUp);
  });
}

void BeforePlay(engine::Component& board, BoardID from, bool hasEnergy, const AdviceButtons& buttons, bool& adviceDismissed,
                const std::function<void()>& play, const AdviceHooks& hooks) {
  if (hasEnergy)
    AdviseOrPlay(board, from, buttons, adviceDismissed, play, hooks);
  else
    NoEnergy(board);
}

void AdviseOrPlay(engine::Component& board, BoardID from, const AdviceButtons& buttons, bool& adviceDismissed,
                  const std::function<void()>& play, const AdviceHooks& hooks) {
  if (!Board_Stage::IsNotStrongest() || adviceDismissed) {
    play();
    return;
  }
  GetStrongest(
      board, from, buttons,
      [&adviceDismissed, closed = hooks.closed] {
        adviceDismissed = true;
        if (closed) closed();
      },
      hooks.toLab);
}

void GetStrongest(engine::Component& board, BoardID from, const AdviceButtons& buttons, std::function<void()> dismissed,
                  std::function<void()> toLab) {
  PlayerPreferences::SetInt("CountOpen", PlayerPreferences::GetInt("CountOpen", 0) + 1);
  const bool first = PlayerPreferences::GetInt("FirstGetPower", 0) == 0;
  if (first) PlayerPreferences::SetInt("FirstGetPower", 1);
  PlaceAdviceButtons(buttons, first);
  if (!Popup_Notices::Shared()) {
    dismissed();
    return;
  }
  const auto confirm = [&board, from, toLab = std::move(toLab)] {
    if (toLab) toLab();
    TechLabRequest::Open(board, from);
  };
  Show("txt_getstrongest", "txt_getstrongest_desc", confirm, std::move(dismissed));
}

void Show(const char* header, const char* info, std::function<void()> confirm, std::function<void()> exit) {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(LanguageManager::GetText(header), LanguageManager::GetText(info), std::move(confirm), std::move(exit), true);
}

}  // namespace PlayNotices
