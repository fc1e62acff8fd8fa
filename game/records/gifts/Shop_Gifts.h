#pragma once
// The gift shop's offers, as far as its tab, the special pack popups, the weekly sales popup,
// the offer cells, the home board and the supply-gift popups reach them: three special packs
// switched on for a lifetime, a weekly sale of two or three bundles drawn from five (seven days
// on, two off, counted from local midnights), and three daily packs, the first a free pack that
// leads to the supply-gift videos. Every offer's state lives in the device store.
//
//   Shop_Gifts::ActiveSpecPack(2);          // the beginner pack, after the first win at stage six
//   if (Shop_Gifts::StepWeekCycle()) ...;   // once a second: true when the board must refresh
//   Shop_Gifts::ResetDailyPack(0);          // the free pack's videos were taken
#include <array>
#include <string>

class Shop_Pack;

class Shop_Gifts {
 public:
  // Special packs are products 11 to 13, weekly packs 14 to 18, daily packs 1 and 2 19 and 20.
  static constexpr int startIdProduct = 11;
  static constexpr int kSpecialPacks = 3;
  static constexpr int kWeeklyBundles = 5;
  static constexpr int kWeeklySlots = 3;
  static constexpr int kDailyPacks = 3;
  // Lifetimes of special packs 0, 1 and 2 in seconds.
  static constexpr std::array<int, kSpecialPacks> allTimeSpecs = {21600, 336699, 1036800};
  static constexpr int timeUpdate = 1;  // seconds between two steps of the tab's clock
  static constexpr int kWeekOnSeconds = 7 * 86400;
  static constexpr int kWeekPauseSeconds = 2 * 86400;

  static constexpr const char* kPackKey = "DailyPackIndex";      // + pack: -1 once taken
  static constexpr const char* kWaitKey = "TimeWaitResetVideo";  // float seconds
  static constexpr const char* kStampKey = "TimeDailyResetVideo";
  static constexpr const char* kDailyKey = "TimeShopDaily";
  static constexpr const char* kWeeklyKey = "TimeShopWeekly";
  static constexpr const char* kTrialLengthKey = "TimePremiumFreeLanguage";  // float seconds
  static constexpr const char* kTrialStampKey = "TimePremiumFreeLanguageActive";

  // Product indices and the tab's pack ids.
  static int SpecProduct(int i) { return startIdProduct + i; }
  static int WeeklyProduct(int w) { return startIdProduct + kSpecialPacks + w; }
  static int DailyProduct(int d) { return d == 0 ? -1 : startIdProduct + kSpecialPacks + kWeeklyBundles - 1 + d; }
  static int SpecPackId(int i) { return 100 + i; }
  static int WeeklyPackId(int w) { return 200 + w; }
  static int DailyPackId(int d) { return 300 + d; }

  // ---- special packs ----
  static int GetSpecPackIndex(int i);  // i while on, -1 while off
  // Whether pack i's lifetime has run out since it was switched on; never for an unstamped pack.
  static bool IsTimeSpecExpired(int i);
  // Pack i's lifetime less the seconds since its stamp, not below 0.
  static double SpecSecondsLeft(int i);
  // Switches pack i on: restarts its lifetime and draws its product's random-slot flags.
  static void ActiveSpecPack(int i);
  // Switches pack i off; the beginner pack (2) stays off for good.
  static void ResetSpecPack(int i);
  static bool IsBeginnerReset();
  static void SetIsBeginnerReset(bool value);
  // Pack popup i (0 to 2 the special packs, 3 the weekly sales) is not to open again today.
  static bool IsDontShowToDay(int i);
  static void SetDontShowToDay(int i, bool hide);

  // ---- weekly sale ----
  static int GetWeeklyPackIndex(int s);  // bundle in slot s, -1 when empty
  static void ResetWeekPack(int s);
  static void ClearWeekPacks();
  // The weekly draw, when due: two or three bundles fill the slots from 0, ascending.
  static void CheckWeeklyReset();
  static bool IsWeeklyReset();
  static void SetIsWeeklyReset(bool value);
  static bool IsWeekTime();
  static void SetIsWeekTime(bool value);
  static bool IsWeekWait();
  static void SetIsWeekWait(bool value);
  static bool IsWeekReady() { return true; }
  // One step of the weekly cycle. True when the sale ended or started: the showing board
  // refreshes (and its refresh runs the weekly draw). A clock set back ends a running sale.
  static bool StepWeekCycle();
  // Seconds left of the running sale or pause.
  static double WeekSecondsLeft();

  // ---- daily packs ----
  // Daily pack d's index, -1 once taken. For the free pack (0) the call also closes it after
  // the older supply-gift popup's third video and reopens it when its wait has passed; its
  // answer is the value read before those changes.
  static int GetDailyPackIndex(int d);
  // Marks daily pack d taken; for the free pack it also starts its wait.
  static void ResetDailyPack(int d);
  // The daily redraw, when due (`IsDailyReset`): all three daily packs offered again.
  static void CheckDailyReset();
  static bool IsDailyReset();
  static void SetIsDailyReset(bool value);
  static bool IsPackVideoReady() { return GetDailyPackIndex(0) != -1; }
  static float TimeWaitResetVideo();
  static float TimePremiumFreeLanguage();
  static void SetTimePremiumFreeLanguage(float seconds);
  static void CheckResetVideos() { SetIsHasOldVideo(true); }
  static bool IsHasOldVideo();
  static void SetIsHasOldVideo(bool value);
  // Which supply-gift popup the home board's chain offers: always the older video popup.
  static bool IsChangePackVideo() { return false; }
  // The wait after the free pack was used up, by membership, trial and progress.
  static int VideoPackWait();

  // ---- random slots ----
  // Draws both random-slot flags of a product anew (each 0 or 1).
  static void DrawSlotFlags(int product);
  static int SlotFlag(int which, int product);  // which: 1 or 2
  // A pack's reward after the random-slot swap: with flag1 a device becomes drone cards, with
  // flag2 wing coins become ship cards, in amounts set by the pack id.
  static void ChangeRewards(int& index, int& value, int val1, int val2, int idPack);
  // A sold pack's bundle as granted: each kind after the random-slot swaps of its product (none
  // for the free pack, product -1).
  static Shop_Pack AsGranted(const Shop_Pack& bundle, int idPack, int idProduct);
  // Takes the offer of a sold product (special packs 11 to 13, weekly 14 to 18, daily 19 and 20):
  // the special pack off, the weekly bundle's slots emptied, the daily pack marked taken. Answers
  // its bundle as granted; an empty one for any other product.
  static Shop_Pack TakeSoldPack(int idProduct);
};
