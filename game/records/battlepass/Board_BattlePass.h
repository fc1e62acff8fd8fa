#pragma once
// The classic battle pass's state: a 14-day season of 30 levels opened by kills, then a pause
// before the next season starts from zero. Everything lives in the device store and is read on
// every use, so the results board, the campaign map, the start-up scene and the cloud save call
// these without the board being loaded.
#include <array>

#include "game/ui/boards/BoardID.h"

struct PassSeason;

class Board_BattlePass {
 public:
  static constexpr int kLevels = 30;
  // Kill total that opens each level (index 0 = level 1).
  static constexpr std::array<int, kLevels> allLevelKillsCount = {
      200,   800,   1500,  2300,  3200,  4200,  5500,  6800,  8300,  9500,  10800, 12000, 13000, 14000, 15000,
      16000, 17000, 18000, 19000, 20000, 21000, 22000, 23000, 24000, 25000, 26000, 28500, 30000, 32000, 35000};
  static constexpr double timeToReset = 1209600;  // a season, in seconds
  static constexpr double timeToStart = 126800;   // the pause between seasons
  static constexpr int kMaxStoredKills = 1000000;
  static constexpr double kFreePremiumSeconds = 259200;  // the top-level bonus: three days of premium

  // ---- kills and levels ----
  static int TotalKillsCount();
  static void SetTotalKillsCount(int value);
  static int TotalKillsCountOld();
  static void SetTotalKillsCountOld(int value);
  // Highest reached level index, -1 for none. Setting a value below 30 also clears the
  // collect flags of every level above it.
  static int IndexUnlocked();
  static void SetIndexUnlocked(int value);
  // Level index reached with a kill total: -1 below 200, 29 from 35,000.
  static int GetLevelBattlePass(int killCount);

  // ---- collect flags, per level index ----
  static bool IsCollectedFree(int level);
  static bool IsCollectedVideoFree(int level);
  static bool IsCollectedVip(int level);
  static void SetCollectedFree(int level, bool value);
  static void SetCollectedVideoFree(int level, bool value);
  static void SetCollectedVip(int level, bool value);

  // ---- the VIP row ----
  // Open when bought for this season or for ever.
  static bool IsVipUnlocked();
  // Writes the one-season flag only.
  static void SetVipUnlocked(bool value);
  static bool IsVipUnlockedForever();
  static void SetVipUnlockedForever(bool value);

  // ---- the season machine ----
  static bool IsSeasonOpen();
  static void SetSeasonOpen(bool value);
  static bool IsSeasonClose();
  static void SetSeasonClose(bool value);
  // A season has run its 14 days; a first call stamps the season clock and answers false.
  static bool IsTimeSpecExpired();
  // The pause has run its course (false when it never began).
  static bool IsSeasonStarted();
  static void CloseSeason();
  static void StartSeason();
  // Starts the season's progress from zero; the forever VIP flag and the premium bonus stay.
  static void ResetSeason();
  // Closes an expired season or starts a new one after the pause; whether a season is open.
  static bool CheckSeasonOpening();
  // Seconds left of the season, or of the pause while paused.
  static double SecondsLeft();
  static const PassSeason& Season();
  // The one-time data reset: a fresh season that keeps an open VIP row.
  static void ClearDatas();

  // Something claimable at a reached level, for the campaign map's badge.
  static bool hasGet();

  // Automatic VIP-row offers shown today.
  static int DailyShowPromoIAP();
  static void SetDailyShowPromoIAP(int value);
  // The top-level premium bonus, taken once per installation.
  static bool IsBattlePassGetFreePremium();
  static void SetBattlePassGetFreePremium(bool value);
  // Takes the premium bonus at the last level: three more days of premium membership and
  // today's premium gift to collect again. False, giving nothing, below the last level or
  // once taken.
  static bool TakeFreePremium();

  // The board Back returns to; set by the opener, back to the map when the board closes.
  static BoardID& backBoard();
};
