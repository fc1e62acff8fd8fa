#pragma once
// The shop's templates made in code: the shop board with its coin, gem and market tabs, the
// energy shop, the first-purchase notice, the tech lab's full-upgrade offer, the booster popup,
// the reward pictures' registry "Boards/DataShop", the not-enough notices with their buy-more
// offers and the pooled floating VIP-point text (90033). FillShopSteps gives the daily resets the shop owns their
// work, starts the store after the other start-up services (with the shop's product grants
// set) and lets the stage entry board open the booster popup.
namespace ShopTemplates {
inline constexpr const char* kBoardShop = "Boards/Board_Shop";
inline constexpr const char* kBoardShopEnergy = "Boards/Board_ShopEnergy";
inline constexpr const char* kVipText = "PoolingObjects/UI/VipPointText_90033";
}  // namespace ShopTemplates

void RegisterShopTemplates();
void FillShopSteps();
