// The hangar's grid, its entry selection, taps on cells and the two hangar slots.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MiddlePivotSort.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/cells/GridCells.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/layout/GridLayoutManager.h"

namespace {

// Builds the hangar's ship list, draws one grid cell per ship and keeps the selection in step with
// the saved slots. Awake fills allDataPlayers, and a ship's position there is also the position of
// its cell, which the lookups rely on. Enabling the board runs Refresh, which fills the cells and
// then lets SelectEntry pick a ship from the requests held in Board_Players. A pick goes through
// Select, which sets cellCurrent and selectedShip before updating the detail panel. Equipping goes
// through SetPlayerUsed, which saves the slots before redrawing the cells concerned.
bool IsPlayerBought(int id) { return Player_Saved_Datas::IsPlayerUnlocked(id); }

// The notice (not enough coins, gems or stars) while one shows over the board.
Popup_Notices* ShownNotice() {
  Popup_Notices* shared = engine::World::Current().FindObjectOfType<Popup_Notices>();
  // A notice that is off, or sits under a parent that is off, counts as none, so Escape and Back
  // move on to their next step.
  return shared && shared->gameObject().activeInHierarchy() ? shared : nullptr;
}

// A missing key reads as 0, so a ship is not lendable until 1 is stored, for example under
// TRIAL_ID_5 for ship 5.
bool Lendable(int id) { return PlayerPreferences::GetInt("TRIAL_ID_" + std::to_string(id), 0) == 1; }

}  // namespace

void Board_PlayersView::QuickSort(std::vector<Player_Info>& datas, int l, int r) {
  SortByMiddlePivot(datas, l, r, [](const Player_Info& ship) { return ship.Star; });
}

// Active ships come first, sorted by rating, and inactive ones follow in catalogue order.
// Reordering this list later without a Refresh would make positions point at other ships' cells.
void Board_PlayersView::Awake() {
  const auto catalogue = Player_Get_Datas::listPlayers();
  for (const Player_Info& ship : catalogue->allPlayers)
    if (ship.Actived) allDataPlayers.push_back(ship);
  // On an empty list the last index would be -1, hence the check.
  if (!allDataPlayers.empty()) QuickSort(allDataPlayers, 0, static_cast<int>(allDataPlayers.size()) - 1);
  for (const Player_Info& ship : catalogue->allPlayers)
    if (!ship.Actived) allDataPlayers.push_back(ship);
}

void Board_PlayersView::OnEnable() { Refresh(); }

void Board_PlayersView::OpenBoard() {
  // Stored before activation, so the flag is already set when OnEnable runs Refresh.
  if (!Player_Get_Datas::IsOpenBoardPlayer()) Player_Get_Datas::SetIsOpenBoardPlayer(true);
  gameObject().SetActive(true);
}

void Board_PlayersView::CloseBoard() { gameObject().SetActive(false); }

// Handles one layer per press, and the first open one wins. With the craft popup and a notice both
// open, the press goes to the craft popup and the notice waits.
void Board_PlayersView::Escape() {
  if (popupPlayer && popupPlayer->activeSelf()) {
    popupPlayer->SetActive(false);
  } else if (popupCraftScript && popupCraftScript->gameObject().activeSelf()) {
    OnPressedButtonExitCraftPopup();
  } else if (Popup_Notices* notice = ShownNotice()) {
    notice->OnPressedButtonExit();
  } else if (Popup_NewPlayer* announced = popupNewPlayer(); announced && announced->gameObject().activeSelf()) {
    announced->OnPressedButtonExit();
  } else if (expanded && !(popupCommingSoon && popupCommingSoon->activeSelf())) {
    ExpandOrHideMainPanel();  // the rank abilities fold away before the board closes
  } else {                    // Back closes the skin shop's notice first
    OnPressedButtonBack();
  }
}

// Checks the popups itself too, so a direct call closes an open one instead of leaving the board.
void Board_PlayersView::OnPressedButtonBack() {
  if (popupPlayer && popupPlayer->activeSelf()) {
    popupPlayer->SetActive(false);
    return;
  }
  if (popupCommingSoon && popupCommingSoon->activeSelf()) {
    popupCommingSoon->SetActive(false);
    return;
  }
  if (Popup_Notices* notice = ShownNotice()) {
    notice->OnPressedButtonExit();
    return;
  }
  // The event must read backBoard before the reset below, or it would carry BoardHome whatever
  // target was set.
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_Players::backBoard(), LoadBoardMode::Single));
  Board_Players::backBoard() = BoardID::BoardHome;
}

Cell* Board_PlayersView::CellAt(int position) const {
  return parentCells ? GridCells::CellAt<Cell>(*parentCells, position) : nullptr;
}

// An unknown id gives 0, the same answer as for the first ship, so a caller that must not touch
// the wrong cell has to compare ids afterwards, as RefreshCellOf does.
int Board_PlayersView::GetIndexCell(int indexPlayer) const {
  const auto found = std::find_if(allDataPlayers.begin(), allDataPlayers.end(),
                                  [indexPlayer](const Player_Info& p) { return p.id == indexPlayer; });
  return found == allDataPlayers.end() ? 0 : static_cast<int>(found - allDataPlayers.begin());
}

std::string Board_PlayersView::GetStatus(int cellIndex) const {
  if (cellIndex < 0 || cellIndex >= static_cast<int>(allDataPlayers.size())) return "";
  // The ship flown: a word, as a bare "S1" says nothing to a player.
  return allDataPlayers[static_cast<std::size_t>(cellIndex)].id == Player_Saved_Datas::GetPlayerUsed(0)
             ? language::LanguageManager::GetText("txt_cell_inuse")
             : "";
}

engine::Sprite Board_PlayersView::GetCellSprite(int playerIndex) const {
  // Sprite 0 is for a ship not owned, and an owned one uses its rank plus one: rank 2 gives sprite
  // 3. With a list of three sprites the clamp below brings that down to 2.
  const int index = IsPlayerBought(playerIndex) ? Player_Saved_Datas::GetPlayerRank(playerIndex) + 1 : 0;
  // Must come before the clamp, whose upper limit would be -1 for an empty list.
  if (listCellSprites.empty()) return {};
  return listCellSprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(listCellSprites.size()) - 1))];
}

bool Board_PlayersView::IsCellOffer(int idPlayer) {
  // The offer is tied to a rank, so a ship whose rank has moved on no longer counts.
  return idPlayer == Player_Saved_Datas::IndexPlayerOffer() &&
         Player_Saved_Datas::GetPlayerRank(idPlayer) == Player_Saved_Datas::IndexPlayerRankOffer();
}

// Position must be a valid index into allDataPlayers. Refresh passes setLock as false for the
// first cell alone, which then skips the call with the active flag and gets the saved level even
// when the ship is not owned.
void Board_PlayersView::FillCell(Cell& cell, int position, bool setLock) {
  const Player_Info& ship = allDataPlayers[static_cast<std::size_t>(position)];
  const bool owned = IsPlayerBought(ship.id);
  cell.SetCell(ship.id, ship.Sprite, owned, GetCellSprite(ship.id), true, GetStatus(position), -1);
  if (setLock) cell.SetCell(ship.Actived);
  cell.SetIsOffer(IsCellOffer(ship.id));
  // For the other cells, -1 stands in for the level of a ship not owned, and an inactive ship gets
  // no SetLv call.
  if (ship.Actived || !setLock) cell.SetLv(owned || !setLock ? Player_Saved_Datas::GetPlayerLevel(ship.id) : -1);
  const auto& legends = Player_Get_Datas::listLegendaryPlayers;
  cell.SetStars(ship.Actived ? ship.Star : -1, std::find(legends.begin(), legends.end(), ship.id) != legends.end());
  const int starCost = Player_Get_Datas::GetCostStarUnlockPlayer(ship.id);
  const std::string tag = starCost != 0 && !owned ? Morvix::Utility::FormatText("<size=7.8>{0}</size><sprite=3>",
                                                                                {std::to_string(starCost)})
                                                  : "";
  // The callback holds a plain this pointer, so it must not be called after the board is gone.
  cell.SetStatusUnlock([this] { OnTrialRefresh(); }, tag);
}

// The cells have to be filled before SelectEntry, which looks up the cell of the ship it picks,
// and the scrolling needs the position it returns.
void Board_PlayersView::Refresh() {
  if (popupPlayer) popupPlayer->SetActive(false);
  if (!parentCells) return;
  const int count = static_cast<int>(allDataPlayers.size());
  for (int k = 0; k < count; ++k) {
    engine::GameObject* object = GridCells::At(*parentCells, k, cellTemplate);
    if (Cell* cell = object ? object->GetComponent<Cell>() : nullptr) FillCell(*cell, k, k != 0);
  }
  GridCells::HideFrom(*parentCells, count);
  scroll.SetBounds();
  if (gridLayoutScript) gridLayoutScript->UpdateGridLayout();
  SetPopupPlayer();
  const int entry = SelectEntry();
  // Select does this as well, but SelectEntry does not call Select when it keeps the current
  // selection.
  SetPlayerDeviceSlots();
  ResetExpand();
  // Integer division turns the position into a row: entry 7 with 3 columns is row 2. The check
  // also prevents a division by zero.
  if (gridLayoutScript && gridLayoutScript->fixedColumnCount > 0)
    scroll.ToRow(entry / gridLayoutScript->fixedColumnCount, *gridLayoutScript);
  // Comes after SelectEntry because that call may have opened or hidden the craft popup.
  if (popupCraftScript && popupCraftScript->gameObject().activeSelf()) EnableScroll(false);
}

// Tries the offer link first, then the last trial, the trial request and the slot request,
// clearing the one it uses so the next Refresh does not repeat it. The result stays 0 when the
// current selection is kept.
int Board_PlayersView::SelectEntry() {
  int entry = 0;
  const auto choose = [this, &entry](int id) {
    // Cleared first, so a missing cell leaves no selection rather than the old one.
    cellCurrent = {};
    entry = GetIndexCell(id);
    if (Cell* cell = CellAt(entry)) Select(*cell);
  };
  const auto keepOrSlot0 = [this, &choose] {
    if (!cellCurrent) choose(Player_Saved_Datas::GetPlayerUsed(0));
  };
  bool openCraft = false;
  if (Board_Players::IsLinkOffer()) {
    choose(Player_Saved_Datas::IndexPlayerOffer());
    SetPopupCraft();
    Board_Players::IsLinkOffer() = false;
    Board_Players::slotDefault() = -1;
    // Returning here skips the last block, which would hide the craft popup again.
    return entry;
  }
  if (Board_Players::IdLastTrial() >= 1) {
    choose(Board_Players::IdLastTrial());
    Board_Players::slotDefault() = -1;
    Board_Players::IdLastTrial() = -1;
  } else if (Board_Players::goTrial()) {
    Board_Players::goTrial() = false;
    int trial = 0;
    // There is no break, so the last lendable ship in list order wins: 3, 8, 5 gives 5.
    for (const Player_Info& ship : allDataPlayers)
      if (Lendable(ship.id)) trial = ship.id;
    if (trial > 0) choose(trial);
    else if (!cellCurrent) choose(allDataPlayers.empty() ? 0 : allDataPlayers.front().id);
  } else {
    // Below 0 means no request, 0 and 1 name a slot, and a higher value asks for the tried ship,
    // falling back to slot 0 when indexTryPlayer is below 1.
    const int slot = Board_Players::slotDefault();
    if (slot < 0) {
      keepOrSlot0();
    } else if (slot <= 1) {
      choose(Player_Saved_Datas::GetPlayerUsed(slot));
    } else {
      choose(GameMode::indexTryPlayer() >= 1 ? GameMode::indexTryPlayer() : Player_Saved_Datas::GetPlayerUsed(0));
    }
    Board_Players::slotDefault() = -1;
    openCraft = true;
  }
  if (openCraft && activeCraft) {
    // Cleared on use, so the popup is brought back once per request.
    activeCraft = false;
    SetPopupCraft();
  } else if (popupCraftScript) {
    popupCraftScript->gameObject().SetActive(false);
  }
  return entry;
}

// The first tap selects, and a second tap on the same cell puts the ship in slot 0 if it is owned
// or its trial is running.
void Board_PlayersView::OnPressedButtonCell(Cell& cell) {
  if (cellCurrent.get() == &cell) {
    const int id = cell.GetID();
    if (IsPlayerBought(id) || ShipTrial::IsTrialRunning(id)) OnPressedButtonSlotSelect(0);
    return;
  }
  Select(cell);
}

void Board_PlayersView::Select(Cell& cell) {
  // Both fields must be set before the calls below, since the panel reads the ship id and the cell
  // from them.
  cellCurrent = cell;
  selectedShip = cell.GetID();
  if (cellSelected) cellSelected->transform().SetPosition(cell.transform().position() + engine::Vector3{0, 0, 0.05f});
  SetActiveButtons(IsPlayerBought(selectedShip));
  SetPlayerInfo();
  SetPlayerDeviceSlots();
  SetPlayerDemo();
}

void Board_PlayersView::OnPressedButtonSlotSelect(int slotIndex) {
  if (selectedShip <= 0) return;
  SetPlayerUsed(slotIndex, selectedShip);
  SetPopupPlayer();
  SetActiveButtons(IsPlayerBought(selectedShip));
  if (popupPlayer) popupPlayer->SetActive(false);
}

void Board_PlayersView::OnPressedButtonExitPopupSelect() {
  if (popupPlayer) popupPlayer->SetActive(false);
}

// Swaps when the ship already sits in the other slot, so it cannot fill both. With slots 4 and 7,
// putting 7 in slot 0 first writes 4 to slot 1, then 7 to slot 0.
void Board_PlayersView::SetPlayerUsed(int slotIndex, int playerIndex) {
  const int old = Player_Saved_Datas::GetPlayerUsed(slotIndex);
  const int other = slotIndex == 0 ? 1 : 0;
  if (playerIndex == Player_Saved_Datas::GetPlayerUsed(other)) Player_Saved_Datas::SetPlayerUsed(other, old);
  Player_Saved_Datas::SetPlayerUsed(slotIndex, playerIndex);
  if (old != playerIndex) RefreshCellOf(old);
  RefreshCellOf(playerIndex);
}

void Board_PlayersView::RefreshCellOf(int id) {
  const int position = GetIndexCell(id);
  Cell* cell = CellAt(position);
  // The id comparison catches the 0 that GetIndexCell gives for an unknown ship; without it the
  // first cell would be overwritten.
  if (!cell || position >= static_cast<int>(allDataPlayers.size()) ||
      allDataPlayers[static_cast<std::size_t>(position)].id != id)
    return;
  cell->SetCell(id, allDataPlayers[static_cast<std::size_t>(position)].Sprite, IsPlayerBought(id), GetCellSprite(id),
                true, GetStatus(position), -1);
}

void Board_PlayersView::SetPopupPlayer() {
  // The index doubles as the saved slot number. A ship missing from the catalogue gets an empty
  // sprite.
  for (std::size_t slot = 0; slot < cellInPopup.size(); ++slot) {
    if (!cellInPopup[slot]) continue;
    const int id = Player_Saved_Datas::GetPlayerUsed(static_cast<int>(slot));
    const Player_Info* ship = Player_Get_Datas::listPlayers()->Find(id);
    cellInPopup[slot]->SetCell(id, ship ? ship->Sprite : engine::Sprite{}, true, GetCellSprite(id));
  }
}

void Board_PlayersView::OnTrialRefresh() {
  Refresh();
  // If Refresh already selected this cell, the call acts as a second tap and equips the same ship
  // again.
  if (Cell* cell = CellAt(GetIndexCell(Player_Saved_Datas::GetPlayerUsed(0)))) OnPressedButtonCell(*cell);
}
