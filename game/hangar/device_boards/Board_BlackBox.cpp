/*
 * Carries a fusion from picking to result. A grid press is mapped by sibling index into
 * listDevices and then adds or removes an entry of listFusionDevices; that change also moves
 * countFusion and redraws the slot, the button and the chance text. The picks and the count must
 * move in step, because the button state and the fusion itself go by the count. After a fusion the
 * result stays on show until the exit button, the next pick or a new opening clears it.
 */
#include "game/hangar/device_boards/Board_BlackBox.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/GridCells.h"
#include "game/hangar/device_boards/CoverFade.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Device_Popup_Attention.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/devices/DeviceFitting.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/layout/GridLayoutManager.h"

using language::LanguageManager;

namespace {
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

// Compares instance ids rather than pointers, so a pick still matches after the grid list was
// rebuilt. An empty slot matches nothing.
bool SameDevice(const DevicePtr& pick, const Device& device) { return pick && pick->instanceId == device.instanceId; }
}  // namespace

// Starts a fresh session, since CloseBoard only deactivates the object and leaves picks and count
// in place. The filter and the icons are set before the grid is filled because filling reads both.
void Board_BlackBox::OpenBoard() {
  gameObject().SetActive(true);
  const std::string label = filter.Set(0);
  art.allDeviceIcons = Board_Devices::LoadDeviceIcons();
  if (textFilter) textFilter->SetText(label);
  RefreshListDevices();
  countFusion = 0;
  CheckStateButtonFusion();
  listFusionDevices = {};
  SetFusions();
  if (newCellDevice) art.Fill(*newCellDevice, nullptr, art.cellSpriteDefault, false);
  newDeviceShowing = false;
  quality = DeviceFusion::GetFusionQuality(listFusionDevices);
  if (textRankQuality) textRankQuality->SetText("");
  // Comes after CheckStateButtonFusion, so the button opens with the plain word; the count, such
  // as 1/4, appears from the first pick on.
  if (textFusion) textFusion->SetText(LanguageManager::GetText("txt_fusion"));
}

void Board_BlackBox::CloseBoard() { gameObject().SetActive(false); }

void Board_BlackBox::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardDevices, LoadBoardMode::Single));
}

void Board_BlackBox::OnPressedButtonSell() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardFusion);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardTradeDevices, LoadBoardMode::Single));
}

void Board_BlackBox::OnPressedButtonFilter(int position) {
  const std::string label = filter.Set(position);
  if (textFilter) textFilter->SetText(label);
  RefreshListDevices();
}

void Board_BlackBox::RefreshListDevices() {
  if (!parentCells) return;
  listDevices = filter.List(false);
  art.FillGrid(
      *parentCells, cellTemplate, listDevices, true, [this](Device_Cell& pressed) { OnPressedButtonCell(pressed); },
      gridScript.get(), scroll);
}

// Toggles a pick: a picked device is released, a free one goes into a slot, and a worn one is
// asked about first. Releasing is tested before the limit, so a full set can still be changed.
void Board_BlackBox::OnPressedButtonCell(Device_Cell& cell) {
  const int p = cell.transform().GetSiblingIndex();
  if (p < 0 || p >= static_cast<int>(listDevices.size())) return;
  const DevicePtr device = listDevices[static_cast<std::size_t>(p)];
  if (!Device_Saved_Data::GetDevice(device->instanceId)) return;  // consumed by a fusion
  const bool picked = std::any_of(listFusionDevices.begin(), listFusionDevices.end(),
                                  [&device](const DevicePtr& pick) { return SameDevice(pick, *device); });
  if (picked) {
    RemoveFusionDevice(*device);
    cell.SetUse(false);
    return;
  }
  if (countFusion >= DeviceFusion::kPicks) return;
  const int wearer = Device_Saved_Data::GetPlayerUse(device->instanceId);
  if (wearer <= 0) {
    AddFusionDevice(device);
    cell.SetUse(true);
    return;
  }
  if (!popupAttentionScript) return;
  // The popup's answer comes after this call has returned, so the cell is held as a Ref that can
  // be tested then, and the device is captured by value.
  engine::Ref<Device_Cell> asked = cell;
  popupAttentionScript->SetPopup(Morvix::Utility::FormatText(LanguageManager::GetText("txt_unequiptofusionquestion"),
                                                             {DeviceNames::Marked(wearer)}),
                                 [this, device, wearer, asked] {
                                   // Counted again here because the check made at the press may be
                                   // out of date when the answer arrives.
                                   if (countFusion >= DeviceFusion::kPicks) return;
                                   // The ship gives the device up before it becomes a pick, so the
                                   // fusion does not consume something still fitted.
                                   DeviceFitting::TakeOff(wearer, device->instanceId);
                                   if (asked) art.Fill(*asked, device.get(), art.cellSpriteDefault, true);
                                   AddFusionDevice(device);
                                   if (asked) asked->SetUse(true);
                                 },
                                 {});
}

// Fills the lowest empty slot, so a gap left by a removal is used first: with A, B, C picked and B
// removed, the next device lands in slot 1 and the count goes 3, 2, 3.
void Board_BlackBox::AddFusionDevice(const DevicePtr& device) {
  for (int i = 0; i < DeviceFusion::kPicks; ++i) {
    if (listFusionDevices[static_cast<std::size_t>(i)]) continue;
    listFusionDevices[static_cast<std::size_t>(i)] = device;
    ++countFusion;
    UpdateSlotFusion(i);
    CheckStateButtonFusion();
    break;
  }
  SetFusionQuatity();
  if (newDeviceShowing) ClearNewDeviceSlot();
}

void Board_BlackBox::RemoveFusionDevice(const Device& device) {
  for (int i = 0; i < DeviceFusion::kPicks; ++i) {
    if (!SameDevice(listFusionDevices[static_cast<std::size_t>(i)], device)) continue;
    listFusionDevices[static_cast<std::size_t>(i)] = nullptr;
    UpdateSlotFusion(i);
    --countFusion;
    CheckStateButtonFusion();
    break;
  }
  SetFusionQuatity();
}

// Redraws one slot under its light cover. The index must also lie below kPicks, which both pick
// methods and SetFusions ensure by their loops.
void Board_BlackBox::UpdateSlotFusion(int index) {
  if (index < 0 || index >= static_cast<int>(listCellFusions.size()) ||
      !listCellFusions[static_cast<std::size_t>(index)])
    return;
  const auto at = static_cast<std::size_t>(index);
  // Reads the pick when it runs, not when the fade starts, so the cell shows what the slot holds
  // at that moment.
  const auto fill = [this, at] {
    if (listCellFusions[at]) art.Fill(*listCellFusions[at], listFusionDevices[at].get(), addSprite, true);
  };
  // Ends a fade still running on this slot, so two of them do not drive the same cover.
  if (slotFades[at]) StopRoutine(slotFades[at]);
  slotFades[at] = {};
  if (!gameObject().activeInHierarchy() || at >= allSlotLightCoverRenderers.size()) {
    fill();
    return;
  }
  slotFades[at] = StartRoutine(CoverFade::Run({allSlotLightCoverRenderers[at]}, fill));
}

void Board_BlackBox::SetFusions() {
  for (int i = 0; i < DeviceFusion::kPicks; ++i) UpdateSlotFusion(i);
}

// Only a full set gives effect amount 0 and the yellow label; with 3 of 4 the amount stays 1 and
// the label white.
void Board_BlackBox::CheckStateButtonFusion() {
  const bool ready = countFusion == DeviceFusion::kPicks;
  if (textFusion)
    textFusion->SetText(LanguageManager::GetText("txt_fusion") + " " + std::to_string(countFusion) + "/" +
                        std::to_string(DeviceFusion::kPicks));
  if (iconBtnFusionRenderer)
    iconBtnFusionRenderer->material().SetFloat(engine::Material::kEffectAmount, ready ? 0.f : 1.f);
  if (textLabelBtnFusion) textLabelBtnFusion->SetColor(ready ? kYellow : engine::Color::white());
}

void Board_BlackBox::SetFusionQuatity() {
  quality = DeviceFusion::GetFusionQuality(listFusionDevices);
  if (textRankQuality) textRankQuality->SetText(DeviceFusion::GetChanceText(quality));
}

void Board_BlackBox::OnPressedButtonFusion() {
  if (countFusion != DeviceFusion::kPicks) return;
  // The new flags are cleared while the picks still have their records, before Fuse consumes them.
  for (const DevicePtr& pick : listFusionDevices)
    if (pick && Device_Get_Data::IsDeviceNew(pick->instanceId)) Device_Get_Data::SetDeviceNew(pick->instanceId, false);
  const DevicePtr result = DeviceFusion::Fuse(listFusionDevices);
  // Without a result the picks and the count stay as they are, so the set is still in the slots.
  if (!result) return;
  // Only the data is emptied here. The slot cells keep their pictures until the exit button
  // redraws them or a new pick takes a slot.
  listFusionDevices = {};
  RefreshListDevices();
  newDeviceShowing = true;
  if (newCellDevice) art.Fill(*newCellDevice, result.get(), art.cellSpriteDefault, false);
  statLines.Fill(result.get(), statSprites);
  if (animatorFusion) animatorFusion->SetTrigger("Fusion");
  countFusion = 0;
  CheckStateButtonFusion();
}

// Puts the board back to picking after a result: the emptied slots are drawn now, and the animator
// returns through its Setup trigger.
void Board_BlackBox::OnPressedButtonFusionExit() {
  if (textRankQuality) textRankQuality->SetText("");
  ClearNewDeviceSlot();
  SetFusions();
  if (animatorFusion) animatorFusion->SetTrigger("Setup");
  RefreshListDevices();
}

void Board_BlackBox::ClearNewDeviceSlot() {
  newDeviceShowing = false;
  if (newCellDevice) art.Fill(*newCellDevice, nullptr, art.cellSpriteDefault, false);
  statLines.Fill(nullptr, statSprites);
}
