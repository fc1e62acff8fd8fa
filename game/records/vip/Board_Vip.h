#pragma once
// VIP points and levels, and the VIP board's statics: every grant that wants to know of a level
// rise adds its points here; the stage entry board reads the item loan; the home and profile
// boards say where the board was opened from. The board itself is Board_VipView
// (game/daily/vip_board); none of this needs it to exist.
#include <array>
#include <functional>

#include "game/foundation/store/ProgressCounts.h"
#include "game/ui/boards/BoardID.h"

class Board_Vip {
 public:
  static constexpr int MaxVipLevel = 6;
  // Points needed for level i + 1 (the seventh only completes the table); the wallet's level
  // rule reads the same table.
  static constexpr const auto& listVipPointNeeds = ProgressCounts::listVipPointNeeds;
  // The free start-item minutes of VIP levels 1 to 6.
  static constexpr std::array<float, 6> TimeFreeItems = {15, 15, 20, 25, 30, 35};
  // Store product positions of the daily real-money packs of levels 1 to 6.
  static constexpr std::array<int, 6> allIdPacks = {55, 56, 57, 58, 59, 60};
  // Gem prices of the one-time packs of levels 1 to 6, and their crossed-out former prices.
  static constexpr std::array<int, 6> allCostSaleVipRewards = {100, 650, 1500, 3000, 5000, 8500};
  static constexpr std::array<int, 6> allCostFakeVipRewards = {2050, 3375, 5310, 8380, 11100, 15050};

  // The board the VIP board was opened from; None by default.
  static BoardID& backBoard();
  // The open VIP board's redraw of its free gift and prices; empty while it is not active.
  static inline std::function<void()> instance;

  // Adds addPoint to the VIP points (never below 0); the new VIP level when it rose, else -1.
  static int ReachVip(int addPoint);

  // Today's free gift was claimed ("IsGetVipFree").
  static bool IsGetVipFree();
  static void SetIsGetVipFree(bool value);
  // Today's real-money pack of level i + 1 was bought ("VIP_DAILY_PURCHASE" + i).
  static bool IsDailyBought(int i);
  static void SetDailyBought(int i, bool bought);
  // The one-time gem pack of level i + 1 was bought ("IsBoughtVipRewards" + i); never cleared.
  static bool IsBoughtVipRewards(int i);
  static void SetBoughtVipRewards(int i);

  // The daily reset: the day's real-money packs, the free gift and its waiting item loan.
  static void ResetVipFree();
};
