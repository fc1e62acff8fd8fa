// The drone hangar's actions: level-ups, craft and evolution, the wingman slots, the unlocks,
// the new-drone popup and the notices that answer a refused action.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/render/Sprite.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/drones_board/Board_Drones.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;
using S = Drone_Saved_Datas;
using Outcome = DroneActions::Outcome;
using Tutorial = Astrapod::Gameplay::GP_Tutorials;
using DisplayFx::Refused;

namespace {

// Posts the request as an event instead of calling the target board directly; the Single load mode
// goes with it. The `from` component is the sender.
void Open(const engine::Component& from, BoardID board) {
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard, BoardEvent(board, LoadBoardMode::Single));
}

// The cell frames by owned rank + 1, entry 0 for a drone not owned.
std::vector<engine::Sprite> CellSprites() {
  // The locked frame goes in first, so a rank's frame sits one place further on: rank 2 is entry
  // 3. Code that reads this list must keep that offset.
  std::vector<engine::Sprite> sprites{engine::Sprite::Named("Cell_Locked")};
  for (int rank = 0; rank <= Drone_Get_Datas::MAX_RANK_INDEX; ++rank)
    sprites.push_back(engine::Sprite::Named("Cell_Rank" + std::to_string(rank)));
  return sprites;
}

// Covers the animators that the scene may leave unset, and skips those on inactive objects, so
// callers can pulse without checking first.
void Pulse(const engine::Ref<engine::anim::Animator>& animator, const char* trigger) {
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger(trigger);
}

}  // namespace

// ---- level-up ----

void Board_Drones::NoExp() { Pulse(textExpAnim, "Pop"); }

// The outcome carries the whole result, so the coin and gem buttons share one answer in
// AfterLevelUp and differ only in the payment tried.
void Board_Drones::OnPressedButtonUpByCoins() { AfterLevelUp(DroneActions::LevelUpByCoins(selectedId)); }

void Board_Drones::OnPressedButtonUpByGems() { AfterLevelUp(DroneActions::LevelUpByGems(selectedId)); }

// Refused sees every outcome, Done included. Missing experience also pulses the experience text.
// The costs are redrawn on every path, after the display has been refreshed for a level that was
// gained.
void Board_Drones::AfterLevelUp(Outcome outcome) {
  Refused(outcome);
  if (outcome == Outcome::NoExp) NoExp();
  if (outcome == Outcome::Done) UpdateInfomations();
  SetUpgradeCost();
}

// ---- craft and evolution ----

void Board_Drones::OnPressedButtonOpenCraftPopup() {
  // The craft popup opens for owned drones only. For a drone not yet owned, the tap pulses the
  // unlock animators and nothing else changes.
  if (!S::IsDroneUnlocked(selectedId)) {
    for (const engine::Ref<engine::anim::Animator>& animator : allUnlockAnims) Pulse(animator, "Pop");
    return;
  }
  SetPopupCraft();
  // Tutorial step 1 with both slots empty: the arrow moves on to the craft button inside the popup
  // that has just opened.
  if (Tutorial::IndexTutorial() == 1 && S::GetDroneUsed(0) == 0 && S::GetDroneUsed(1) == 0 && btnCraft)
    PlaceArrow(*btnCraft);
}

// Also called after a successful craft, to fill the popup again from the drone's new state. The
// frame list is built anew on each call.
void Board_Drones::SetPopupCraft() {
  Show(popupCraft, true);
  if (popupCraftScript) popupCraftScript->SetPopup(selectedId, DroneSprite(selectedId), CellSprites());
}

void Board_Drones::OnPressedButtonCraft() {
  const int id = selectedId;
  // Must be read before Craft, which may itself make the drone owned. Read afterwards, a first
  // craft and an evolution would look the same and the new-drone popup would never show.
  const bool wasOwned = S::IsDroneUnlocked(id);
  const Outcome outcome = DroneActions::Craft(id);
  // Missing cards are answered inside the craft popup, which stays open; other refusals go through
  // the shared notices below.
  if (outcome == Outcome::NoCards) {
    Pulse(craftAnim, "NoCards");
    return;
  }
  if (outcome != Outcome::Done) {
    Refused(outcome);
    return;
  }
  if (!wasOwned) AnnounceNewDrone(id);
  // The arrow is cleared before the popup closes, because OnPressedButtonExitCraftPopup may place
  // it again for tutorial step 1. Hiding it at the end would remove that new hint.
  HideArrow();
  SetPopupCraft();
  Redraw(id);
  SetActiveButtons();
  SetUpgradeCost();
  SetPlayerInfo();
  SetPlayerDemo();
  OnPressedButtonExitCraftPopup();
}

// After a first craft in tutorial step 1 the drone is owned but both slots are still empty, so the
// arrow goes on to the switch button. Leaving without crafting sends it back to the craft opener.
void Board_Drones::OnPressedButtonExitCraftPopup() {
  Show(popupCraft, false);
  if (Tutorial::IndexTutorial() == 1 && S::GetDroneUsed(0) == 0 && S::GetDroneUsed(1) == 0) ArrowToEquipStart();
}

// Cards are sold on the shop's sale tab; its Back comes here, where the craft popup opens again.
void Board_Drones::OnPressedButtonBuyCards() {
  activeCraft = true;
  Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardDrones);
}

void Board_Drones::NoCards() {
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  notice->SetPopup(
      LanguageManager::GetText("txt_notenoughcards"), LanguageManager::GetText("txt_notenoughcards_desc"),
      [this] { Board_Shop::Open(*this, ShopTab::Sale); }, {}, true);
}

// ---- wingman slots ----

void Board_Drones::Redraw(int id) {
  const int index = GetIndexCell(id);
  // A drone whose index lies past the end of the grid has no cell to draw, so the call does
  // nothing.
  if (index >= static_cast<int>(cells.size())) return;
  cells[static_cast<std::size_t>(index)]->SetCell(id, DroneSprite(id), S::IsDroneUnlocked(id), CellSprite(id), false,
                                                  DroneActions::GetStatus(id), -1);
}

// Redraws both slot cells from the saved choice, where id 0 means an empty slot. With 20001 in
// slot 0 and nothing in slot 1, the first cell shows the drone without a ring, and the second
// shows the locked frame with a ring.
void Board_Drones::SetPopupPlayer() {
  for (std::size_t slot = 0; slot < cellInPopup.size(); ++slot) {
    const int id = S::GetDroneUsed(static_cast<int>(slot));
    Cell& cell = *cellInPopup[slot];
    // Rings exist for two slots only, so the index is checked before use. A ring is null until its
    // slot has first been drawn empty, when Ring fetches it.
    engine::GameObject* ring = slot < fcSlots.size() ? fcSlots[slot].get() : nullptr;
    if (id > 0) {
      if (ring) ring->SetActive(false);
      cell.SetCell(id, DroneSprite(id), true, CellSprite(id));
    } else {
      if (slot < fcSlots.size()) ring = Ring(fcSlots[slot], cell.gameObject(), {0.86f, 0.86f, -0.4f});
      if (ring) ring->SetActive(true);
      cell.SetCell(0, engine::Sprite{}, true, engine::Sprite::Named("Cell_Locked"));
    }
  }
}

void Board_Drones::OnPressedButtonSelect() {
  // Clears the arrow that led here before either tutorial step places it on a slot.
  HideArrow();
  SetPopupPlayer();
  Show(popupPlayer, true);
  // Step 1 points at the first slot. In every other case the step 5 helper runs and checks its own
  // conditions, so calling it outside step 5 is expected.
  if (Tutorial::IndexTutorial() == 1 && S::GetDroneUsed(0) == 0 && S::GetDroneUsed(1) == 0 && !cellInPopup.empty())
    PlaceArrow(cellInPopup[0]->gameObject());
  else TutorialStepFiveOnSlotPopup();
}

void Board_Drones::OnPressedButtonSlotSelect(int slot) {
  // The previous occupant is read before the slot is overwritten, since its cell must be redrawn
  // too. Putting 20002 in a slot that held 20001 redraws both cells; choosing the same drone again
  // redraws one.
  const int old = S::GetDroneUsed(slot);
  DroneActions::SetPlayerUsed(slot, selectedId);
  if (old > 0 && old != selectedId) Redraw(old);
  Redraw(selectedId);
  SetPopupPlayer();
  OnPressedButtonExitPopupSelect();
  SetActiveButtons();
  if (Tutorial::IndexTutorial() == 1) {
    // With a drone equipped, step 1 has only leaving the board left to teach, so the arrow goes to
    // Back.
    if (S::GetDroneUsed(0) > 0 || S::GetDroneUsed(1) > 0) {
      if (btnBack) PlaceArrow(*btnBack);
    } else {
      ArrowToEquipStart();
    }
  } else {
    TutorialStepFiveOnSlotChosen();
  }
}

void Board_Drones::OnPressedButtonRemove() {
  // The saved slots change first; the cell, the slot popup and the buttons are then redrawn from
  // them.
  DroneActions::Remove(selectedId);
  Redraw(selectedId);
  SetPopupPlayer();
  SetActiveButtons();
}

void Board_Drones::OnPressedButtonExitPopupSelect() {
  // When a slot has just been chosen, the save is already updated, so this hint appears only if
  // the popup closes with both slots still empty.
  if (Tutorial::IndexTutorial() == 1 && S::GetDroneUsed(0) == 0 && S::GetDroneUsed(1) == 0) ArrowToEquipStart();
  Show(popupPlayer, false);
}

// ---- unlocks ----

void Board_Drones::OnPressedButtonUnlock() {
  const int id = selectedId;
  const int price = Drone_Get_Datas::GetUnlockStarCost(id);
  // Too few stars are caught here so that the notice can show the count against the price. Holding
  // exactly the price is enough.
  if (GameDatas::StarCount() < price) {
    NoStar(price);
    return;
  }
  if (DroneActions::UnlockByStars(id) == Outcome::Done) AfterUnlock(id);
}

void Board_Drones::OnPressedButtonUnlockNow() {
  const int id = selectedId;
  const Outcome outcome = DroneActions::UnlockNow(id);
  Refused(outcome);
  if (outcome == Outcome::Done) AfterUnlock(id);
}

// Shared by the star unlock and the immediate unlock. The drone must already be owned, because the
// redraw, the buttons and the costs read the saved state. CheckFocus comes last to drop the rings
// that no longer apply.
void Board_Drones::AfterUnlock(int id) {
  Redraw(id);
  const int index = GetIndexCell(id);
  if (index < static_cast<int>(cells.size())) cells[static_cast<std::size_t>(index)]->SetStatusUnlock({}, "");
  SetActiveButtons();
  SetUpgradeCost();
  SetPlayerInfo();
  SetPlayerDemo();
  AnnounceNewDrone(id);
  CheckFocus();
}

void Board_Drones::UnlockByOffer(int id, int level, int vipPoints) {
  DroneActions::UnlockByOffer(id);
  const int index = GetIndexCell(id);
  // The cell is redrawn first, then the offer's level and an empty unlock status are written over
  // it.
  Redraw(id);
  if (index < static_cast<int>(cells.size())) {
    cells[static_cast<std::size_t>(index)]->SetLv(level);
    cells[static_cast<std::size_t>(index)]->SetStatusUnlock({}, "");
  }
  SetActiveButtons();
  SetPlayerInfo();
  SetUpgradeCost();
  AnnounceNewDrone(id);
  CheckVip(vipPoints);
}

void Board_Drones::CheckVip(int points) {
  const int level = Board_Vip::ReachVip(points);
  // A negative level means there is nothing to announce, so the notice is not even looked up. The
  // text shows the stored VIP level, not the returned one.
  Popup_Notices* notice = level >= 0 ? Popup_Notices::Shared() : nullptr;
  if (!notice) return;
  notice->SetPopup(
      LanguageManager::GetText("txt_reachvip"),
      LanguageManager::GetText("txt_congratulationreachvip") + " VIP" + std::to_string(GameDatas::PlayerVipLevel()), {},
      [this] {
        if (GameDatas::IsProVersion())
          EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Energy);
      },
      true);
}

void Board_Drones::NoStar(int price) {
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  // With 30 stars and a price of 50 the text ends in "30/50", followed by the inline star sprite.
  const std::string info =
      LanguageManager::GetText("txt_notenoughstars_desc") +
      FormatText(" {0}/{1}<sprite=3>", {std::to_string(GameDatas::StarCount()), std::to_string(price)});
  notice->SetPopup(
      LanguageManager::GetText("txt_notenoughstars"), info,
      [this] {
        // The return board is set before the maps board is requested, so that Back leads here. The
        // callback captures this board, which must still exist when the notice's button is
        // pressed.
        Board_Maps::backBoard() = BoardID::BoardDrones;
        Open(*this, BoardID::BoardMaps);
      },
      {}, true);
}

// Creates the popup on first use, as a child of this board, and keeps it for later calls. The
// result is null when the template cannot be loaded or has no Popup_NewPlayer, so callers must
// check it.
Popup_NewPlayer* Board_Drones::popup_NewPlayer() {
  if (!popup_NewPlayerObj) {
    const engine::Template* source = engine::Resources::TryLoad(kNewDroneTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &transform()) : nullptr;
    if (Popup_NewPlayer* popup = made ? made->GetComponent<Popup_NewPlayer>() : nullptr) popup_NewPlayerObj = *popup;
  }
  return popup_NewPlayerObj.get();
}

void Board_Drones::AnnounceNewDrone(int id) {
  Popup_NewPlayer* popup = popup_NewPlayer();
  // Without a popup the announcement is skipped; the unlock itself is already done.
  if (!popup) return;
  popup->SetPopup(LanguageManager::GetText("txt_newdrone_header"), LanguageManager::GetText("txt_newdrone_info"),
                  DroneSprite(id), engine::Sprite::Named("Cell_Rank2"), GetDroneStringName(id), engine::Sprite{}, id);
}
