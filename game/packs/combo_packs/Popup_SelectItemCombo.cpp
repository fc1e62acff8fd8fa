/*
 * Edits a private copy of a buffet's slots and hands it to the opener's callback only on Confirm.
 * SetPopupItems stores the slots, ranks, bundle and drones, then selects a slot. Selecting one
 * rebuilds the three choice lists for it, while pressing a cell writes that cell's value into the
 * current slot and redraws only the slots, the description and the buttons. allSlotIndexs and
 * currentSlot are the state that all of these steps share, so currentSlot must stay a valid index
 * whenever the slots are not empty.
 */
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/records/devices/Device.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/ui/rewards/Box_Rewards.h"

using language::LanguageManager;

namespace {

// Local offset of both marks, the one on the slot and the one on the list cell, from the cell they
// are attached to.
constexpr engine::Vector3 kMarkAt{0, 0, -0.5f};

std::string Text(const std::string& key) { return LanguageManager::GetText(key); }

}  // namespace

// The slot passed in must be an index of oldSlotIndexs, since later redraws index with it
// unchecked. All fields are stored before OnClickSlot runs, because that call draws everything
// from them. Slot cells beyond the number of slots are hidden: with six cells and four slots,
// cells 4 and 5 go off.
void Popup_SelectItemCombo::SetPopupItems(std::vector<int> oldSlotIndexs, int slot, int lvl, int deviceRank,
                                          int droneRank, const Shop_Pack& pack,
                                          const std::vector<Player_Info>& dronePacks, Callback callback) {
  for (std::size_t s = 0; s < allSlots.size(); ++s)
    if (allSlots[s]) allSlots[s]->gameObject().SetActive(s < oldSlotIndexs.size());
  allSlotIndexs = std::move(oldSlotIndexs);
  currentSlot = slot;
  level = lvl;
  rankDevice = deviceRank;
  rankDrone = droneRank;
  packRewards = pack;
  allOriginDronePacks = dronePacks;
  changeShipCallback = std::move(callback);
  // The mark may still sit on a cell from an earlier use, and FillList turns it on again only when
  // a cell matches the slot's value.
  if (selectObject) selectObject->SetActive(false);
  OnClickSlot(slot);
}

// The object may be enabled before SetPopupItems has run; UpdateSlots then finds no slots and
// returns.
void Popup_SelectItemCombo::OnEnable() { UpdateSlots(); }

Box_Rewards* Popup_SelectItemCombo::SlotCell(int slot) const {
  return slot >= 0 && slot < static_cast<int>(allSlots.size()) ? allSlots[static_cast<std::size_t>(slot)].get()
                                                               : nullptr;
}

void Popup_SelectItemCombo::OnClickSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(allSlotIndexs.size())) return;
  currentSlot = slot;
  // The slot becomes current even where the template has no cell for it; only the mark stays where
  // it was.
  if (Box_Rewards* cell = SlotCell(slot); cell && slotSelected) {
    slotSelected->transform().SetParent(&cell->transform(), false);
    slotSelected->transform().SetLocalPosition(kMarkAt);
    slotSelected->SetActive(true);
  }
  Refresh();
  UpdateSlots();
}

void Popup_SelectItemCombo::Refresh() {
  // Filtered anew from the full offer each time, not from the last result, so a drone that a slot
  // has given up can be offered again.
  allDronePacks = BuffetBundles::DronesToList(allOriginDronePacks, allSlotIndexs, currentSlot);
  // An empty slot matches no cell, so the mark would otherwise stay on the cell chosen for the
  // slot before.
  if (selectObject && allSlotIndexs[static_cast<std::size_t>(currentSlot)] < 0) selectObject->SetActive(false);
  std::vector<int> drones;
  for (const Player_Info& drone : allDronePacks) drones.push_back(drone.id);
  FillList(itemCells, Shop_Pack::GetListIndexRewards(packRewards));
  FillList(deviceCells, BuffetBundles::DeviceChoices(rankDevice));
  FillList(droneCells, drones);
}

// Pairs cells and values by position. Surplus cells are hidden and surplus values are not shown:
// three values in five cells leave the last two off. A missing cell uses up its position, so its
// value is not shown either.
void Popup_SelectItemCombo::FillList(std::vector<engine::Ref<BuffetItem>>& cells, const std::vector<int>& values) {
  const int current = allSlotIndexs[static_cast<std::size_t>(currentSlot)];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    BuffetItem& cell = *cells[i];
    const bool shown = i < values.size();
    cell.gameObject().SetActive(shown);
    if (!shown) continue;
    cell.index = values[i];
    if (Box_Rewards* box = cell.gameObject().GetComponentInChildren<Box_Rewards>(true))
      PackCells::DrawSlot(*box, cell.index, packRewards, rankDevice, rankDrone);
    if (cell.index == current) MarkChosen(&cell.transform());
  }
}

void Popup_SelectItemCombo::MarkChosen(engine::Transform* cell) {
  if (!selectObject || !cell) return;
  selectObject->transform().SetParent(cell, false);
  selectObject->transform().SetLocalPosition(kMarkAt);
  selectObject->SetActive(true);
}

// The early return protects the lookup of the current slot further down, which has nothing to read
// while no slots are set.
void Popup_SelectItemCombo::UpdateSlots() {
  if (allSlotIndexs.empty()) return;
  for (std::size_t s = 0; s < allSlotIndexs.size() && s < allSlots.size(); ++s)
    if (allSlots[s]) PackCells::DrawSlot(*allSlots[s], allSlotIndexs[s], packRewards, rankDevice, rankDrone);
  DescribeCurrent(allSlotIndexs[static_cast<std::size_t>(currentSlot)]);
  const bool complete = BuffetBundles::IsComplete(allSlotIndexs);
  // Exactly one of the two buttons shows: Next while a slot is still empty, Confirm once none is.
  engine::Show(btnConfirm, complete);
  engine::Show(btnNext, !complete);
}

void Popup_SelectItemCombo::DescribeCurrent(int value) {
  // All six texts start empty and are written at the end whatever the kind, so nothing from the
  // slot described before remains.
  std::string name, info, header1, detail1, header2, detail2;
  const BuffetBundles::SlotKind kind = BuffetBundles::KindOf(value);
  if (kind == BuffetBundles::SlotKind::Reward) {
    name = Text("txt_items");
    info = Text("txt_desc_items");
  } else if (kind == BuffetBundles::SlotKind::Drone) {
    name = Text("txt_drone_name_" + std::to_string(value));
    info = Text("txt_drone_desc_" + std::to_string(value));
  } else if (kind == BuffetBundles::SlotKind::Device) {
    // The stats shown are those of a level 1 device at the buffet's device rank, with fractions
    // cut off: 12.7 reads as 12.
    const Device device(value, 1, rankDevice, -1);
    const std::string type = std::to_string(device.type());
    name = Device_Get_Data::GetStringName(value);
    header1 = Text("txt_devicestat_name_" + type);
    detail1 = Morvix::Utility::FormatText(Text("txt_devicestat_desc_" + type),
                                          {std::to_string(static_cast<int>(Device_Get_Data::GetStatValue1(device)))});
    if (const float second = Device_Get_Data::GetStatValue2(device); second > 0) {
      header2 = Text("txt_devicesubstat_name_" + type);
      detail2 = Morvix::Utility::FormatText(Text("txt_devicesubstat_desc_" + type),
                                            {std::to_string(static_cast<int>(second))});
    }
  }
  engine::Show(parentStats, kind == BuffetBundles::SlotKind::Device);
  DailyCells::SetText(textName, name);
  DailyCells::SetText(textInfo, info);
  DailyCells::SetText(textStatHeader1, header1);
  DailyCells::SetText(textStatDetail1, detail1);
  DailyCells::SetText(textStatHeader2, header2);
  DailyCells::SetText(textStatDetail2, detail2);
}

// Moves the mark itself because the lists are not rebuilt here. The current slot does not advance,
// so a second press on another cell replaces the choice.
void Popup_SelectItemCombo::OnPressedButtonCell(BuffetItem& item) {
  if (allSlotIndexs.empty()) return;
  MarkChosen(&item.transform());
  allSlotIndexs[static_cast<std::size_t>(currentSlot)] = item.index;
  if (Box_Rewards* slot = SlotCell(currentSlot))
    if (auto* animator = slot->gameObject().GetComponent<engine::anim::Animator>()) animator->SetTrigger("Change");
  UpdateSlots();
}

void Popup_SelectItemCombo::OnPressedButtonNext() {
  const int next = BuffetBundles::NextSlot(allSlotIndexs, currentSlot);
  if (next >= 0) OnClickSlot(next);
}

void Popup_SelectItemCombo::OnPressedButtonConfirm() { Close(&allSlotIndexs); }
void Popup_SelectItemCombo::OnPressedButtonCancel() { Close(nullptr); }

// The callback gets a pointer to this popup's own vector, or null on Cancel, and must copy the
// values if it needs them after the call. It is taken out of the member first, so a second press
// answers nobody.
void Popup_SelectItemCombo::Close(const std::vector<int>* chosen) {
  Callback callback = std::move(changeShipCallback);
  changeShipCallback = nullptr;
  if (callback) callback(chosen);
  OnPressedButtonExit();
}
