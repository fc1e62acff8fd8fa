#pragma once
// A reward bundle: one amount per reward index (0 coins, 1 gems, 2..5 start items, 6
// overdrive, 7 energy, 8..12 devices of rank C..SS, 13 drone experience, 14 drone cards, 15
// ship cards, 16..18 keys, 19 wing coins, 20 VIP points, 21 time-reward rate, 22 arena medals,
// 23 match medals, 24 drone trial, 25 ship trial, 26 premium). Here the bundles the boss
// fights pay; the shop's other tables come with the shop.
#include <array>
#include <vector>

class Shop_Pack {
 public:
  static constexpr int kRewardIndices = 27;
  enum Index { Gcoins = 0, Gems = 1, DroneExp = 13, DroneCards = 14, PlayerCards = 15, WingCoins = 19 };

  std::array<int, kRewardIndices> amounts{};

  // The reward indices whose amount is above 0, ascending.
  static std::vector<int> GetListIndexRewards(const Shop_Pack& pack);
  static int GetValueByIndex(const Shop_Pack& pack, int index);
  // Adds `source` into `target`, index by index.
  static void AddPacks(Shop_Pack& target, const Shop_Pack& source);

  // The reward of a won boss fight, by boss index (20 bundles; some are empty).
  static const std::vector<Shop_Pack>& allFightBossRewards();
};
