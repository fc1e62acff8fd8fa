/*
 * Prices devices by rank and sells them for coins. Sell first reduces the list to devices that may
 * go, then pays, posts the coin event, removes them and saves the inventory once.
 */
#include "game/records/devices/DeviceTrade.h"

#include <algorithm>
#include <limits>

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/devices/Device_Saved_Data.h"

namespace DeviceTrade {

// A rank outside the table takes the nearest price: rank 7 counts as 4.
int Price(const Device& device) {
  return tradeOffPrices[static_cast<std::size_t>(
      std::clamp(device.rank, 0, static_cast<int>(tradeOffPrices.size()) - 1))];
}

// No entry may be null; Sell filters nulls out first.
long long Total(const std::vector<DevicePtr>& devices) {
  long long total = 0;
  for (const DevicePtr& device : devices) total += Price(*device);
  return total;
}

long long Sell(const std::vector<DevicePtr>& devices) {
  std::vector<DevicePtr> sold;
  // Compares the pointer as well as the identifier, because a freed identifier can be given to
  // another device. The search in `sold` keeps a repeated entry from being paid twice.
  for (const DevicePtr& device : devices)
    if (device && Device_Saved_Data::GetDevice(device->instanceId) == device &&
        !Device_Saved_Data::IsInUse(device->instanceId) && std::find(sold.begin(), sold.end(), device) == sold.end())
      sold.push_back(device);
  const long long total = Total(sold);
  if (total <= 0) return 0;
  // Added in 64 bits, so the sum can't wrap before it is capped.
  const long long coins =
      std::min<long long>(static_cast<long long>(GameDatas::Coins()) + total, std::numeric_limits<int>::max());
  GameDatas::SetCoins(static_cast<int>(coins));
  Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, TypeResource::Coins);
  for (const DevicePtr& device : sold) Device_Saved_Data::RemoveDevice(*device);
  Device_Saved_Data::Backup();
  return total;
}

}  // namespace DeviceTrade
