/*
 * Keeps event start and end moments as date text in the player preferences and measures the time
 * left against the device's current time.
 */
#include "game/events/timed/EventClock.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"

namespace EventClock {

std::optional<DateTime> Stored(std::string_view key) {
  const std::string text = PlayerPreferences::GetString(key, "");
  return text.empty() ? std::nullopt : ParseDateText(text);
}

void Store(std::string_view key, DateTime moment) { PlayerPreferences::SetString(key, ToDateText(moment)); }

double SecondsUntil(DateTime moment) { return TotalSeconds(moment - DateTime::Now()); }

// The run counts from today's midnight, not from now: 7 days stored at 15:00 leave 6 days and 9
// hours.
void StoreRun(std::string_view startKey, std::string_view endKey, int days) {
  const DateTime start = DateTime::Now().Date();
  Store(startKey, start);
  Store(endKey, start.AddSeconds(days * kDay));
}

double RunningSecondsLeft(std::string_view startKey, std::string_view endKey, int repairDays) {
  std::optional<DateTime> end = Stored(endKey);
  // One missing date is enough to restart the run and overwrite both keys.
  if (!Stored(startKey) || !end) {
    StoreRun(startKey, endKey, repairDays);
    end = Stored(endKey);
  }
  // Negative once the end has passed.
  return SecondsUntil(*end);
}

}  // namespace EventClock
