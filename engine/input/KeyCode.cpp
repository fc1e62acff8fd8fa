/*
 * Holds the key names that input scripts use and tells the keys that type into a text field from
 * those that do not.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// In the order of KeyCode.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",      "Escape",     "Return", "Space",  "Backspace", "Tab",    "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "Alpha0", "Alpha1", "Alpha2",    "Alpha3", "Alpha4",  "Alpha5",
    "Alpha6",    "Alpha7",     "Alpha8", "Alpha9", "E",         "Q",      "W",
};

}  // namespace

// A key added to the enum counts as typing until it is listed here.
bool TypesText(KeyCode key) {
  switch (key) {
    case KeyCode::None:
    case KeyCode::Escape:
    case KeyCode::Return:
    case KeyCode::Tab:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow: return false;
    default: return true;  // letters, digits, Space and Backspace
  }
}

// The match is exact and case-sensitive: "Alpha1" is entry 11 and gives KeyCode::Alpha1, "alpha1"
// gives nullopt. "None" is a known name and gives KeyCode::None.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace engine
