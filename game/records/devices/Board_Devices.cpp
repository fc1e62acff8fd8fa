/*
 * Holds what an opening board hands to the device board, and builds the icon map from a JSON list
 * of sprite names. The hand-over values are returned as references into one shared state, so a
 * caller writes them before the board reads them. Loading icons keeps no cache: each call reads
 * and parses the list again.
 */
#include "game/records/devices/Board_Devices.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {

constexpr const char* kIconsPath = "Datas/Device";

struct DeviceBoardStatics {
  BoardID backBoard = BoardID::BoardHome;
  int idPlayer = 0;
  int indexDeviceUse = 0;
};
DeviceBoardStatics& Statics() { return foundation::RunState<DeviceBoardStatics>(); }

struct DeviceIconsText {
  std::vector<std::string> sprites;
  // Binds the JSON key "sprites" to the vector; FromJson fills the struct through this list.
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"sprites", &DeviceIconsText::sprites}}; }
};

}  // namespace

BoardID& Board_Devices::backBoard() { return Statics().backBoard; }
int& Board_Devices::idPlayer() { return Statics().idPlayer; }
int& Board_Devices::indexDeviceUse() { return Statics().indexDeviceUse; }

std::map<int, engine::Sprite> Board_Devices::LoadDeviceIcons() {
  std::map<int, engine::Sprite> icons;
  const engine::Resources& resources = engine::World::Current().resources();
  const std::optional<std::string> text = resources.HasText(kIconsPath) ? resources.LoadText(kIconsPath) : std::nullopt;
  engine::JsonResult<DeviceIconsText> read =
      text ? engine::FromJson<DeviceIconsText>(*text) : engine::JsonResult<DeviceIconsText>{};
  // An absent text leaves the result empty, so it ends here just like unreadable JSON: one logged
  // error and an empty map.
  if (!read) {
    Morvix::Utility::Debug::LogError(std::string("the device icons \"") + kIconsPath + "\" cannot be read");
    return icons;
  }
  for (const std::string& name : read.value->sprites) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // Both checks are needed: from_chars reads "1011a" as 1011 without an error and merely stops
    // at the letter, while an empty name gives an error. A bad name is skipped and the rest still
    // load.
    if (error != std::errc{} || end != name.data() + name.size()) {
      Morvix::Utility::Debug::LogError("a device icon is not named by a device identifier: \"" + name + "\"");
      continue;
    }
    // Two names with the same number, such as "11" and "011", share a key, and the later one wins.
    icons[id] = engine::Sprite::Named(name);
  }
  return icons;
}
