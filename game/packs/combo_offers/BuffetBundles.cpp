/*
 * Holds the buffets' fixed reward amounts and the rules for filling their slots. A slot's content
 * is a single int whose range tells its kind, so the slot functions work on plain vectors and keep
 * no state between calls.
 */
#include "game/packs/combo_offers/BuffetBundles.h"

#include <algorithm>
#include <array>

#include "game/records/devices/Device.h"

namespace BuffetBundles {
namespace {

constexpr int kFirstDevice = 1000, kFirstDrone = 20000, kDeviceTypes = 5;

struct Amounts {
  int coins, gems, droneExp, keys2, wingCoins;
};

Shop_Pack Bundle(const Amounts& a) {
  return Shop_Pack::Of({{Shop_Pack::Gcoins, a.coins},
                        {Shop_Pack::Gems, a.gems},
                        {Shop_Pack::DroneExp, a.droneExp},
                        {Shop_Pack::Key2, a.keys2},
                        {Shop_Pack::WingCoins, a.wingCoins}});
}

constexpr std::array<Amounts, 3> kFighter{{
    {800000, 5000, 1000000, 60, 500},
    {2000000, 10000, 3000000, 160, 1350},
    {5000000, 25000, 6500000, 350, 3000},
}};
constexpr Amounts kSupply{1500000, 8000, 1800000, 100, 800};

}  // namespace

// Each test relies on the one before it: 999 is the last reward, 1000 the first device, 19999 the
// last.
SlotKind KindOf(int slotValue) {
  if (slotValue < 0) return SlotKind::Empty;
  if (slotValue < kFirstDevice) return SlotKind::Reward;
  if (slotValue < kFirstDrone) return SlotKind::Device;
  return SlotKind::Drone;
}

Shop_Pack Fighter(int level) {
  if (level < 0 || level >= static_cast<int>(kFighter.size())) return {};
  return Bundle(kFighter[static_cast<std::size_t>(level)]);
}

Shop_Pack Supply(int level) { return level == 0 ? Bundle(kSupply) : Shop_Pack{}; }

std::vector<int> DeviceChoices(int rankDevice) {
  std::vector<int> ids;
  for (int type = 1; type <= kDeviceTypes; ++type) ids.push_back(Device::IdOf(type, rankDevice));
  return ids;
}

std::vector<Player_Info> DronesToList(const std::vector<Player_Info>& offers, const std::vector<int>& slots,
                                      int current) {
  std::vector<Player_Info> listed = offers;
  // Each other slot takes out one entry at most, so a drone listed twice and held once stays
  // listed once. The current slot is passed over, so its own drone can be picked again.
  for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
    const int value = slots[static_cast<std::size_t>(s)];
    if (s == current || KindOf(value) != SlotKind::Drone) continue;
    auto held = std::find_if(listed.begin(), listed.end(), [value](const Player_Info& d) { return d.id == value; });
    if (held != listed.end()) listed.erase(held);
  }
  return listed;
}

int NextSlot(const std::vector<int>& slots, int current) {
  const int count = static_cast<int>(slots.size());
  // A negative current starts the forward pass at 0; one past the end leaves that pass empty, and
  // the backward pass then searches the whole row.
  for (int s = std::max(current, 0); s < count; ++s)
    if (slots[static_cast<std::size_t>(s)] < 0) return s;
  for (int s = std::min(current, count) - 1; s >= 0; --s)
    if (slots[static_cast<std::size_t>(s)] < 0) return s;
  return -1;
}

bool IsComplete(const std::vector<int>& slots) {
  return std::none_of(slots.begin(), slots.end(), [](int value) { return value == -1; });
}

// The last three digits of a device id are its rank plus 11: 3015 % 1000 is 15, which gives rank
// 4.
int DeviceRank(int deviceId) { return deviceId % 1000 - 11; }

}  // namespace BuffetBundles
