// The random slots: two flags per product, drawn each time its pack is put on offer, that
// turn a pack's devices into drone cards and its wing coins into ship cards; and what a sold
// pack grants after them.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"

namespace {

// The flag number comes before the product: flag 1 of product 19 is kept under "SlotRandom1_19".
std::string FlagKey(int which, int product) {
  return "SlotRandom" + std::to_string(which) + "_" + std::to_string(product);
}

// These amounts replace the reward's own amount, whatever it was.
struct SwapAmounts {
  int droneCards;  // for a device reward
  int shipCards;   // for a wing-coin reward
};

// The order of the tests matters: 101 is picked out before the range below 202 answers zeros. Ids
// 204 to 299 share one row, and ids above 301 get the last one.
SwapAmounts SwapAmountsOf(int idPack) {
  if (idPack == 101) return {0, 50};
  if (idPack < 202) return {0, 0};
  if (idPack == 202) return {60, 45};
  if (idPack == 203) return {60, 90};
  if (idPack < 300) return {480, 180};
  if (idPack == 300) return {0, 0};
  if (idPack == 301) return {10, 8};
  return {45, 25};
}

}  // namespace

void Shop_Gifts::DrawSlotFlags(int product) {
  engine::Random& random = engine::Random::Global();
  for (int which = 1; which <= 2; ++which) PlayerPreferences::SetInt(FlagKey(which, product), random.Range(0, 2));
}

// A product whose flags were never drawn reads 0, which means no swap.
int Shop_Gifts::SlotFlag(int which, int product) { return PlayerPreferences::GetInt(FlagKey(which, product), 0); }

void Shop_Gifts::ChangeRewards(int& index, int& value, int val1, int val2, int idPack) {
  // Relies on the device kinds having consecutive indices from DeviceC to DeviceSS.
  const bool device = index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS;
  if (device && val1 != 0) {
    index = Shop_Pack::DroneCards;
    value = SwapAmountsOf(idPack).droneCards;
  } else if (index == Shop_Pack::WingCoins && val2 != 0) {
    index = Shop_Pack::PlayerCards;
    value = SwapAmountsOf(idPack).shipCards;
  }
}

Shop_Pack Shop_Gifts::AsGranted(const Shop_Pack& bundle, int idPack, int idProduct) {
  const int flag1 = SlotFlag(1, idProduct), flag2 = SlotFlag(2, idProduct);
  Shop_Pack granted;
  // Amounts are added up, so a device turned into drone cards joins any drone cards the bundle
  // already holds. The bundle itself is not changed.
  for (const int kind : Shop_Pack::GetListIndexRewards(bundle)) {
    int index = kind, value = Shop_Pack::GetValueByIndex(bundle, kind);
    if (idProduct != -1) ChangeRewards(index, value, flag1, flag2, idPack);
    if (index >= 0 && index < Shop_Pack::kRewardIndices) granted.amounts[static_cast<std::size_t>(index)] += value;
  }
  return granted;
}

Shop_Pack Shop_Gifts::TakeSoldPack(int idProduct) {
  // An index outside the table gives an empty pack instead of reading past its end.
  const auto row = [](const std::vector<Shop_Pack>& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : Shop_Pack{};
  };
  // The offer is closed before the reward is worked out. That is harmless to the swap, because
  // closing leaves the product's drawn flags alone.
  if (idProduct >= SpecProduct(0) && idProduct < WeeklyProduct(0)) {
    const int i = idProduct - SpecProduct(0);
    ResetSpecPack(i);
    return AsGranted(row(Shop_Pack::PackSpec(), i), SpecPackId(i), idProduct);
  }
  if (idProduct >= WeeklyProduct(0) && idProduct < WeeklyProduct(kWeeklyBundles)) {
    const int w = idProduct - WeeklyProduct(0);
    // Goes through the slots because a bundle's number is not its slot: bundle 3 may sit in slot
    // 0.
    for (int s = 0; s < kWeeklySlots; ++s)
      if (GetWeeklyPackIndex(s) == w) ResetWeekPack(s);
    return AsGranted(row(Shop_Pack::PackWeekly(), w), WeeklyPackId(w), idProduct);
  }
  if (idProduct >= DailyProduct(1) && idProduct < DailyProduct(kDailyPacks)) {
    // Counting starts at pack 1, as the free pack's product is -1: product 20 gives 20 - 19 + 1 =
    // 2.
    const int d = idProduct - DailyProduct(1) + 1;
    ResetDailyPack(d);
    return AsGranted(row(Shop_Pack::PackDaily(), d), DailyPackId(d), idProduct);
  }
  return {};
}
