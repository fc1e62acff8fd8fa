#pragma once
// The stored form of a date: the decimal text of its packed 64-bit form
// (DateTime::ToBinary), so a local date reads as a negative number:
//   "-8584293088854775808" is 2026-03-01 00:00 local in a zone 7 hours ahead of UTC.
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/time/DateTime.h"

std::string ToDateText(DateTime moment);
// Nothing when the text is not a decimal 64-bit number that packs a moment.
std::optional<DateTime> ParseDateText(std::string_view text);
