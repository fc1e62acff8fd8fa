#pragma once
// What the device boards and the hangar's slots draw a device with: the rank frames, the
// empty pictures, the device icons, and the wearer's picture and name.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/records/devices/Device.h"
#include "game/records/devices/Device_Saved_Data.h"

class Device_Cell;
class GridLayoutManager;
struct GridScroll;

namespace engine {
class Transform;
}

struct DeviceArt {
  std::vector<engine::Sprite> allRankSprites;  // by rank C..SS
  engine::Sprite cellSpriteDefault;            // an empty cell or slot
  std::map<int, engine::Sprite> allDeviceIcons;

  engine::Sprite Frame(int rank) const;
  // None when the map lacks the device.
  engine::Sprite Icon(int id) const;
  // A device: its level numeral, rank frame, icon and, with `showWearer`, its wearer's picture;
  // none: no level, `empty` and no icon. Never a status.
  void Fill(Device_Cell& cell, const Device* device, const engine::Sprite& empty, bool showWearer) const;
  // The four slots of a ship: a slot naming no device of the inventory shows `empty`.
  void FillSlots(const std::vector<Device_Cell*>& slots, int shipId, const engine::Sprite& empty) const;
  // Cell `index` of a device grid, made from `cellTemplate` when missing, shown, its taps going
  // to `onPressed`; nullptr when it cannot be made.
  static Device_Cell* GridCell(engine::Transform& grid, int index, std::string_view cellTemplate,
                               const std::function<void(Device_Cell&)>& onPressed);
  // One unmarked cell per device (with its wearer when `showWearer`), the other cells hidden;
  // when there is a device, the bounds fitted, the grid laid out and the list glided to its top.
  void FillGrid(engine::Transform& grid, std::string_view cellTemplate, const std::vector<DevicePtr>& devices,
                bool showWearer, const std::function<void(Device_Cell&)>& onPressed, GridLayoutManager* layout,
                const GridScroll& scroll) const;
};

// The type filter of the device boards, chosen by a filter button's position: 0 every device,
// 1 the unworn, 2 the worn, 3..7 the devices of types 1..5.
struct DeviceFilter {
  FilterType type = FilterType::All;
  int typeIndex = -1;

  // Sets the filter of `position` and gives its label, the text of "txt_filter_" + position.
  std::string Set(int position);
  std::vector<DevicePtr> List(bool onlyNotInUse) const {
    return Device_Saved_Data::GetListDevices(type, typeIndex, onlyNotInUse);
  }
};

namespace DeviceNames {
// The ship's catalogue picture; empty for an unknown ship.
engine::Sprite ShipSprite(int shipId);
// "<color=#5EFFED>[NAME]</color>" with the ship's name in upper case.
std::string Marked(int shipId);
}  // namespace DeviceNames
