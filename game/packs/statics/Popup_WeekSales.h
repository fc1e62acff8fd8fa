#pragma once
// The weekly sales popup, as far as the shop reads it: the first store product of its packs.
class Popup_WeekSales {
 public:
  static constexpr int startIdProduct = 11;
};
