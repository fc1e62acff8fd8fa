/*
 * Turns device records into what the cells show. FillGrid and FillSlots both go through Fill,
 * which picks level, frame, icon and wearer for one cell, so grids and slots draw a device alike.
 * DeviceFilter turns a button's position into the query that lists the devices, and DeviceNames
 * gives a ship's picture and its marked name. allDeviceIcons has to be loaded before anything is
 * filled, or the icons come out empty.
 */
#include "game/hangar/device_boards/DeviceArt.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/GridCells.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ui/layout/GridLayoutManager.h"

engine::Sprite DeviceArt::Frame(int rank) const {
  // Ranks without a frame of their own, negative ones included, take the default picture, so the
  // list is not read out of range.
  if (rank < 0 || rank >= static_cast<int>(allRankSprites.size())) return cellSpriteDefault;
  return allRankSprites[static_cast<std::size_t>(rank)];
}

engine::Sprite DeviceArt::Icon(int id) const {
  const auto found = allDeviceIcons.find(id);
  return found == allDeviceIcons.end() ? engine::Sprite{} : found->second;
}

void DeviceArt::Fill(Device_Cell& cell, const Device* device, const engine::Sprite& empty, bool showWearer) const {
  if (!device) {
    // Cells are reused, so an empty one must also lose the texts, icon and wearer of the device it
    // showed before.
    cell.SetCell("", "", empty, {});
    cell.SetIconPlayer(nullptr);
    return;
  }
  cell.SetCell(Device_Get_Data::GetStringLv(device->lv), "", Frame(device->rank), Icon(device->id));
  // A wearer of 0 or less counts as nobody and hides the picture, which is also the result when
  // the wearer is not asked for.
  const int wearer = showWearer ? Device_Saved_Data::GetPlayerUse(device->instanceId) : -1;
  const engine::Sprite ship = wearer > 0 ? DeviceNames::ShipSprite(wearer) : engine::Sprite{};
  // The pointer leads to a local sprite and is valid only during this call; SetIconPlayer uses it
  // at once and does not keep it.
  cell.SetIconPlayer(wearer > 0 ? &ship : nullptr);
}

void DeviceArt::FillSlots(const std::vector<Device_Cell*>& slots, int shipId, const engine::Sprite& empty) const {
  const Player_Device_Saved_Datas::Slots worn = Player_Device_Saved_Datas::GetPlayerDevices(shipId);
  // Stops at the shorter of the two lists, so with three cells only the first three slots are
  // drawn.
  for (std::size_t i = 0; i < slots.size() && i < worn.size(); ++i) {
    if (!slots[i]) continue;
    const DevicePtr device = worn[i] < 0 ? nullptr : Device_Saved_Data::GetDevice(worn[i]);
    Fill(*slots[i], device.get(), empty, false);
  }
}

Device_Cell* DeviceArt::GridCell(engine::Transform& grid, int index, std::string_view cellTemplate,
                                 const std::function<void(Device_Cell&)>& onPressed) {
  engine::GameObject* object = GridCells::At(grid, index, cellTemplate);
  Device_Cell* cell = object ? object->GetComponent<Device_Cell>() : nullptr;
  // Set on each fill, because a reused cell may still hold the handler of an earlier one.
  if (cell) cell->onPressed = onPressed;
  return cell;
}

void DeviceArt::FillGrid(engine::Transform& grid, std::string_view cellTemplate, const std::vector<DevicePtr>& devices,
                         bool showWearer, const std::function<void(Device_Cell&)>& onPressed, GridLayoutManager* layout,
                         const GridScroll& scroll) const {
  const int count = static_cast<int>(devices.size());
  for (int i = 0; i < count; ++i) {
    Device_Cell* cell = GridCell(grid, i, cellTemplate, onPressed);
    if (!cell) continue;
    Fill(*cell, devices[static_cast<std::size_t>(i)].get(), cellSpriteDefault, showWearer);
    // A reused cell may still carry the mark of the device it showed before.
    cell->SetUse(false);
  }
  // After a list of 12 devices, a list of 8 leaves cells 8 to 11 to hide. This comes before the
  // early return, so an empty list clears the grid too.
  GridCells::HideFrom(grid, count);
  if (count == 0 || !layout) return;
  scroll.SetBounds();
  layout->UpdateGridLayout();
  scroll.ToOrigin(true);
}

std::string DeviceFilter::Set(int position) {
  // Positions 0 to 2 are filter types of their own, while those from 3 up share type 3 and differ
  // by typeIndex. Position 5 gives type 3 with typeIndex 2, the third device type; position 1
  // gives type 1 with typeIndex -1.
  type = static_cast<FilterType>(std::clamp(position, 0, 3));
  typeIndex = position > 2 ? position - 3 : -1;
  return language::LanguageManager::GetText("txt_filter_" + std::to_string(position));
}

namespace DeviceNames {

engine::Sprite ShipSprite(int shipId) {
  const Player_Info* ship = Player_Get_Datas::listPlayers()->Find(shipId);
  return ship ? ship->Sprite : engine::Sprite{};
}

std::string Marked(int shipId) {
  std::string name = Board_Players::GetPlayerStringName(shipId);
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
  // above 127 can become in a plain char.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Morvix::Utility::FormatText("<color=#5EFFED>[{0}]</color>", {name});
}

}  // namespace DeviceNames
