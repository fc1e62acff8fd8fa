/*
 * Keeps the menu bar in step with the boards and turns button presses into board requests. Open
 * and close events decide whether the buttons show, while a separate routine refreshes the dots.
 * Most buttons go through Open, which posts an OpenBoard event; the shop button calls the shop's
 * own opener instead.
 */
#include "game/home/board/Menu_Bar.h"

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/home/board/Focus_System.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

void Menu_Bar::Start() {
  EventDispatcherExtension::RegisterListener(*this, EventID::OpenBoard, &Menu_Bar::OnBoardOpened);
  EventDispatcherExtension::RegisterListener(*this, EventID::CloseBoard, &Menu_Bar::OnBoardClosed);
}

void Menu_Bar::OnEnable() { StartRoutine(ShowMarkers()); }

void Menu_Bar::OnBoardOpened(const BoardEvent& opened) {
  if (!bar) return;
  // The log-in board decides by its tab: tab 1 hides the buttons, another tab shows them. Other
  // boards bring the buttons back only in Single mode, so a popup opened over the log-in board
  // leaves them hidden.
  if (opened.id == BoardID::BoardLogIn) bar->SetActive(Board_GiftLogin::defaultTab() != 1);
  else if (opened.mode == LoadBoardMode::Single) bar->SetActive(true);
}

void Menu_Bar::OnBoardClosed(BoardID closed) {
  if (bar && closed == BoardID::BoardLogIn) bar->SetActive(true);
}

engine::Routine Menu_Bar::ShowMarkers() {
  while (true) {
    // The dots are set before the first wait, so they are right as soon as the routine runs.
    if (markHome) markHome->SetActive(Focus_System::HasHomeFocus());
    if (markQuest) markQuest->SetActive(Focus_System::HasQuestFocus());
    if (markShop) markShop->SetActive(Focus_System::HasShopFocus());
    co_await engine::WaitForSecondsRealtime{1};
  }
}

void Menu_Bar::OnPressedButtonOpenBoardCards() {
  if (cardsLocked) {
    Popup_Notices::ComingSoon();
    return;
  }
  if (BoardManager::currentBoard() != BoardID::BoardCombo) Open(BoardID::BoardCombo);
}

void Menu_Bar::OnPressedButtonHome() { Open(BoardID::BoardHome); }
void Menu_Bar::OnPressedButtonQuest() { Open(BoardID::BoardQuest); }
void Menu_Bar::OnPressedButtonShop() {
  // This path bypasses Open, so it needs its own check against reopening the current board.
  if (BoardManager::currentBoard() != BoardID::BoardShopBig) Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardHome);
}
void Menu_Bar::OnPressedButtonDropItems() { Open(BoardID::BoardDropItems); }

void Menu_Bar::Open(BoardID board) {
  if (BoardManager::currentBoard() == board) return;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(board, LoadBoardMode::Single));
}
