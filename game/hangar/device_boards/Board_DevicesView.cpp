/*
 * Drives the device inventory and the fitting of devices to the shown ship. Presses on grid cells,
 * slots and buttons meet in OnPressedButtonCell and the equip methods, which change the records
 * through DeviceFitting and then redraw grid, panel and slots from those records. The selection is
 * the pair cellCurrent and selected, and a press on the cell already selected acts on the device
 * instead of selecting it, so code that only wants to select must empty cellCurrent first. Taking
 * a device from another ship is held in actionUnequip until a slot is chosen.
 */
#include "game/hangar/device_boards/Board_DevicesView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/cells/GridCells.h"
#include "game/hangar/device_boards/CoverFade.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Device_Popup_Attention.h"
#include "game/hangar/device_boards/Device_Popup_Equip.h"
#include "game/hangar/models/ShipModel.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/devices/DeviceFitting.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/layout/GridLayoutManager.h"

using language::LanguageManager;

namespace {

// Where the selection marker is parked when nothing is selected; it is moved there, not
// deactivated.
constexpr engine::Vector3 kAway{-99, -99, -99};
constexpr engine::Vector3 kNewMarkAt{0.34f, 0.34f, -0.3f};

void Post(const engine::Component& from, BoardID id) {
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
}

// A key that was never written reads as 0, so the hint stays pending until OnSlotEquip writes 1.
bool FirstInstallPending() { return PlayerPreferences::GetInt(Device_Popup_Equip::kFirstInstallKey, 0) == 0; }

// Handles both kinds of mark, the cell's own and one borrowed from the pool. The borrowed one gets
// its scale back before it is returned, and the reference is emptied so the cell does not go on
// using an object the pool may hand to another cell.
void DropNewMark(Device_Cell& cell) {
  if (cell.newMark) cell.newMark->SetActive(false);
  if (!cell.focus) return;
  cell.focus->SetActive(false);
  cell.focus->transform().SetLocalScale(engine::Vector3::one());
  PoolingManager::PoolObject(cell.focus.get());
  cell.focus = {};
}

// Prefers the cell's own mark and borrows from the pool only when the cell holds none yet, so
// repeated refreshes do not take a second one. If the pool gives nothing, the cell goes unmarked.
void ShowNewMark(Device_Cell& cell) {
  if (cell.newMark) {
    cell.newMark->SetActive(true);
    return;
  }
  if (!cell.focus) {
    engine::GameObject* mark = PoolingManager::GetObject(Board_DevicesView::kNewMarkPool, engine::Vector3::zero());
    if (!mark) return;
    cell.focus = *mark;
  }
  cell.focus->transform().SetParent(&cell.transform(), false);
  cell.focus->transform().SetLocalPosition(kNewMarkAt);
  cell.focus->SetActive(true);
}

}  // namespace

// Gives 0 when no ship is listed. Otherwise the index is clamped, so index 5 with three ships
// yields the third.
int Board_DevicesView::shownShip() const {
  if (listIdPlayers.empty()) return 0;
  return listIdPlayers[static_cast<std::size_t>(
      std::clamp(currentIndexPlayer, 0, static_cast<int>(listIdPlayers.size()) - 1))];
}

// Built anew on each call. Grid positions are matched against it by index, so the grid must be
// refreshed whenever the filter or the inventory order changes.
std::vector<DevicePtr> Board_DevicesView::FilteredList() const { return filter.List(false); }

void Board_DevicesView::OpenBoard() {
  gameObject().SetActive(true);
  const int count = PlayerPreferences::GetInt(kWarningCountKey, 0);
  Popup_Notices* warning = popupWarning ? popupWarning.get() : Popup_Notices::Shared();
  // Warns from the 495th device on, and in no more than five openings; the counter is saved as the
  // notice is put up, whatever the player answers.
  if (static_cast<int>(Device_Saved_Data::GetAllDevices().size()) > kWarningDevices && count < kWarningShows &&
      warning) {
    PlayerPreferences::SetInt(kWarningCountKey, count + 1);
    warning->SetPopup(
        LanguageManager::GetText("txt_devices_full"), LanguageManager::GetText("txt_devices_full_desc"),
        [this] { OnPressedButtonBlackBox(); }, {}, true);
  }
  const std::string label = filter.Set(0);
  art.allDeviceIcons = Board_Devices::LoadDeviceIcons();
  if (popupAttentionScript && popupAttentionScript->gameObject().activeSelf())
    popupAttentionScript->OnPressedButtonExit();
  if (popupEquipScript && popupEquipScript->gameObject().activeSelf()) popupEquipScript->OnPressedButtonExit();
  cellCurrent = {};
  if (textFilter) textFilter->SetText(label);

  // Read before the list is cleared, since shownShip looks the id up in that list.
  const int shown = shownShip();
  listIdPlayers.clear();
  for (int id : Player_Get_Datas::GetListAllIdPlayers())
    if (Player_Saved_Datas::IsPlayerUnlocked(id)) listIdPlayers.push_back(id);
  const auto asked = std::find(listIdPlayers.begin(), listIdPlayers.end(), Board_Devices::idPlayer());
  const auto kept = std::find(listIdPlayers.begin(), listIdPlayers.end(), shown);
  // A ship asked for by another board wins, then the one shown last, then the first. With ships 1,
  // 4, 7, no request and ship 4 shown before, the index becomes 1.
  currentIndexPlayer = asked != listIdPlayers.end()  ? static_cast<int>(asked - listIdPlayers.begin())
                       : kept != listIdPlayers.end() ? static_cast<int>(kept - listIdPlayers.begin())
                                                     : 0;
  // The request is used up, so the next opening does not jump back to that ship.
  Board_Devices::idPlayer() = 0;

  // cellCurrent was emptied above, so there is no position to keep, and the refresh selects the
  // device in the requested slot or else the first one.
  RefreshListDevices(true);
  SetPlayerDeviceSlots();
  Device_Get_Data::SetIsNewDevice(false);
}

void Board_DevicesView::CloseBoard() { gameObject().SetActive(false); }

// Closes one layer per press, the attention popup before the equip popup, and leaves the board
// only when neither is open.
void Board_DevicesView::Escape() {
  if (popupAttentionScript && popupAttentionScript->gameObject().activeSelf())
    popupAttentionScript->OnPressedButtonExit();
  else if (popupEquipScript && popupEquipScript->gameObject().activeSelf()) popupEquipScript->OnPressedButtonExit();
  else OnPressedButtonBack();
}

void Board_DevicesView::OnPressedButtonBack() { Post(*this, Board_Devices::backBoard()); }

void Board_DevicesView::OnPressedButtonBlackBox() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardDevices);
  Post(*this, BoardID::BoardFusion);
}

void Board_DevicesView::OnPressedButtonFilter(int position) {
  const std::string label = filter.Set(position);
  if (textFilter) textFilter->SetText(label);
  // The old position would point at an unrelated device in the newly filtered list.
  cellCurrent = {};
  RefreshListDevices(false);
}

// Refills the grid from the filtered list and then selects one cell by pressing it in code. The
// position comes from the current cell if it is to be kept, otherwise from the device in the
// requested slot of the shown ship, otherwise it is 0.
void Board_DevicesView::RefreshListDevices(bool keepSelection) {
  if (!parentCells) return;
  const std::vector<DevicePtr> list = FilteredList();
  const int slot = std::clamp(Board_Devices::indexDeviceUse(), 0, Player_Device_Saved_Datas::kSlots - 1);
  const int wanted = Player_Device_Saved_Datas::GetPlayerDevices(shownShip())[static_cast<std::size_t>(slot)];
  int remembered = 0;
  // With 12 devices there are 13 cells, and the one at index 12 gets no device and shows the add
  // sprite.
  const int entries = static_cast<int>(list.size()) + 1;  // the add cell last
  for (int i = 0; i < entries; ++i) {
    Device_Cell* cell = DeviceArt::GridCell(*parentCells, i, cellTemplate,
                                            [this](Device_Cell& pressed) { OnPressedButtonCell(pressed); });
    if (!cell) continue;
    const Device* device = i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
    art.Fill(*cell, device, addDeviceSprite, true);
    if (device && Device_Get_Data::IsDeviceNew(device->instanceId)) ShowNewMark(*cell);
    else DropNewMark(*cell);
    // A negative id stands for an empty slot. The slot request is reset once its device is found,
    // so it steers one selection only.
    if (device && wanted >= 0 && device->instanceId == wanted) {
      remembered = i;
      Board_Devices::indexDeviceUse() = 0;
    }
  }
  GridCells::HideFrom(*parentCells, entries);
  scroll.SetBounds();
  if (gridScript) gridScript->UpdateGridLayout();
  scroll.ToOrigin(true);

  // With only the add cell left there is nothing to select, and pressing position 0 in code would
  // open the shop.
  if (list.empty()) {
    ClearSelection();
    ShowHint(false);
    return;
  }
  int position = remembered;
  if (keepSelection && cellCurrent) {
    // The same grid position, with whatever device fills it now; never the add cell.
    position = std::min(cellCurrent->transform().GetSiblingIndex(), static_cast<int>(list.size()) - 1);
  }
  // Without this the press below could find the same cell and device already selected and would
  // fit or take off the device instead of selecting it.
  cellCurrent = {};
  if (Device_Cell* cell = GridCells::CellAt<Device_Cell>(*parentCells, position)) OnPressedButtonCell(*cell);
  ShowHint(FirstInstallPending());
}

// The effect is moved onto the equip button only when it is to be seen; hiding leaves its parent
// alone.
void Board_DevicesView::ShowHint(bool shown) {
  if (!efxFocusButton) return;
  if (shown && btnEquip) {
    efxFocusButton->transform().SetParent(&btnEquip->transform(), false);
    efxFocusButton->transform().SetLocalPosition({0, 0, -0.1f});
  }
  efxFocusButton->SetActive(shown);
}

// The first press selects. A second press on the same device takes it off if the shown ship wears
// it, asks if another ship does, and otherwise fits it in the first empty slot, or opens the slot
// popup when none is free.
void Board_DevicesView::OnPressedButtonCell(Device_Cell& cell) {
  const std::vector<DevicePtr> list = FilteredList();
  const int p = cell.transform().GetSiblingIndex();
  // An index past the list is the add cell.
  if (p >= static_cast<int>(list.size())) {
    Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardDevices);
    return;
  }
  const DevicePtr& device = list[static_cast<std::size_t>(p)];
  // The instance id is compared as well as the cell, because a refilled cell may hold another
  // device than the one selected.
  if (cellCurrent.get() != &cell || !selected || selected->instanceId != device->instanceId) {
    SelectCell(cell, device);
    return;
  }
  const int ship = shownShip();
  const int wearer = Device_Saved_Data::GetPlayerUse(device->instanceId);
  if (wearer == ship) {
    OnPressedButtonUnequip();
  } else if (wearer > 0) {
    OnPressedButtonEquip();
  } else if (DeviceFitting::FitInFirstEmptySlot(ship, device->instanceId)) {
    AfterChange();
  } else {
    SetPopupEquip();
  }
}

void Board_DevicesView::SelectCell(Device_Cell& cell, const DevicePtr& device) {
  cellCurrent = cell;
  selected = device;
  if (cellSelected) cellSelected->transform().SetPosition(cell.transform().position());
  SetDispInfo(device.get());
  CheckButtons();
  // Selecting counts as having seen the device: the mark goes from the cell, and the record is
  // cleared so that a refresh does not bring it back.
  if (Device_Get_Data::IsDeviceNew(device->instanceId)) {
    DropNewMark(cell);
    Device_Get_Data::SetDeviceNew(device->instanceId, false);
  }
}

void Board_DevicesView::ClearSelection() {
  cellCurrent = {};
  selected = nullptr;
  if (cellSelected) cellSelected->transform().SetPosition(kAway);
  if (btnEquip) btnEquip->SetActive(false);
  if (btnUnequip) btnUnequip->SetActive(false);
  SetDispInfo(nullptr);
}

// A device worn by another ship still gets the equip button; OnPressedButtonEquip then asks before
// moving it.
void Board_DevicesView::CheckButtons() {
  const bool worn = cellCurrent && selected && Device_Saved_Data::GetPlayerUse(selected->instanceId) == shownShip();
  const bool any = cellCurrent && selected;
  if (btnEquip) btnEquip->SetActive(any && !worn);
  if (btnUnequip) btnUnequip->SetActive(any && worn);
}

// A device worn by no ship goes straight to the slot popup, one on the shown ship is left alone,
// and one on another ship needs a confirmation first.
void Board_DevicesView::OnPressedButtonEquip() {
  if (!selected) return;
  const int ship = shownShip();
  const int wearer = Device_Saved_Data::GetPlayerUse(selected->instanceId);
  if (wearer == ship) return;
  if (wearer <= 0) {
    SetPopupEquip();
    return;
  }
  if (!popupAttentionScript) return;
  const std::string question = Morvix::Utility::FormatText(LanguageManager::GetText("txt_unequipdevicequestion"),
                                                           {DeviceNames::Marked(wearer), DeviceNames::Marked(ship)});
  popupAttentionScript->SetPopup(question,
                                 [this] {
                                   const int instance = selected ? selected->instanceId : -1;
                                   // Agreeing does not yet take the device off. The step is
                                   // stored, so leaving the slot popup without a choice keeps the
                                   // device on its old ship. It holds the instance id and looks
                                   // the wearer up again when it runs.
                                   actionUnequip = [instance] {
                                     const int wearer = Device_Saved_Data::GetPlayerUse(instance);
                                     if (wearer > 0) DeviceFitting::TakeOff(wearer, instance);
                                   };
                                   SetPopupEquip();
                                 },
                                 {});
}

void Board_DevicesView::SetPopupEquip() {
  SetPlayerDemo();
  ShowHint(false);
  if (!popupEquipScript) return;
  popupEquipScript->SetPopup(
      shownShip(), art, [this](int slot) { OnSlotEquip(slot); },
      [this] {
        // Leaving the popup brings the hint back while no slot was ever chosen, and drops the
        // stored take-off so it cannot run with a later choice.
        if (FirstInstallPending()) ShowHint(true);
        actionUnequip = nullptr;
      });
}

// Ends the equip path once a slot is chosen: the old ship gives the device up first, then the
// shown ship receives it.
void Board_DevicesView::OnSlotEquip(int slot) {
  if (actionUnequip) {
    // Moved into a local and the member set to null before the call, since a moved-from function
    // has no defined content and the step must run only once.
    std::function<void()> move = std::move(actionUnequip);
    actionUnequip = nullptr;
    move();
  }
  if (FirstInstallPending()) PlayerPreferences::SetInt(Device_Popup_Equip::kFirstInstallKey, 1);
  if (!selected || !DeviceFitting::FitInSlot(shownShip(), slot, selected->instanceId)) return;
  AfterChange();
}

// Redraws everything that depends on who wears the device. The refresh keeps the grid position,
// not the device, so a changed list order can leave another device selected.
void Board_DevicesView::AfterChange() {
  if (cellCurrent && selected) art.Fill(*cellCurrent, selected.get(), addDeviceSprite, true);
  SetDispInfo(selected.get());
  CheckButtons();
  RefreshListDevices(true);
  SetPlayerDeviceSlots();
}

void Board_DevicesView::OnPressedButtonUnequip() {
  if (!selected) return;
  DeviceFitting::TakeOff(shownShip(), selected->instanceId);
  SetPlayerDeviceSlots();
  if (cellCurrent) art.Fill(*cellCurrent, selected.get(), addDeviceSprite, true);
  SetDispInfo(selected.get());
  // Asks the record again instead of assuming success, so the buttons follow what is really worn.
  const bool worn = Device_Saved_Data::IsInUse(selected->instanceId);
  if (btnEquip) btnEquip->SetActive(!worn);
  if (btnUnequip) btnUnequip->SetActive(worn);
}

// Selects in the grid the device fitted in this slot. An empty slot, or a device the current
// filter hides, clears the selection instead.
void Board_DevicesView::OnPressedButtonSlotDevice(int slot) {
  if (slot < 0 || slot >= Player_Device_Saved_Datas::kSlots || !parentCells) return;
  const int instance = Player_Device_Saved_Datas::GetPlayerDevices(shownShip())[static_cast<std::size_t>(slot)];
  const std::vector<DevicePtr> list = FilteredList();
  const auto found =
      std::find_if(list.begin(), list.end(), [instance](const DevicePtr& d) { return d->instanceId == instance; });
  if (instance < 0 || found == list.end()) {
    ClearSelection();
    return;
  }
  // Makes the press below a selection; otherwise pressing the slot of the selected device would
  // take it off.
  cellCurrent = {};
  if (Device_Cell* cell = GridCells::CellAt<Device_Cell>(*parentCells, static_cast<int>(found - list.begin())))
    OnPressedButtonCell(*cell);
}

void Board_DevicesView::StepShip(int step) {
  if (listIdPlayers.empty()) return;
  const int count = static_cast<int>(listIdPlayers.size());
  // Wraps both ways. A remainder can be negative in C++, so count is added: from index 0 of three
  // ships, step -1 gives (-1 + 3) % 3 = 2.
  currentIndexPlayer = ((currentIndexPlayer + step) % count + count) % count;
  SetPlayerDeviceSlots();
  CheckButtons();
}

void Board_DevicesView::OnPressedButtonNextPlayer() { StepShip(1); }
void Board_DevicesView::OnPressedButtonPrevPlayer() { StepShip(-1); }

// Shows a device, or a blank panel for null. Both routines are stopped first, so a late fade or
// typing of the previous device cannot write over the new one.
void Board_DevicesView::SetDispInfo(const Device* device) {
  for (engine::RoutineHandle* running : {&nameTyping, &infoFade}) {
    if (*running) StopRoutine(*running);
    *running = {};
  }
  if (!device) {
    if (boxRenderer) boxRenderer->SetSprite(art.cellSpriteDefault);
    if (deviceIconRenderer) deviceIconRenderer->SetSprite(engine::Sprite{});
    for (const auto& label : {textDeviceRank, textDeviceLevel, textDeviceName}) {
      if (label) label->SetText("");
    }
    if (textDeviceRankLabel) textDeviceRankLabel->gameObject().SetActive(false);
    if (textUseForPlayer) textUseForPlayer->gameObject().SetActive(false);
    statLines.Fill(nullptr, statSprites);
    return;
  }
  // On an inactive board the panel is filled at once, with no typing or fade.
  if (!gameObject().activeInHierarchy()) {
    if (textDeviceName) textDeviceName->SetText(Device_Get_Data::GetStringName(device->id));
    FillInfo(*device);
    return;
  }
  nameTyping = StartRoutine(TypeName(Device_Get_Data::GetStringName(device->id)));
  // The fade fills the panel later, so it works on its own copy and not on the caller's pointer.
  const Device shown = *device;
  infoFade =
      StartRoutine(CoverFade::Run({lightCoverRenderer, rankLightCoverRenderer}, [this, shown] { FillInfo(shown); }));
}

// Takes the name by value because the coroutine goes on after the caller's string is gone. There
// is no wait after the last step: a name of three characters takes two waits, 0.06 seconds.
engine::Routine Board_DevicesView::TypeName(std::string name) {
  for (std::size_t shown = 1; shown <= name.size(); ++shown) {
    if (textDeviceName) textDeviceName->SetText(name.substr(0, shown));
    if (shown < name.size()) co_await engine::WaitForSeconds{kNameStep};
  }
}

void Board_DevicesView::FillInfo(const Device& shown) {
  const Device* device = &shown;
  if (textDeviceLevel) textDeviceLevel->SetText("Lvl. " + Device_Get_Data::GetStringLv(device->lv));
  if (deviceIconRenderer) deviceIconRenderer->SetSprite(art.Icon(device->id));
  const int wearer = Device_Saved_Data::GetPlayerUse(device->instanceId);
  if (textUseForPlayer) {
    if (wearer > 0) {
      std::string name = DeviceNames::Marked(wearer);
      // Cuts the text at the closing colour tag. If there is none, find returns npos and substr
      // keeps the whole name.
      name = name.substr(0, name.find("</color>"));
      textUseForPlayer->SetText(Morvix::Utility::FormatText(LanguageManager::GetText("txt_device_equip_for"), {name}));
      if (iconPlayerUse) iconPlayerUse->SetSprite(DeviceNames::ShipSprite(wearer));
    }
    textUseForPlayer->gameObject().SetActive(wearer > 0);
  }
  if (textDeviceRankLabel) textDeviceRankLabel->gameObject().SetActive(true);
  if (textDeviceRank) {
    textDeviceRank->SetText(Device_Get_Data::GetStringRank(device->rank));
    // A rank without an entry in allRankColors leaves the label in its present colour.
    if (device->rank >= 0 && device->rank < static_cast<int>(allRankColors.size()))
      textDeviceRank->SetColor(allRankColors[static_cast<std::size_t>(device->rank)]);
  }
  if (boxRenderer) boxRenderer->SetSprite(art.Frame(device->rank));
  statLines.Fill(device, statSprites);
}

void Board_DevicesView::SetPlayerDeviceSlots() {
  const int ship = shownShip();
  const std::string label = Morvix::Utility::FormatText(
      "{0} <color=#5EFFED>[{1}]</color>",
      {LanguageManager::GetText("txt_selectdeviceforplane"), Board_Players::GetPlayerStringName(ship)});
  for (const auto& text : {textSelect, textSelectInPopup}) {
    if (text) text->SetText(label);
  }
  // Runs at once or under the covers. The ship's model and its slots change in the same step, so
  // they are not seen mismatched.
  const auto fill = [this, ship] {
    SetPlayerDemo();
    std::vector<Device_Cell*> slots;
    for (const engine::Ref<Device_Cell>& slot : listSlotCells) slots.push_back(slot.get());
    art.FillSlots(slots, ship, art.cellSpriteDefault);
  };
  // When the player steps quickly through ships, the fade of the ship just left is dropped, and
  // its fill does not put old slots back.
  if (slotFade) StopRoutine(slotFade);
  slotFade = {};
  if (!gameObject().activeInHierarchy()) {
    fill();
    return;
  }
  slotFade = StartRoutine(CoverFade::Run(allSlotLightCoverRenderers, fill));
}

void Board_DevicesView::SetPlayerDemo() {
  if (playerPosition) ShipModel::Show(*playerPosition, shownShip());
}
