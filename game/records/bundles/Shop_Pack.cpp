/*
 * Holds the ready-made reward bundles and the small operations on a bundle. The tables sit in one
 * Catalogue that Tables returns, and the accessors hand out references into it, so a write by one
 * caller is seen by the others. BoxRewards, allBattlePassPacks and allLogInRewards first turn
 * energy into gems when the player is a premium member; the other accessors return the rows as
 * they are. The boss rewards stand apart in a constant table of their own.
 */
#include "game/records/bundles/Shop_Pack.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/shop/Board_ShopEnergy.h"

namespace {

using P = Shop_Pack;
using Pair = std::array<Shop_Pack, 2>;

// Each table is built by its member initializer when the Catalogue is constructed. Callers find a
// row by its position, so inserting or removing a row shifts the meaning of the rows after it.
struct Catalogue {
  Shop_Pack premiumDaily = P::Of({{P::Gems, 300}, {P::DroneCards, 20}, {P::PlayerCards, 10}});
  std::vector<Shop_Pack> boxes{
      P::Of({{P::Gcoins, 68},
             {P::Item0, 1},
             {P::Item1, 1},
             {P::Item2, 1},
             {P::Item3, 1},
             {P::Overdrive, 1},
             {P::Energy, 20},
             {P::DeviceC, 1},
             {P::DroneExp, 1},
             {P::WingCoins, 2}}),
      P::Of({{P::Gcoins, 68},
             {P::Gems, 1},
             {P::Item0, 2},
             {P::Item1, 2},
             {P::Item2, 2},
             {P::Item3, 2},
             {P::Overdrive, 2},
             {P::Energy, 2},
             {P::DeviceC, 2},
             {P::DeviceB, 1},
             {P::DroneExp, 1},
             {P::DroneCards, 1},
             {P::PlayerCards, 1},
             {P::WingCoins, 6},
             {P::VipPoint, 1}}),
      P::Of({{P::Gcoins, 68},
             {P::Gems, 1},
             {P::DeviceB, 1},
             {P::DeviceA, 1},
             {P::DroneExp, 1},
             {P::DroneCards, 5},
             {P::PlayerCards, 3},
             {P::WingCoins, 15},
             {P::VipPoint, 1}}),
  };
  // Row order is product order: product 11 is row 0 and product 13 is row 2. The trailing 12 is
  // the bundle's multiple, not a reward.
  std::vector<Shop_Pack> special{
      P::Of({{P::Gcoins, 250000}, {P::Gems, 3000}, {P::Key1, 60}, {P::Key2, 30}}, 12),
      P::Of({{P::Gcoins, 600000}, {P::Gems, 6500}, {P::Key2, 60}, {P::WingCoins, 280}}, 12),
      P::Of({{P::Gcoins, 99999}, {P::Gems, 1200}, {P::Key1, 30}}, 12),
  };
  std::vector<Shop_Pack> weekly{
      P::Of({{P::Gcoins, 25000}, {P::Gems, 300}, {P::Key1, 25}}, 4),
      P::Of({{P::Gems, 2000}, {P::Key1, 180}, {P::Key2, 45}}, 5),
      P::Of({{P::Gems, 4900}, {P::DeviceS, 1}, {P::Key2, 60}, {P::WingCoins, 300}}, 6),
      P::Of({{P::Gems, 9999}, {P::DeviceSS, 1}, {P::Key2, 120}, {P::WingCoins, 666}}, 5),
      P::Of({{P::Gems, 29000}, {P::DeviceSS, 2}, {P::Key2, 150}, {P::WingCoins, 1500}}, 8),
  };
  // Row 0 names no multiple and keeps the default 0. Products 19 and 20 are therefore rows 1 and
  // 2, one further on than a table without a free row.
  std::vector<Shop_Pack> daily{
      P::Of({{P::Gems, 30}, {P::Overdrive, 3}}),
      P::Of({{P::DeviceB, 2}, {P::Key0, 30}, {P::Key1, 30}, {P::WingCoins, 20}}, 2),
      P::Of({{P::DeviceA, 3}, {P::Key1, 30}, {P::Key2, 30}, {P::WingCoins, 120}}, 3),
  };
  std::vector<Shop_Pack> dailyVideo{
      P::Of({{P::Gcoins, 3000}, {P::Gems, 15}}),
      P::Of({{P::Gcoins, 5000}, {P::Gems, 20}, {P::PlayerCards, 2}}),
      P::Of({{P::Gcoins, 10000}, {P::Gems, 25}, {P::DroneCards, 3}, {P::PlayerCards, 3}}),
  };
  // Each pair is the free reward, then the VIP track's. Energy occurs only on the free side, at
  // levels 1, 4, 10, 17 and 23, so those are the rows the premium conversion changes.
  std::vector<Pair> battlePass{
      {P::Of({{P::Gcoins, 3000}}), P::Of({{P::Gcoins, 35000}})},
      {P::Of({{P::Energy, 20}}), P::Of({{P::DroneCards, 10}})},
      {P::Of({{P::Overdrive, 1}}), P::Of({{P::Item1, 10}})},
      {P::Of({{P::Gcoins, 5000}}), P::Of({{P::Gems, 300}})},
      {P::Of({{P::Energy, 20}}), P::Of({{P::PlayerCards, 10}})},
      {P::Of({{P::DroneExp, 5000}}), P::Of({{P::Gcoins, 50000}})},
      {P::Of({{P::Overdrive, 2}}), P::Of({{P::Item0, 10}})},
      {P::Of({{P::Gems, 30}}), P::Of({{P::Gems, 350}})},
      {P::Of({{P::Item1, 2}}), P::Of({{P::Item2, 10}})},
      {P::Of({{P::DroneExp, 6000}}), P::Of({{P::DroneCards, 15}})},
      {P::Of({{P::Energy, 20}}), P::Of({{P::Gems, 500}})},
      {P::Of({{P::Item1, 2}}), P::Of({{P::Item0, 10}})},
      {P::Of({{P::DroneExp, 8000}}), P::Of({{P::Gcoins, 90000}})},
      {P::Of({{P::Item1, 2}}), P::Of({{P::PlayerCards, 20}})},
      {P::Of({{P::Overdrive, 2}}), P::Of({{P::DroneCards, 30}})},
      {P::Of({{P::Gems, 100}}), P::Of({{P::Gems, 500}})},
      {P::Of({{P::Gcoins, 10000}}), P::Of({{P::Gcoins, 50000}})},
      {P::Of({{P::Energy, 20}}), P::Of({{P::PlayerCards, 10}})},
      {P::Of({{P::DroneExp, 5000}}), P::Of({{P::Gcoins, 50000}})},
      {P::Of({{P::Item0, 1}}), P::Of({{P::Item0, 10}})},
      {P::Of({{P::Gems, 30}}), P::Of({{P::Gems, 350}})},
      {P::Of({{P::Item3, 1}}), P::Of({{P::Item2, 10}})},
      {P::Of({{P::DroneExp, 6000}}), P::Of({{P::DroneCards, 15}})},
      {P::Of({{P::Energy, 20}}), P::Of({{P::Gems, 500}})},
      {P::Of({{P::Item2, 1}}), P::Of({{P::Item3, 10}})},
      {P::Of({{P::DroneExp, 8000}}), P::Of({{P::Gcoins, 90000}})},
      {P::Of({{P::Item1, 2}}), P::Of({{P::PlayerCards, 20}})},
      {P::Of({{P::Overdrive, 2}}), P::Of({{P::DroneCards, 30}})},
      {P::Of({{P::Gcoins, 30000}}), P::Of({{P::Gcoins, 200000}})},
      {P::Of({{P::Gems, 100}}), P::Of({{P::Gems, 1000}})},
  };
  // The empty bundle holds the place of VIP level 0, so the level can be used directly as the
  // index.
  std::vector<Shop_Pack> vip{
      Shop_Pack{},
      P::Of({{P::Gcoins, 20000}, {P::DeviceB, 2}, {P::PlayerCards, 20}}),
      P::Of({{P::Gcoins, 30000}, {P::PlayerCards, 30}, {P::Key1, 60}}),
      P::Of({{P::Gcoins, 60000}, {P::DeviceA, 1}, {P::PlayerCards, 60}, {P::WingCoins, 80}}),
      P::Of({{P::Gcoins, 80000}, {P::DeviceS, 1}, {P::PlayerCards, 80}, {P::Key2, 30}}),
      P::Of({{P::DeviceS, 1}, {P::PlayerCards, 120}, {P::Key2, 60}, {P::WingCoins, 150}}),
      P::Of({{P::Gcoins, 100000}, {P::DeviceSS, 1}, {P::PlayerCards, 200}, {P::Key2, 90}}),
  };
  std::vector<Shop_Pack> vipFree{
      Shop_Pack{},
      P::Of({{P::Gems, 15}, {P::Key0, 5}}),
      P::Of({{P::Gems, 20}, {P::Key0, 8}}),
      P::Of({{P::Gems, 25}, {P::Key1, 5}}),
      P::Of({{P::Gems, 30}, {P::Key1, 8}, {P::WingCoins, 5}}),
      P::Of({{P::Gems, 40}, {P::Key1, 10}, {P::WingCoins, 8}}),
      P::Of({{P::Gems, 50}, {P::Key2, 5}, {P::WingCoins, 10}}),
  };
  // Position 0 is the first day, so the second day of the calendar is row 1.
  std::vector<Shop_Pack> logIn = LogInCycle(true);
  std::vector<Shop_Pack> logIn2 = LogInCycle(false);

  // The 30 days of the first or the later cycles: gems, one more reward, and VIP points on some.
  static std::vector<Shop_Pack> LogInCycle(bool first) {
    // Makes one day's bundle: gems(15, P::Energy, 50, 10) gives 15 gems, 50 energy and 10 VIP
    // points. `index` must not be Gems, since Of assigns amounts and the second value would
    // replace the first.
    const auto gems = [](int amount, Shop_Pack::Index index, int value, int vip = 0) {
      Shop_Pack pack = P::Of({{P::Gems, amount}, {index, value}});
      if (vip > 0) pack.amounts[P::VipPoint] = vip;
      return pack;
    };
    // The second day is the only one with energy. For a premium member its 15 gems and 50 energy
    // become 15 + 50 × 30 / 50 = 45 gems.
    if (first)
      return {gems(10, P::TimeRewards, 1), gems(15, P::Energy, 50, 10), gems(10, P::WingCoins, 15),
              gems(20, P::Key1, 5, 5),     gems(10, P::TimeRewards, 1), gems(10, P::WingCoins, 10),
              gems(30, P::Key2, 5, 10),    gems(10, P::TimeRewards, 1), gems(15, P::WingCoins, 15, 5),
              gems(10, P::Key0, 10),       gems(10, P::Item0, 5),       gems(20, P::Key1, 10, 5),
              gems(10, P::TimeRewards, 1), gems(10, P::WingCoins, 10),  gems(30, P::Key2, 10, 10),
              gems(10, P::TimeRewards, 1), gems(15, P::Key0, 10, 5),    gems(10, P::WingCoins, 15),
              gems(20, P::Key1, 10, 5),    gems(10, P::TimeRewards, 1), gems(10, P::WingCoins, 10),
              gems(30, P::Key2, 5, 10),    gems(10, P::TimeRewards, 1), gems(15, P::WingCoins, 15, 5),
              gems(10, P::Key0, 10),       gems(10, P::Item0, 5),       gems(20, P::Key1, 10, 5),
              gems(10, P::TimeRewards, 1), gems(10, P::WingCoins, 10),  gems(30, P::Key2, 10, 10)};
    // Gems match the first cycle day by day, and VIP points fall on the same days, though the
    // second day gives 5 instead of 10. No day here holds energy, so the premium conversion leaves
    // this table as it is.
    return {gems(10, P::Key0, 10),       gems(15, P::Item0, 5, 5),    gems(10, P::WingCoins, 15),
            gems(20, P::Key0, 5, 5),     gems(10, P::Key1, 5),        gems(10, P::WingCoins, 10),
            gems(30, P::Key2, 5, 10),    gems(10, P::Item0, 5),       gems(15, P::WingCoins, 15, 5),
            gems(10, P::Key0, 10),       gems(10, P::TimeRewards, 1), gems(20, P::Key1, 10, 5),
            gems(10, P::Item0, 5),       gems(10, P::WingCoins, 10),  gems(30, P::Key2, 10, 10),
            gems(10, P::Key0, 10),       gems(15, P::Item0, 5, 5),    gems(10, P::WingCoins, 15),
            gems(20, P::Key0, 10, 5),    gems(10, P::Key1, 5),        gems(10, P::WingCoins, 10),
            gems(30, P::Key2, 5, 10),    gems(10, P::Item0, 5),       gems(15, P::WingCoins, 15, 5),
            gems(10, P::Key0, 10),       gems(10, P::Item0, 5),       gems(20, P::Key1, 10, 5),
            gems(10, P::TimeRewards, 1), gems(10, P::WingCoins, 10),  gems(30, P::Key2, 10, 10)};
  }
};

// Returns a reference, never a copy; the in-place conversion depends on that to last beyond one
// call.
Catalogue& Tables() { return foundation::RunState<Catalogue>(); }

// A premium member does not use energy: each bundle's energy becomes gems, in place.
void ConvertForPremium(Shop_Pack& pack) {
  // Makes the conversion repeatable: a row already converted has energy 0 and returns here, so its
  // gems are not raised again.
  if (pack.amounts[P::Energy] <= 0) return;
  // Adds to the gems already in the bundle, and must run before the next line clears the energy it
  // reads.
  pack.amounts[P::Gems] += Board_ShopEnergy::GetExchangeGemsFromEnergy(pack.amounts[P::Energy]);
  pack.amounts[P::Energy] = 0;
}

// Runs on every read but converts only the table being read. The Root accessors return the same
// rows, so after a member's read they show the gems too. Nothing turns the gems back into energy
// when a membership ends.
std::vector<Shop_Pack>& Converted(std::vector<Shop_Pack>& table) {
  if (GameDatas::IsProVersion())
    for (Shop_Pack& pack : table) ConvertForPremium(pack);
  return table;
}

}  // namespace

Shop_Pack Shop_Pack::Of(std::initializer_list<std::pair<Index, int>> rewards, int multipleBonus) {
  Shop_Pack pack;
  // Indexes that are not listed stay 0. An index listed twice keeps its last amount, because this
  // assigns and does not add.
  for (const auto& [index, amount] : rewards) pack.amounts[static_cast<std::size_t>(index)] = amount;
  pack.multipleBonus = multipleBonus;
  return pack;
}

// Skips negative amounts as well as zeros, and ignores the multiple, so a bundle with only a
// multiple gives an empty list.
std::vector<int> Shop_Pack::GetListIndexRewards(const Shop_Pack& pack) {
  std::vector<int> indices;
  for (int index = 0; index < kRewardIndices; ++index)
    if (pack.amounts[static_cast<std::size_t>(index)] > 0) indices.push_back(index);
  return indices;
}

int Shop_Pack::GetValueByIndex(const Shop_Pack& pack, int index) {
  // Takes a plain int, so -1 or 27 can arrive here; both answer 0 and do not read past the array.
  return index >= 0 && index < kRewardIndices ? pack.amounts[static_cast<std::size_t>(index)] : 0;
}

// Changes `target` in place. The catalogue accessors return shared rows, so pass a copy when
// collecting rewards; otherwise the sum stays in the table for later readers.
void Shop_Pack::AddPacks(Shop_Pack& target, const Shop_Pack& source) {
  for (std::size_t index = 0; index < target.amounts.size(); ++index) target.amounts[index] += source.amounts[index];
}

Shop_Pack& Shop_Pack::PremiumDailyRewards() { return Tables().premiumDaily; }
// This table and the others returned directly here, from the premium daily bundle to the free VIP
// rewards, hold no energy, so they need no conversion. A row with energy added to one of them
// would reach a premium member unconverted.
std::vector<Shop_Pack>& Shop_Pack::PackSpec() { return Tables().special; }
std::vector<Shop_Pack>& Shop_Pack::PackWeekly() { return Tables().weekly; }
std::vector<Shop_Pack>& Shop_Pack::PackDaily() { return Tables().daily; }
std::vector<Shop_Pack>& Shop_Pack::PackDailyVideo() { return Tables().dailyVideo; }
std::vector<Shop_Pack>& Shop_Pack::allVipRewards() { return Tables().vip; }
std::vector<Shop_Pack>& Shop_Pack::allVipRewardsFree() { return Tables().vipFree; }
std::vector<Shop_Pack>& Shop_Pack::BoxRewardsRoot() { return Tables().boxes; }
std::vector<std::array<Shop_Pack, 2>>& Shop_Pack::allBattlePassPacksRoot() { return Tables().battlePass; }
std::vector<Shop_Pack>& Shop_Pack::allLogInRewardsRoot() { return Tables().logIn; }
std::vector<Shop_Pack>& Shop_Pack::allLogInRewardsRoot2() { return Tables().logIn2; }

std::vector<Shop_Pack>& Shop_Pack::BoxRewards() { return Converted(BoxRewardsRoot()); }

// Loops by itself because a row here is a pair of bundles, which Converted does not take. Both
// tracks of each level are converted.
std::vector<std::array<Shop_Pack, 2>>& Shop_Pack::allBattlePassPacks() {
  auto& table = allBattlePassPacksRoot();
  if (GameDatas::IsProVersion())
    for (auto& level : table)
      for (Shop_Pack& pack : level) ConvertForPremium(pack);
  return table;
}

std::vector<Shop_Pack>& Shop_Pack::allLogInRewards() {
  // The counter is read on each call, so the calendar changes tables at the first read after it
  // leaves 0. Only the chosen table is converted.
  return Converted(PlayerPreferences::GetInt("RESET_DAILY_GIFT_COUNT", 0) == 0 ? allLogInRewardsRoot()
                                                                               : allLogInRewardsRoot2());
}

const std::vector<Shop_Pack>& Shop_Pack::allFightBossRewards() {
  // Built on the first call and kept until the program ends, outside the Catalogue. It is const
  // and holds no energy, so the premium conversion has no part in it.
  static const std::vector<Shop_Pack> rewards = [] {
    const auto boss = [](int gems, int exp, int cards, int wings) {
      return P::Of({{P::Gems, gems}, {P::DroneExp, exp}, {P::DroneCards, cards}, {P::WingCoins, wings}});
    };
    // The empty bundles at 12, 13, 17 and 18 keep the later bosses at their own index; without
    // them, the reward of boss 19 would sit at 15.
    return std::vector<Shop_Pack>{boss(10, 5000, 6, 6),
                                  boss(20, 6500, 8, 6),
                                  boss(30, 8000, 8, 8),
                                  boss(40, 11000, 9, 8),
                                  boss(50, 15000, 9, 9),
                                  boss(60, 18000, 10, 9),
                                  boss(65, 20000, 10, 9),
                                  boss(70, 22000, 10, 10),
                                  boss(75, 25000, 11, 10),
                                  boss(80, 30000, 11, 10),
                                  boss(85, 33000, 12, 11),
                                  boss(90, 35000, 12, 11),
                                  Shop_Pack{},
                                  Shop_Pack{},
                                  boss(95, 36000, 12, 11),
                                  boss(100, 38000, 12, 12),
                                  boss(105, 39000, 15, 12),
                                  Shop_Pack{},
                                  Shop_Pack{},
                                  boss(110, 40000, 15, 15)};
  }();
  return rewards;
}
