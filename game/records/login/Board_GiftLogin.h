#pragma once
// The log-in gift board's statics: the 30-day login calendar's stored state and its reach
// rules, and the idle time rewards' accrual, rates and x3 speed-up. The daily reset, the home
// board, the campaign map and the speed-up popup use them; the board itself is
// Board_GiftLoginView (game/daily/login_board). Main thread only.
#include <array>
#include <string>

class Board_GiftLogin {
 public:
  static constexpr int Days = 30;
  // The log-in count that unlocks each day: day index i needs i + 1.
  static constexpr std::array<int, Days> DayLogInCounts = [] {
    std::array<int, Days> counts{};
    for (int i = 0; i < Days; ++i) counts[static_cast<std::size_t>(i)] = i + 1;
    return counts;
  }();
  static constexpr const char* KeyXSpeed = "TIME_X_SPEED";
  static constexpr const char* KeyTimeRewards = "TimeRewardGifts";

  // The tab the board opens on (0 calendar, 1 time rewards), written by its opener.
  static int& defaultTab();
  // Set by the daily reset; the home board's popup chain opens the calendar and clears it.
  static bool& IsNewDayLogIn();

  // ---- login calendar ----
  static int LogInCount();
  static void SetLogInCount(int value);
  static bool IsCollectGift(int index);
  static void SetCollectGift(int index, int value);
  static bool IsCollectGiftX(int index);
  static void SetCollectGiftX(int index, int value);
  static bool IsBoughtX();
  static void SetIsBoughtX(bool value);
  // The day's one early collect is still open; stored inverted (0 or missing: open).
  static bool IsFreeNextDay();
  static void SetIsFreeNextDay(bool value);
  static int ResetDailyGiftCount();
  static void SetResetDailyGiftCount(int value);

  // The number of calendar cells: the length of the login-pack list.
  static int PackCount();
  // Day index i is reached at a log-in count of i + 1.
  static bool IsReached(int index, int dayLogin) { return dayLogin >= DayLogInCounts[static_cast<std::size_t>(index)]; }
  // A reached day's free row waits to be collected (the bought row does not count).
  static bool IsHasNewDay();
  static bool IsCanCollectLogin() { return IsHasNewDay(); }
  // The free row of the last day is collected.
  static bool IsLogInOff();
  // The cycle is over: the last day's free row is collected and, while the bought row is
  // active, its bought copy too (so a redraw never takes the paid copy of day 30 away).
  static bool IsCycleOver();
  // A new cycle: the bought row ends, the cycle count rises, the counter and every collect flag
  // go back to 0.
  static void ResetCycle();

  // Every new local day: the early collect opens again; the idle clock starts if it never did.
  static void FisrtInit();
  // The start-up scene's one-time reset: the idle clock starts over.
  static void ClearDatas();

  // ---- idle time rewards ----
  // Cap of the accrual in seconds, by VIP level.
  static double timeMaxRewards();
  // Coins per minute: (TimeRewards + 24), tripled while the speed-up runs.
  static int GetRateCoins();
  static constexpr int GetRateDroneExp = 10;  // per minute, VIP level 3 and above
  static constexpr int rateItem = 200;        // minutes per item, VIP level 2 and above
  static constexpr int x2Threshold = 100;     // coins from which the x2 video is offered

  // What accrued since "TimeRewardGifts", capped (stamped now when never stamped). A clock set
  // back before the stamp gives a negative time and nothing.
  struct Accrual {
    double totalSeconds = 0;
    double elapsed = 0;  // uncapped
    int coins = 0;
    int droneExp = 0;   // VIP level 3 and above
    int itemSteps = 0;  // VIP level 2 and above
  };
  static Accrual MeasureTimeRewards();

  static bool IsAvailableXSpeed();
  static void SetForeverTime();
  // Adds seconds of speed-up, from the running expiry while it lies ahead, else from now;
  // nothing once it is permanent.
  static void SetExpiryDateTime(double addSeconds);
  // Seconds left on a timed speed-up (0 when none, passed or permanent).
  static double XSpeedSecondsLeft();
  static bool IsForeverXSpeed();

  static bool IsMaxTime();
  static bool IsTimeAutoPopup();
  static bool IsTimeFocusTimeReward();
  static void ResetAutoPopup();
  // Automatic openings of the speed-up popup today.
  static int ShowDailyCount();
  static void SetShowDailyCount(int value);
};
