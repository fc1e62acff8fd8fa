/*
 * Turns numbers into display text, either grouped by thousands or shaped by a fixed table of
 * patterns. Format rounds to a whole number first, then looks for a row whose pattern matches
 * exactly and lets that row's shape choose the output. A pattern without a row is logged and falls
 * back to Grouped.
 */
#include "game/foundation/helpers/NumberText.h"

#include <array>
#include <cmath>

#include "game/foundation/debug/Debug.h"

namespace NumberText {

namespace {

enum class Shape { Grouped, GroupedOrEmpty, Suffixed, TwoDigits };

struct CustomFormat {
  std::string_view pattern;
  Shape shape;
  std::string_view suffix;
};

constexpr std::array<CustomFormat, 8> kFormats{{
    {"###,###,##0", Shape::Grouped, ""},
    {"###,###,###,##0", Shape::Grouped, ""},
    {"###,###,###", Shape::GroupedOrEmpty, ""},
    {"###,###", Shape::GroupedOrEmpty, ""},
    {"0'K'", Shape::Suffixed, "K"},
    {"0'M'", Shape::Suffixed, "M"},
    {"0'B'", Shape::Suffixed, "B"},
    {"00", Shape::TwoDigits, ""},
}};

}  // namespace

std::string Grouped(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(value);
  // Cutting the sign from the text avoids negating the value, which would overflow for the
  // smallest int64.
  if (negative) digits.erase(0, 1);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma precedes a digit when a multiple of three digits is left: in 64370 that is at index
    // 2, giving 64,370.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string Format(double value, std::string_view format) {
  const auto whole = static_cast<std::int64_t>(std::round(value));
  for (const CustomFormat& custom : kFormats) {
    if (custom.pattern != format) continue;
    switch (custom.shape) {
      case Shape::Grouped: return Grouped(whole);
      case Shape::GroupedOrEmpty: return whole == 0 ? "" : Grouped(whole);
      case Shape::Suffixed: return std::to_string(whole) + std::string(custom.suffix);
      case Shape::TwoDigits: {
        const std::string digits = std::to_string(whole < 0 ? -whole : whole);
        return (whole < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
      }
    }
  }
  Morvix::Utility::Debug::Log("Unknown number format \"" + std::string(format) + "\": digits grouped instead");
  return Grouped(whole);
}

}  // namespace NumberText
