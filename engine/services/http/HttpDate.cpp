#include "engine/services/http/HttpDate.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

using namespace std::chrono;

// '#' stands for a digit and '.' for a character of a day or month name (checked
// against the names); every other character must appear as it is.
constexpr std::string_view kPattern = "..., ## ... #### ##:##:## GMT";

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool MatchesPattern(std::string_view text) {
  if (text.size() != kPattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char p = kPattern[i];
    const bool ok = p == '#' ? (c >= '0' && c <= '9') : (p == '.' || c == p);
    if (!ok) return false;
  }
  return true;
}

template <size_t N>
std::optional<unsigned> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<unsigned>(i);
  return std::nullopt;
}

int Number(std::string_view text, size_t at, size_t length) {
  int value = 0;
  std::from_chars(text.data() + at, text.data() + at + length, value);  // digits checked by the pattern
  return value;
}

}  // namespace

std::optional<sys_seconds> ParseHttpDate(std::string_view text) {
  if (!MatchesPattern(text)) return std::nullopt;
  const auto weekdayIndex = IndexOf(kDays, text.substr(0, 3));
  const auto monthIndex = IndexOf(kMonths, text.substr(8, 3));
  if (!weekdayIndex || !monthIndex) return std::nullopt;

  const year_month_day date{year{Number(text, 12, 4)}, month{*monthIndex + 1},
                            day{static_cast<unsigned>(Number(text, 5, 2))}};
  const int hour = Number(text, 17, 2), minute = Number(text, 20, 2), second = Number(text, 23, 2);
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const sys_days midnight{date};
  if (weekday{midnight} != weekday{*weekdayIndex}) return std::nullopt;
  return midnight + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace engine
