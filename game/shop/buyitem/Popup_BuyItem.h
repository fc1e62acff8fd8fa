#pragma once
// The start-item purchase popup, as the item panels open it: the scene's shared popup
// (Popup_BuyItemView), or what a test installs in `open`. Without either the exit runs at
// once, so nothing is bought.
#include <functional>

class Popup_BuyItem {
 public:
  using Open = std::function<void(int itemIndex, std::function<void()> exit)>;

  // Opens the popup for start item `itemIndex`; `exit` runs when it closes.
  static void SetPopup(int itemIndex, std::function<void()> exit);
  // Opens instead of the shared popup when set.
  static Open& open();
};
