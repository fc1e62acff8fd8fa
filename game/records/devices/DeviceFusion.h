#pragma once
// Fusing four devices into one: the chances of each result rank from the ranks picked, the
// result level above their average, the type of one of the four. The fusion board picks and
// shows; this is its arithmetic and the one inventory change a fusion makes.
#include <array>
#include <string>

#include "game/records/devices/Device.h"

namespace DeviceFusion {

constexpr int kPicks = 4;
constexpr int maxRank = 5;
// Chance in percent of each result rank, by the rank of a consumed device.
constexpr std::array<std::array<float, maxRank>, maxRank> AllRankCosts = {{
    {30, 70, 0, 0, 0},
    {0, 45, 55, 0, 0},
    {0, 0, 60, 40, 0},
    {0, 0, 0, 75, 25},
    {0, 0, 0, 0, 100},
}};
// The colour of each rank's chance.
inline constexpr std::array<const char*, maxRank> hexColors = {"B5B1DE", "2FBC4B", "2C4BD7", "E0A043", "9B41CB"};

using Picks = std::array<DevicePtr, kPicks>;

struct Quality {
  std::array<float, maxRank> rankQuality{};  // summing to 1, all 0 without picks
  int lvAverage = 0;                         // the levels over four, halves to even
  int lvMax = 0;
};
Quality GetFusionQuality(const Picks& picks);
// The heading, then each rank from SS down with a chance, e.g. "...:\n<color=#2FBC4B>B: 70.0%.</color>".
std::string GetChanceText(const Quality& quality);

// Consumes the four picks and adds the result, saved once. Nothing (null) unless all four are
// distinct devices still in the inventory.
DevicePtr Fuse(const Picks& picks);

}  // namespace DeviceFusion
