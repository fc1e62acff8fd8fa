#pragma once
// The coin shop's tables, as the coin tab, the buy-more-coins popup and the tech lab's droid
// prices read them: gems paid and coins given per gem pack, the coins of the three real-money
// packs and the tech lab level from which the largest gives double.
#include <array>
#include <string>

class Board_ShopCoins {
 public:
  static constexpr std::array<int, 6> allCosts = {30, 200, 2000, 0, 0, 0};
  static constexpr std::array<int, 6> allValues = {2250, 18600, 326000, 0, 0, 0};
  static constexpr std::array<int, 3> allIAPValues = {800000, 4000000, 12000000};
  static constexpr int lvBigSale = 8;
  // Store position of real-money pack 0; pack k sells position 30 + k.
  static constexpr int startIndexIAP = 30;

  // Below 1000 as is, then whole thousands "K", millions "M" and billions "B".
  static std::string GetShortNumber(int number);
  // The supply-gift slot whose win makes the gem packs give half as many coins again while it
  // runs (Popup_WatchVideos::IsIndexActived(kCoinSlot)).
  static constexpr int kCoinSlot = 3;
  // The coins of real-money pack k at a tech lab level: pack 2 doubles from lvBigSale.
  static int IAPCoins(int k, int techLabLevel);
};
