/*
 * Keeps moments as date text under store keys and measures them against the device clock.
 * RunningSecondsLeft repairs a run through StoreRun, which writes both keys through Store, and
 * Stored reads them back.
 */
#include "game/records/timed_events/EventClock.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"

namespace EventClock {

std::optional<DateTime> Stored(std::string_view key) {
  const std::string text = PlayerPreferences::GetString(key, "");
  return text.empty() ? std::nullopt : ParseDateText(text);
}

void Store(std::string_view key, DateTime moment) { PlayerPreferences::SetString(key, ToDateText(moment)); }

// Negative once the moment has passed.
double SecondsUntil(DateTime moment) { return TotalSeconds(moment - DateTime::Now()); }

void StoreRun(std::string_view startKey, std::string_view endKey, int days) {
  const DateTime start = DateTime::Now().Date();
  Store(startKey, start);
  Store(endKey, start.AddSeconds(days * kDay));
}

double RunningSecondsLeft(std::string_view startKey, std::string_view endKey, int repairDays) {
  std::optional<DateTime> end = Stored(endKey);
  // Both times are needed, so losing the start alone also replaces an end that is still there. The
  // end is read again because StoreRun returns nothing.
  if (!Stored(startKey) || !end) {
    StoreRun(startKey, endKey, repairDays);
    end = Stored(endKey);
  }
  return SecondsUntil(*end);
}

std::string ShownText(DateTime moment) {
  constexpr std::int64_t kDaysBeforeUnixEpoch = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;
  const std::chrono::year_month_day date{
      std::chrono::sys_days{std::chrono::days{moment.DayNumber() - kDaysBeforeUnixEpoch}}};
  const std::int64_t second = moment.WallTicks() % DateTime::kTicksPerDay / DateTime::kTicksPerSecond;
  const int hour = static_cast<int>(second / 3600);
  char text[48];
  // Hours 0 and 12 both show as 12, and 15 as 3 PM; only minutes and seconds are zero-padded.
  std::snprintf(text, sizeof text, "%u/%u/%d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour % 12 == 0 ? 12 : hour % 12,
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60), hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace EventClock
