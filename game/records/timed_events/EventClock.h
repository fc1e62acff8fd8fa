#pragma once
// The date keys both timed events keep: moments stored as the packed date text, read as none
// when unset or empty, and an event's run from today's local midnight.
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/time/DateTime.h"

namespace EventClock {

inline constexpr double kDay = 86400;

std::optional<DateTime> Stored(std::string_view key);
void Store(std::string_view key, DateTime moment);
double SecondsUntil(DateTime moment);
// Stores a run of `days` from today's local midnight under the two keys.
void StoreRun(std::string_view startKey, std::string_view endKey, int days);
// Seconds left of a running event; one that lost either time gets a fresh run of `repairDays`.
double RunningSecondsLeft(std::string_view startKey, std::string_view endKey, int repairDays);
// A moment as the device shows a date and time: "3/10/2026 3:05:09 PM".
std::string ShownText(DateTime moment);

}  // namespace EventClock
