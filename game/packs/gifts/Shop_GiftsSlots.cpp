// The random slots: two flags per product, drawn each time its pack is put on offer, that
// turn a pack's devices into drone cards and its wing coins into ship cards.
#include <string>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/packs/gifts/Shop_Gifts.h"
#include "game/shop/catalogue/Shop_Pack.h"

namespace {

std::string FlagKey(int which, int product) {
  return "SlotRandom" + std::to_string(which) + "_" + std::to_string(product);
}

struct SwapAmounts {
  int droneCards;  // for a device reward
  int shipCards;   // for a wing-coin reward
};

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

int Shop_Gifts::SlotFlag(int which, int product) { return PlayerPreferences::GetInt(FlagKey(which, product), 0); }

void Shop_Gifts::ChangeRewards(int& index, int& value, int val1, int val2, int idPack) {
  const bool device = index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS;
  if (device && val1 != 0) {
    index = Shop_Pack::DroneCards;
    value = SwapAmountsOf(idPack).droneCards;
  } else if (index == Shop_Pack::WingCoins && val2 != 0) {
    index = Shop_Pack::PlayerCards;
    value = SwapAmountsOf(idPack).shipCards;
  }
}
