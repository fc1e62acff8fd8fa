#pragma once
// The start-item purchase popup, as the stage entry board opens it. The popup itself comes
// with the shop; until it installs `open`, nothing is shown and the exit runs at once, so
// nothing is bought.
#include <functional>

class Popup_BuyItem {
 public:
  using Open = std::function<void(int itemIndex, std::function<void()> exit)>;

  // Opens the popup for start item `itemIndex`; `exit` runs when it closes.
  static void SetPopup(int itemIndex, std::function<void()> exit);
  // What the shop's popup installs.
  static Open& open();
};
