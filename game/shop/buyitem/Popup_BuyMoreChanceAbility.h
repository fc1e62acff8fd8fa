#pragma once
// The ability-chance purchase popup, as the begin-play board opens it when no pick is left: the
// scene's shared popup (Popup_BuyItemView selling chances), or what a test installs in `open`.
// Without either the exit runs at once, so nothing is bought.
#include <functional>

class Popup_BuyMoreChanceAbility {
 public:
  using Open = std::function<void(int index, std::function<void()> exit)>;

  // Opens the popup with the info text of `index`; `exit` runs when it closes.
  static void SetPopup(int index, std::function<void()> exit);
  // Opens instead of the shared popup when set.
  static Open& open();
};
