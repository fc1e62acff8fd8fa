#pragma once
// A reward bundle: one amount per reward index (0 coins, 1 gems, 2..5 start items, 6
// overdrive, 7 energy, 8..12 devices of rank C..SS, 13 drone experience, 14 drone cards, 15
// ship cards, 16..18 keys, 19 wing coins, 20 VIP points, 21 time-reward rate, 22 arena medals,
// 23 match medals, 24 drone trial, 25 ship trial, 26 premium), and the value multiple of a sold
// bundle against its price. With the catalogue of ready-made bundles: each table is made once
// per run and shared; only the premium conversion rewrites shared rows.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class Shop_Pack {
 public:
  static constexpr int kRewardIndices = 27;
  enum Index {
    Gcoins,
    Gems,
    Item0,
    Item1,
    Item2,
    Item3,
    Overdrive,
    Energy,
    DeviceC,
    DeviceB,
    DeviceA,
    DeviceS,
    DeviceSS,
    DroneExp,
    DroneCards,
    PlayerCards,
    Key0,
    Key1,
    Key2,
    WingCoins,
    VipPoint,
    TimeRewards,
    ArenaMedal,
    PvPMedal,
    TryDrone,
    TryShip,
    Premium
  };

  std::array<int, kRewardIndices> amounts{};
  int multipleBonus = 0;

  // A bundle of the given amounts by index.
  static Shop_Pack Of(std::initializer_list<std::pair<Index, int>> rewards, int multipleBonus = 0);

  // The reward indices whose amount is above 0, ascending.
  static std::vector<int> GetListIndexRewards(const Shop_Pack& pack);
  static int GetValueByIndex(const Shop_Pack& pack, int index);
  // Adds `source` into `target`, index by index; the multiple is left alone.
  static void AddPacks(Shop_Pack& target, const Shop_Pack& source);

  // The catalogue, read directly.
  static Shop_Pack& PremiumDailyRewards();
  static std::vector<Shop_Pack>& PackSpec();    // sold as products 11 to 13
  static std::vector<Shop_Pack>& PackWeekly();  // products 14 to 18
  static std::vector<Shop_Pack>& PackDaily();   // row 0 free; rows 1 and 2 products 19 and 20
  static std::vector<Shop_Pack>& PackDailyVideo();
  // The reward of a won boss fight, by boss index (20 bundles; some are empty).
  static const std::vector<Shop_Pack>& allFightBossRewards();
  static std::vector<Shop_Pack>& allVipRewards();      // by VIP level 0 to 6
  static std::vector<Shop_Pack>& allVipRewardsFree();  // by VIP level 0 to 6

  // The catalogue through the premium conversion: for a premium member every bundle's energy
  // becomes gems (energy × 30 / 50), once, in the shared rows themselves.
  static std::vector<Shop_Pack>& BoxRewards();  // by key-box type 0 to 2
  // By pass level 0 to 29: the free reward and the VIP track's.
  static std::vector<std::array<Shop_Pack, 2>>& allBattlePassPacks();
  // The login calendar's 30 days: the first cycle while no cycle is finished
  // ("RESET_DAILY_GIFT_COUNT" 0), else the later cycles'.
  static std::vector<Shop_Pack>& allLogInRewards();

  // The tables as written, before the conversion.
  static std::vector<Shop_Pack>& BoxRewardsRoot();
  static std::vector<std::array<Shop_Pack, 2>>& allBattlePassPacksRoot();
  static std::vector<Shop_Pack>& allLogInRewardsRoot();
  static std::vector<Shop_Pack>& allLogInRewardsRoot2();
};
