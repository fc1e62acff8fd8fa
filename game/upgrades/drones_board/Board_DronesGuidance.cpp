// The drone hangar's guidance: rings on the cells and buttons where an unlock or an equip is
// possible, and the arrow of tutorial steps 1 (equip a first drone), 4 (drone 20001 to level 2)
// and 5 (own and equip drone 20002).
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/cells/Cell.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/drones_board/Board_Drones.h"

using S = Drone_Saved_Datas;
using Tutorial = Astrapod::Gameplay::GP_Tutorials;

namespace {

constexpr int kFirstDrone = Drone_Get_Datas::kFirstDrone, kSecondDrone = kFirstDrone + 1;
// Seconds between two looks at the state in both tutorial coroutines, so an arrow follows a new
// selection within about a tenth of a second.
constexpr float kStep = 0.1f;
// The rings of the buttons on their top right corner, as on the cells.
constexpr engine::Vector3 kCellRing{0.845f, 0.875f, -0.4f},
    kUnlockRing{Board_Drones::kActionSize.x / 2, Board_Drones::kActionSize.y / 2, -0.4f}, kSelectRing = kUnlockRing;

// A saved id of 0 stands for an empty slot.
bool BothSlotsEmpty() { return S::GetDroneUsed(0) == 0 && S::GetDroneUsed(1) == 0; }
bool InSlot(int id) { return S::GetDroneUsed(0) == id || S::GetDroneUsed(1) == id; }

int TutDrone2() { return PlayerPreferences::GetInt(Board_Drones::kTutDrone2Key, 0); }

// "TUT_DRONE2" done, and tutorial step 5 over when it is the current one.
void FinishDrone2Step() {
  // Setting the key also ends the CheckUnlockDrone2 loop at its next test. The tutorial index
  // moves to 6 only from 5, so finishing early, at step 4 for example, does not skip a step.
  PlayerPreferences::SetInt(Board_Drones::kTutDrone2Key, 1);
  if (Tutorial::IndexTutorial() == 5) Tutorial::SetIndexTutorial(6);
}

}  // namespace

// The mark is kept in the caller's reference, so each ring needs a reference of its own.
engine::GameObject* Board_Drones::Ring(engine::Ref<engine::GameObject>& ring, engine::GameObject& parent,
                                       engine::Vector3 at) {
  return DisplayFx::TakeMark(ring, kRingPool, parent, at, 1);
}

// Entry i of the catalogue list belongs to cell i, and the loop stops at the shorter of the two. A
// cell is ringed when its drone is not owned, is affordable, has a star offer and is not selected.
// For the selected drone the hint moves to the unlock button.
void Board_Drones::CheckFocus() {
  const int selectedIndex = GetIndexCell(selectedId);
  bool onUnlock = false;
  for (std::size_t i = 0; i < allDataPlayers.size() && i < cells.size(); ++i) {
    const DroneCatalogue::Player_Info& entry = allDataPlayers[i];
    if (!entry.Actived) continue;
    Cell& cell = *cells[i];
    const bool unlockable =
        !S::IsDroneUnlocked(entry.id) && GameDatas::StarCount() >= Drone_Get_Datas::GetUnlockStarCost(entry.id);
    // Owned, unaffordable and selected drones give their cell ring back. Only a selected drone
    // that can be unlocked goes on to decide the button's ring.
    if (!unlockable || static_cast<int>(i) == selectedIndex) {
      DisplayFx::GiveBack(cell.focus);
      if (unlockable) onUnlock = DroneActions::HasStarOffer(entry.id);
      continue;
    }
    if (!DroneActions::HasStarOffer(entry.id)) continue;
    // Drawn outside sprite masks only, unlike the button rings, which go through Ring.
    if (engine::GameObject* ring = DisplayFx::TakeMark(cell.focus, kRingPool, cell.gameObject(), kCellRing, 1,
                                                       engine::MaskInteraction::VisibleOutsideMask))
      ring->SetActive(true);
  }
  // The ring is fetched only when needed, then switched on or off with the flag. Half of the 2.4
  // by 1.1 button puts it at 1.2, 0.55 from the centre.
  if (onUnlock && btnUnlock) Ring(focusUnlock, *btnUnlock, kUnlockRing);
  if (focusUnlock) focusUnlock->SetActive(onUnlock);
  if (!S::IsDroneUnlocked(selectedId)) return;
  if ((S::GetDroneUsed(0) == 0 || S::GetDroneUsed(1) == 0) && !InSlot(selectedId) && btnSelect)
    Ring(focusSelect, *btnSelect, kSelectRing);
  if (focusSelect) focusSelect->SetActive(true);
}

void Board_Drones::HideFocus() {
  for (const engine::Ref<Cell>& cell : cells)
    if (cell) DisplayFx::GiveBack(cell->focus);
}

void Board_Drones::PlaceArrow(engine::GameObject& target) {
  DisplayFx::FrameFromBehind(efxFocusButton, kFocusArrowPool, target);
}

void Board_Drones::HideArrow() {
  if (efxFocusButton) efxFocusButton->SetActive(false);
}

void Board_Drones::ArrowToEquipStart() {
  // The first drone is obtained by crafting: until it is owned the arrow points at the craft
  // opener, and afterwards at the button that leads to the slots.
  const engine::Ref<engine::GameObject>& target = S::IsDroneUnlocked(kFirstDrone) ? btnSwitch : btnOpenCraft;
  if (target) PlaceArrow(*target);
}

void Board_Drones::TutorialStepOneOnRefresh() {
  if (Tutorial::IndexTutorial() != 1) return;
  // One filled slot is enough for step 1, so the arrow then shows the way out.
  if (!BothSlotsEmpty()) {
    if (btnBack) PlaceArrow(*btnBack);
  } else {
    ArrowToEquipStart();
  }
}

// Acts only while the second drone is selected and its step is not done. If it is owned, not
// equipped and a slot is free, the arrow marks that slot: with 20001 in slot 0 and slot 1 empty,
// it marks slot 1. If it is already equipped, or owned with both slots full, nothing is left to
// teach and the step ends.
void Board_Drones::TutorialStepFiveOnSlotPopup() {
  if (selectedId != kSecondDrone) return;
  const bool owned = S::IsDroneUnlocked(kSecondDrone);
  const bool aSlotEmpty = S::GetDroneUsed(0) == 0 || S::GetDroneUsed(1) == 0;
  if (owned && aSlotEmpty && TutDrone2() == 0 && !InSlot(kSecondDrone)) {
    const std::size_t slot = S::GetDroneUsed(0) == 0 ? 0 : 1;
    if (slot < cellInPopup.size()) PlaceArrow(cellInPopup[slot]->gameObject());
  } else if (TutDrone2() == 0 && (InSlot(kSecondDrone) || (!aSlotEmpty && owned))) {
    FinishDrone2Step();
  }
}

void Board_Drones::TutorialStepFiveOnSlotChosen() {
  // Any slot choice made with the second drone selected ends the step.
  if (selectedId == kSecondDrone && TutDrone2() == 0) FinishDrone2Step();
}

// Runs while the tutorial index is 4 and ends by itself when the index changes. At level 2 it
// moves the tutorial to step 5 and hides the arrow.
engine::Routine Board_Drones::CheckUpgradeDrone1() {
  while (Tutorial::IndexTutorial() == 4) {
    if (S::GetDroneLevel(kFirstDrone) >= 2) {
      Tutorial::SetIndexTutorial(5);
      HideArrow();
      co_return;
    }
    const int index = GetIndexCell(kFirstDrone);
    // The level-up button acts on the selected drone, so while another one is selected the arrow
    // first points at the first drone's cell.
    if (selectedId == kFirstDrone && btnUpByCoins) PlaceArrow(*btnUpByCoins);
    else if (index < static_cast<int>(cells.size())) PlaceArrow(cells[static_cast<std::size_t>(index)]->gameObject());
    co_await engine::WaitForSeconds{kStep};
  }
}

engine::Routine Board_Drones::CheckUnlockDrone2() {
  for (; TutDrone2() == 0; co_await engine::WaitForSeconds{kStep}) {
    // While the slot popup is open its own helper places the arrow, so this loop leaves it alone.
    // The continue still passes through the wait in the loop header, so the coroutine yields here
    // as well.
    if (popupPlayer && popupPlayer->activeSelf()) continue;
    if (Tutorial::IndexTutorial() != 5) co_return;
    const int index = GetIndexCell(kSecondDrone);
    engine::GameObject* cell =
        index < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(index)]->gameObject() : nullptr;
    const bool selected = selectedId == kSecondDrone;
    if (S::IsDroneUnlocked(kSecondDrone)) {
      // The step also counts as done when both slots hold other drones, since no free slot is left
      // to point at.
      if ((S::GetDroneUsed(0) > 0 && S::GetDroneUsed(1) > 0) || InSlot(kSecondDrone)) {
        FinishDrone2Step();
        co_return;
      }
      // Two stages: the cell until the drone is selected, then the button that leads to the slots.
      // The unlock branch below works the same way with the unlock button; with too few stars the
      // arrow is not moved and the loop keeps waiting.
      engine::GameObject* target = selected ? btnSwitch.get() : cell;
      if (target) PlaceArrow(*target);
    } else if (GameDatas::StarCount() >= Drone_Get_Datas::GetUnlockStarCost(kSecondDrone)) {
      engine::GameObject* target = selected ? btnUnlock.get() : cell;
      if (target) PlaceArrow(*target);
    }
  }
}
