#pragma once
// Keys the game and its tools read. Escape is also the back key of a phone.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  // Letters the desktop build reads (the stage's skill keys).
  E,
  Q,
  W,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::W) + 1;

// Whether the key types into a text field: a character, or Backspace erasing one.
bool TypesText(KeyCode key);

// The key's name as input scripts write it ("Escape", "Alpha1"); nullopt for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
