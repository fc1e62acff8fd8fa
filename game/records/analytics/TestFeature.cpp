/*
 * Two enums are turned into the text sent with analytics events by passing a name table for each
 * to EnumName. The tables follow the enums' numeric order from 0, so BuySkin, value 1, stands
 * second.
 */
#include "game/records/analytics/TestFeature.h"

#include "game/records/analytics/EnumNames.h"

namespace {

constexpr std::array<std::string_view, 9> kFeatures{"EquipDevices",   "BuySkin",        "LogInShopGems",
                                                    "LogInShopCoins", "LogInShopSales", "AdsFreeEnergy",
                                                    "AdsFreeGems",    "AdsX2Coins",     "ClickBtnX20Coins"};
constexpr std::array<std::string_view, 6> kPurchaseTypes{"Free", "Pro", "IAP", "IAPBeginner", "Gem", "Coin"};

}  // namespace

std::string_view ToString(TestFeature feature) { return EnumName(kFeatures, feature); }
std::string_view ToString(PurchaseType type) { return EnumName(kPurchaseTypes, type); }
