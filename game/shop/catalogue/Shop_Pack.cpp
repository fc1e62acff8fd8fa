/*
 * Reads and adds up reward bundles by index and holds the table of boss fight rewards. An amount
 * of 0 means the reward is absent, so an empty bundle yields an empty index list.
 */
#include "game/shop/catalogue/Shop_Pack.h"

namespace {

// Amounts not named here stay 0 through the array's initializer.
Shop_Pack Bundle(int gems, int droneExp, int droneCards, int wingCoins) {
  Shop_Pack pack;
  pack.amounts[Shop_Pack::Gems] = gems;
  pack.amounts[Shop_Pack::DroneExp] = droneExp;
  pack.amounts[Shop_Pack::DroneCards] = droneCards;
  pack.amounts[Shop_Pack::WingCoins] = wingCoins;
  return pack;
}

}  // namespace

std::vector<int> Shop_Pack::GetListIndexRewards(const Shop_Pack& pack) {
  std::vector<int> indices;
  for (int index = 0; index < kRewardIndices; ++index)
    if (pack.amounts[static_cast<std::size_t>(index)] > 0) indices.push_back(index);
  return indices;
}

// An index outside 0 to 26 gives 0 instead of reading past the array.
int Shop_Pack::GetValueByIndex(const Shop_Pack& pack, int index) {
  return index >= 0 && index < kRewardIndices ? pack.amounts[static_cast<std::size_t>(index)] : 0;
}

void Shop_Pack::AddPacks(Shop_Pack& target, const Shop_Pack& source) {
  for (std::size_t index = 0; index < target.amounts.size(); ++index) target.amounts[index] += source.amounts[index];
}

const std::vector<Shop_Pack>& Shop_Pack::allFightBossRewards() {
  // Built on the first call and shared afterwards. Position is the boss index, so the empty
  // bundles at 12, 13, 17 and 18 must stay to keep later bosses aligned. Boss 0 pays 10 gems, 5000
  // drone experience, 6 drone cards and 6 wing coins.
  static const std::vector<Shop_Pack> rewards = {
      Bundle(10, 5000, 6, 6),     Bundle(20, 6500, 8, 6),     Bundle(30, 8000, 8, 8),     Bundle(40, 11000, 9, 8),
      Bundle(50, 15000, 9, 9),    Bundle(60, 18000, 10, 9),   Bundle(65, 20000, 10, 9),   Bundle(70, 22000, 10, 10),
      Bundle(75, 25000, 11, 10),  Bundle(80, 30000, 11, 10),  Bundle(85, 33000, 12, 11),  Bundle(90, 35000, 12, 11),
      Shop_Pack{},                Shop_Pack{},                Bundle(95, 36000, 12, 11),  Bundle(100, 38000, 12, 12),
      Bundle(105, 39000, 15, 12), Shop_Pack{},                Shop_Pack{},                Bundle(110, 40000, 15, 15)};
  return rewards;
}
