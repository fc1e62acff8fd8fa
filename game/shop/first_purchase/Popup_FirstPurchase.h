#pragma once
// The home board's first-purchase notice: the bonus as a percentage, a description for a
// first or a later buyer, the bonus's countdown, and a button to the gem tab.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class TextLabel;
}

class Popup_FirstPurchase : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_FirstPurchase";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textXGems, textDesc, textTimeFirstPurchase;

  void OnEnable() override;
  void OnPressedButtonGo();

 private:
  engine::Routine Countdown();
};
