#pragma once
// Selling devices for coins: the price of each rank and the one change a sale makes.
#include <array>
#include <vector>

#include "game/records/devices/Device.h"

namespace DeviceTrade {

// Coins per device, by rank C..SS.
constexpr std::array<int, 5> tradeOffPrices = {1000, 4000, 16000, 64000, 256000};

int Price(const Device& device);
// The coins the devices fetch, whole coins.
long long Total(const std::vector<DevicePtr>& devices);
// Adds their price to the coins (the balance saturates at the largest 32-bit value), tells
// the coin counters, then removes them from the inventory and saves it once. Worn devices and
// devices no longer owned are not sold. Returns the coins paid.
long long Sell(const std::vector<DevicePtr>& devices);

}  // namespace DeviceTrade
