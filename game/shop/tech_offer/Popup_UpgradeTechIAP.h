#pragma once
// The tech lab's full-upgrade offer, as far as the lab opens it: the lab hands over the grant
// that a bought offer runs once; the store's purchase comes with the shop.
#include <functional>

class Popup_UpgradeTechIAP {
 public:
  static void SetPopup(std::function<void()> upgradeConfirm);
  // The grant of the offer last opened; none until one is.
  static std::function<void()>& upgradeConfirm();
  // The offer bought: its grant runs once.
  static void OnPurchased();
};
