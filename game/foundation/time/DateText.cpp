/*
 * Writes a moment as one decimal number and reads it back, refusing partly numeric texts.
 */
#include "game/foundation/time/DateText.h"

#include <charconv>

std::string ToDateText(DateTime moment) { return std::to_string(moment.ToBinary()); }

std::optional<DateTime> ParseDateText(std::string_view text) {
  std::int64_t packed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // The end check refuses "12x", where from_chars stops after 12 without an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return DateTime::FromBinary(packed);
}
