#pragma once
// What a gift code's action text grants, read whole before the code is marked as redeemed:
// items separated by ";", each "Name:value" (a GiftCodeAction name; an unknown name is
// ignored) or a "~" item: "~ShipCard-id:n", "~DroneCard-id:n", "~Devices:id-lv-rank-count",
// "~ShipUnlock-id-rank:level", "~DroneUnlock-id-rank:level" (a "~" item naming none of them
// is ignored). For example "Gems:100;Energy:30;Premium:7;~ShipCard-10005:20".
#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

enum class GiftCodeAction {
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
  Premium,
};
inline constexpr int kGiftBundleRewards = 22;  // the actions before Premium are reward indices

struct GiftCards {
  bool drone = false;  // else a ship's
  int id = 0;
  int count = 0;
};
struct GiftDevices {
  int id = 0, level = 0, rank = 0, count = 0;
};
struct GiftUnlock {
  bool drone = false;  // else a ship
  int id = 0, rank = 0, level = 0;
};
struct GiftPremiumDays {
  int days = 0;  // below 1: permanent
};
using GiftStep = std::variant<GiftCards, GiftDevices, GiftUnlock, GiftPremiumDays>;

struct GiftCodeGrant {
  std::vector<GiftStep> steps;                   // carried out at once, in the text's order
  std::array<int, kGiftBundleRewards> bundle{};  // amounts by reward index (a later item replaces)
  bool unlocks = false;                          // a ship or drone is unlocked: the scene reloads
};

// The grant, or none when the text is malformed (an empty item, a value that is not a whole
// number, a card or device count below 0, a device rank outside 0 to 4).
std::optional<GiftCodeGrant> ParseGiftCodeAction(std::string_view action);
