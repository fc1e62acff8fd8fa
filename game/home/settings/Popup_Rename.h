#pragma once
// The rename popup: a name of 3 to 20 characters is stored as the player's name and the popup
// closes (running its close callback); any other name is refused with the popup left open.
#include <string>
#include <string_view>

#include "game/ui/boards/Popup.h"

namespace engine {
class TextLabel;
}

class Popup_Rename : public Popup {
 public:
  static constexpr std::size_t kMinLength = 3;
  static constexpr std::size_t kMaxLength = 20;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName;    // the name as typed
  engine::Ref<engine::TextLabel> textNotice;  // "txt_rename_invalid" when refused

  void OnEnable() override;
  // True when the name was taken.
  bool OnPressedButtonSave(std::string_view name);

  // Counts characters, not bytes, so names in any script get the same limits.
  static bool IsValidName(std::string_view name);
};
