#include "game/upgrades/drones_board/Board_Drones.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/Cell.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/drones/DroneActions.h"
#include "game/upgrades/drones_hub/DronesRequest.h"

using language::LanguageManager;
using S = Drone_Saved_Datas;

namespace {

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Sprite CellSprite(int id) {
  return engine::Sprite::Named(S::IsDroneUnlocked(id) ? "Cell_Rank" + std::to_string(S::GetDroneRank(id)) : "Cell_Locked");
}

// The shared notices answer an action refused for coins or gems.
void Notice(DroneActions::Outcome outcome) {
  if (outcome == DroneActions::Outcome::NoCoins) Popup_Notices::NoCoins({});
  if (outcome == DroneActions::Outcome::NoGems) Popup_Notices::NoGems({});
}

}  // namespace

int& Board_Drones::slotDefault() { return DronesRequest::slotDefault(); }
BoardID& Board_Drones::backBoard() { return DronesRequest::backBoard(); }
bool& Board_Drones::goTrial() { return DronesRequest::goTrial(); }

std::string Board_Drones::GetDroneStringName(int id) { return LanguageManager::GetText("txt_drone_name_" + std::to_string(id)); }

void Board_Drones::Awake() {
  allDataPlayers = DroneCatalogue::GridOrder();
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::any&) {
    if (selectedId) SetText(textUnlockNow, DroneActions::UnlockNowLabel(selectedId));
  });
}

void Board_Drones::OpenBoard() {
  if (!Drone_Get_Datas::IsOpenBoardDrone()) Drone_Get_Datas::SetIsOpenBoardDrone(1);
  gameObject().SetActive(true);
  Refresh();
}

void Board_Drones::CloseBoard() { gameObject().SetActive(false); }

void Board_Drones::Escape() {
  if (popupPlayer && popupPlayer->activeSelf())
    OnPressedButtonExitPopupSelect();
  else
    OnPressedButtonBack();
}

int Board_Drones::GetIndexCell(int id) const {
  for (std::size_t i = 0; i < allDataPlayers.size(); ++i)
    if (allDataPlayers[i].id == id) return static_cast<int>(i);
  return 0;
}

void Board_Drones::DrawCell(int gridIndex) {
  if (gridIndex < 0 || gridIndex >= static_cast<int>(cells.size())) return;
  const DroneCatalogue::Player_Info& entry = allDataPlayers[static_cast<std::size_t>(gridIndex)];
  Cell& cell = *cells[static_cast<std::size_t>(gridIndex)];
  const bool owned = S::IsDroneUnlocked(entry.id);
  cell.SetCell(entry.id, engine::Sprite::Named(entry.Sprite), owned, CellSprite(entry.id), false, DroneActions::GetStatus(entry.id),
               entry.Actived && (owned || gridIndex == 0) ? S::GetDroneLevel(entry.id) : -1);
  if (gridIndex > 0) cell.SetCell(entry.Actived);
  cell.SetStars(entry.Actived ? entry.Star : -1, false);
  const int stars = Drone_Get_Datas::GetUnlockStarCost(entry.id);
  const bool offer = !owned && DroneActions::HasStarOffer(entry.id) && stars > 0 && DroneActions::IsStarOfferRunning(entry.id);
  cell.SetStatusUnlock([this] { Refresh(); },
                       offer ? Morvix::Utility::FormatText("<size=7.8>{0}</size><sprite=3>", {std::to_string(stars)}) : "");
}

void Board_Drones::Refresh() {
  Show(popupPlayer, false);
  for (int i = 0; i < static_cast<int>(cells.size()) && i < static_cast<int>(allDataPlayers.size()); ++i) DrawCell(i);
  if (slotDefault() >= 0) {
    const int id = S::GetDroneUsed(slotDefault());
    slotDefault() = -1;
    selectedId = 0;
    Select(id > 0 ? GetIndexCell(id) : 0);
  } else if (goTrial()) {
    goTrial() = false;
    int trial = -1;
    for (std::size_t i = 0; i < allDataPlayers.size(); ++i)
      if (S::IsOnTrial(allDataPlayers[i].id)) trial = static_cast<int>(i);
    if (trial >= 0 || !selectedId)
      Select(std::max(trial, 0));
    else
      SetPlayerInfo();
  } else if (!selectedId) {
    Select(0);
  } else {
    SetPlayerInfo();
  }
}

void Board_Drones::OnPressedButtonCell(int gridIndex) {
  const int id = allDataPlayers[static_cast<std::size_t>(gridIndex)].id;
  if (id != selectedId) {
    Select(gridIndex);
    return;
  }
  if (!S::IsDroneUnlocked(id)) return;
  const int slot = DroneActions::QuickEquipSlot(id);
  if (slot < 0) {
    OnPressedButtonSelect();
    return;
  }
  const int old = S::GetDroneUsed(slot);
  DroneActions::SetPlayerUsed(slot, id);
  if (old > 0) DrawCell(GetIndexCell(old));
  DrawCell(gridIndex);
  SetActiveButtons();
}

void Board_Drones::Select(int gridIndex) {
  selectedId = allDataPlayers[static_cast<std::size_t>(gridIndex)].id;
  if (cellSelected && gridIndex < static_cast<int>(cells.size()))
    cellSelected->transform().SetPosition(cells[static_cast<std::size_t>(gridIndex)]->transform().position());
  SetPlayerInfo();
}

void Board_Drones::SetPlayerInfo() {
  const int id = selectedId;
  const bool owned = S::IsDroneUnlocked(id);
  SetText(textDispName, GetDroneStringName(id));
  SetText(textDispRank, DroneActions::GetDroneStringRank(id));
  SetText(textDispLevel, owned ? "Lvl. " + std::to_string(S::GetDroneLevel(id)) + "/" + std::to_string(DroneActions::GetMaxLevel(id)) : "");
  SetText(textDispDamage, owned ? DroneActions::GetPlayerPower(id) : "");
  SetText(text_Description, owned ? "" : LanguageManager::GetText("txt_drone_desc_" + std::to_string(id)));
  const DroneActions::LevelCosts costs = DroneActions::CostsOf(id);
  SetText(textExpProgress, NumberText::Grouped(S::GetDroneExp()) + "/" + NumberText::Grouped(costs.exp));
  SetText(textUpgradeCostCoins, "+1 lvl <sprite=0> " + NumberText::Grouped(costs.coins));
  SetText(textUpgradeCostGems, "+1 lvl <sprite=1> " + NumberText::Grouped(costs.gems));
  SetText(textCardProgress, DroneActions::CardText(id));
  SetText(textUnlock, DroneActions::UnlockLabel(id));
  SetText(textUnlockNow, DroneActions::UnlockNowLabel(id));
  SetActiveButtons();
}

void Board_Drones::SetActiveButtons() {
  const int id = selectedId;
  const bool owned = S::IsDroneUnlocked(id);
  const bool belowCap = S::GetDroneLevel(id) < DroneActions::GetMaxLevel(id);
  const bool equipped = !DroneActions::GetStatus(id).empty();
  Show(btnTry, !owned);
  Show(btnUpByCoins, owned && belowCap);
  Show(btnUpByGems, owned && belowCap);
  Show(btnCraft2, owned && !belowCap);
  Show(btnRemove, equipped);
  Show(btnSelect, !equipped && (owned || S::IsOnTrial(id)));
  Show(btnUnlockNow, !owned && !Drone_Get_Datas::IsNoUnlockGem(id));
  if (checkButton) StopRoutine(checkButton);
  checkButton = {};
  if (owned || !DroneActions::HasStarOffer(id)) {
    SetText(textTimeStars, "");
    Show(btnUnlock, false);
  } else {
    checkButton = StartRoutine(CheckUnlockStarButton(id));
  }
}

engine::Routine Board_Drones::CheckUnlockStarButton(int id) {
  while (true) {
    const CountdownText left = DroneActions::StarOfferLeft(id);
    Show(btnUnlock, !left.text.empty());
    if (textTimeStars) {
      textTimeStars->SetText(left.text);
      textTimeStars->SetColor(left.red ? engine::Color::red() : engine::Color::white());
    }
    if (left.text.empty()) co_return;
    co_await engine::WaitForSecondsRealtime{0.1f};
  }
}

void Board_Drones::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  backBoard() = BoardID::BoardHome;
}

void Board_Drones::AfterAction(DroneActions::Outcome outcome) {
  Notice(outcome);
  DrawCell(GetIndexCell(selectedId));
  SetPlayerInfo();
}

void Board_Drones::OnPressedButtonUpByCoins() { AfterAction(DroneActions::LevelUpByCoins(selectedId)); }
void Board_Drones::OnPressedButtonUpByGems() { AfterAction(DroneActions::LevelUpByGems(selectedId)); }
void Board_Drones::OnPressedButtonCraft() { AfterAction(DroneActions::Craft(selectedId)); }

void Board_Drones::SetPopupPlayer() {
  for (std::size_t slot = 0; slot < cellInPopup.size(); ++slot) {
    const int id = S::GetDroneUsed(static_cast<int>(slot));
    Cell& cell = *cellInPopup[slot];
    if (id > 0)
      cell.SetCell(id, engine::Sprite::Named("Drone_" + std::to_string(id)), true, CellSprite(id));
    else
      cell.SetCell(0, engine::Sprite{}, true, engine::Sprite::Named("Cell_Locked"));
  }
}

void Board_Drones::OnPressedButtonSelect() {
  SetPopupPlayer();
  Show(popupPlayer, true);
}

void Board_Drones::OnPressedButtonSlotSelect(int slot) {
  const int old = S::GetDroneUsed(slot);
  DroneActions::SetPlayerUsed(slot, selectedId);
  if (old > 0) DrawCell(GetIndexCell(old));
  DrawCell(GetIndexCell(selectedId));
  SetPopupPlayer();
  OnPressedButtonExitPopupSelect();
  SetActiveButtons();
}

void Board_Drones::OnPressedButtonRemove() {
  DroneActions::Remove(selectedId);
  DrawCell(GetIndexCell(selectedId));
  SetPopupPlayer();
  SetActiveButtons();
}

void Board_Drones::OnPressedButtonExitPopupSelect() { Show(popupPlayer, false); }

void Board_Drones::OnPressedButtonUnlock() {
  if (DroneActions::UnlockByStars(selectedId) == DroneActions::Outcome::NoStars) {
    if (Popup_Notices* notice = Popup_Notices::Shared())
      notice->SetPopup(LanguageManager::GetText("txt_notenoughstars"), LanguageManager::GetText("txt_notenoughstars_desc"), {}, {}, true);
    return;
  }
  AfterAction(DroneActions::Outcome::Done);
}

void Board_Drones::OnPressedButtonUnlockNow() { AfterAction(DroneActions::UnlockNow(selectedId)); }
