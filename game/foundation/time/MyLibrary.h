#pragma once
// Time for the whole game: moments stamped under device-store keys, how long ago a stamp
// was, whether a new local day has begun, whether the device clock was set back, and the
// short texts of timers. Also Roman numerals and an integer quicksort.
//
// A key never stamped holds nothing, and reads as kTimeDefault; every reader falls back
// as its comment says. Stamps are local moments in the stored form of DateText.h.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/time/DateTime.h"

class MyLibrary {
 public:
  // What a key that holds no stamp reads as.
  static constexpr std::string_view kTimeDefault = "Qel-TimeDefault";

  // The local time taken by the last UpdateSystemTimeSaved or travel-time read.
  static inline DateTime crtDate;

  // ---- stamped moments ----
  static void UpdateSystemTimeSaved(std::string_view key);
  // Moves the stamp by `sec` seconds (back when negative); nothing when the key is unset.
  static void UpdateSystemTimeAddSaved(std::string_view key, double sec);
  // Stamps today's local midnight.
  static void SetTimeToDay(std::string_view _key);
  static void SetTimeNowLocalTime(std::string_view _key);
  // The stamp, or now when unset.
  static DateTime GetDateTimeSaved(std::string_view _key);
  // Seconds from the stamp to now, negative when it lies ahead; -1 when unset.
  static double GetTotalSecondsTravelTime(std::string_view key);
  static double GetTotalMinutesTravelTime(std::string_view key);
  // True when unset or when the local calendar date has advanced since the stamp; then
  // stamps today's local midnight.
  static bool IsNewDayLocalTime(std::string_view _key);
  // Now minus the stamp when the stamp lies ahead of the device clock (it was set back);
  // otherwise, and when unset, zero.
  static TimeSpan CheatTimeLogIn(std::string_view _key);
  // From now to the next local midnight.
  static TimeSpan GetDailyTimeSpanToReset();
  // With h the local hour: true when h is hour0, else false before hour0, else h < hour1.
  static bool IsInTimeRange(int hour0, int hour1);
  // The stamp under a key; nothing when unset, or (logged) when the text is not a stamp.
  static std::optional<DateTime> ReadSavedMoment(std::string_view key);

  // ---- timer texts ----
  static std::string SecondsToString(double totalSeconds);                        // 425 -> "07:05"
  static std::string MinutesToString(int totalSeconds);                           // 3725 -> "01:02:05"
  static std::string SecondsToStringHHMMSS(double totalSeconds);                  // 90061 -> "25:01:01"
  static std::string SecondsToFullString(double totalSeconds, bool fullStrings);  // 61 -> "1m 1s "
  static std::string SecondsToStringMin(double totalSeconds);                     // 3600 -> "1h "
  static std::string GetFullTimeStringNoChar(double ts);                          // 3725 -> "1:02:05"
  static std::string GetStringTimeSpan(TimeSpan ts, int _numberFormat);           // 5h 3m, 0 -> "05h 03m"
  static std::string GetStringTimeSpanNoChar(TimeSpan ts);                        // "5:03:09", "2:5:03:09"

  // ---- other helpers ----
  // 1 to 3999 in Roman numerals; "" for 0; nothing for negative numbers and above 3999.
  static std::optional<std::string> ToRoman(int number);
  // Sorts datas[l..r] (both included) ascending, in place.
  static void QuickSort(std::vector<int>& datas, int l, int r);
};
