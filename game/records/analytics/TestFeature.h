#pragma once
// The features whose use the app-event "FEATURES" reports, sent by value name. The three
// shop log-in tags are never raised.
#include <string_view>

enum class TestFeature {
  EquipDevices = 0,
  BuySkin = 1,
  LogInShopGems = 2,
  LogInShopCoins = 3,
  LogInShopSales = 4,
  AdsFreeEnergy = 5,
  AdsFreeGems = 6,
  AdsX2Coins = 7,
  ClickBtnX20Coins = 8,
};

std::string_view ToString(TestFeature feature);

// How a ship or a drone was obtained, sent by value name with its unlock event.
enum class PurchaseType { Free = 0, Pro = 1, IAP = 2, IAPBeginner = 3, Gem = 4, Coin = 5 };

std::string_view ToString(PurchaseType type);
