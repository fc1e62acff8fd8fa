// The timer texts of MyLibrary, and Roman numerals.
#include <cmath>
#include <cstdint>
#include <string>

#include "game/foundation/time/MyLibrary.h"

namespace {

// Truncated toward zero; 0 for what is not a finite number.
std::int64_t Whole(double value) {
  // An infinite or NaN total turns every field of Split into 0, since fmod of an infinity is NaN,
  // so a timer fed such a value shows zeros.
  if (!std::isfinite(value)) return 0;
  // Converting a double beyond the 64-bit range is undefined, so the value is held first to a
  // limit just under the int64 maximum of about 9.22e18.
  constexpr double kLimit = 9.2e18;
  return static_cast<std::int64_t>(std::trunc(value < -kLimit ? -kLimit : (value > kLimit ? kLimit : value)));
}

// Seconds split into whole days, hours (0-23), minutes and seconds (0-59).
struct Clock {
  std::int64_t d, h, m, s;
};

// Each field is the remainder of the next larger unit, divided and truncated: 90061 leaves 3661
// after the day and 61 after the hour, giving 1, 1, 1, 1. A negative total makes its non-zero
// fields negative, so -61 gives 0, 0, -1, -1.
Clock Split(double t) {
  return {Whole(t / 86400), Whole(std::fmod(t, 86400) / 3600), Whole(std::fmod(t, 3600) / 60), Whole(std::fmod(t, 60))};
}

// The number as it is ("0", "{0:D}").
std::string Plain(std::int64_t n) { return std::to_string(n); }

// At least two digits, the sign in front ("00", "{0:D2}").
std::string TwoDigits(std::int64_t n) {
  // The sign is set aside before padding, so -5 becomes "-05"; counted as a character, it would
  // leave "-5" unpadded.
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return (n < 0 ? "-" : "") + digits;
}

std::string Colons(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ":") + part;
  return out;
}

// A duration's own parts, each truncated like the total.
struct SpanFields {
  std::int64_t days, hours, minutes, seconds;
};

// Integer division truncates toward zero, and the remainders drop what the larger unit holds: 53h
// 3m 9s gives 53 / 24 = 2 days and 53 % 24 = 5 hours.
SpanFields FieldsOf(TimeSpan ts) {
  const std::int64_t ticks = ts.count();
  constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;
  return {ticks / DateTime::kTicksPerDay, ticks / (3600 * kSecond) % 24, ticks / (60 * kSecond) % 60,
          ticks / kSecond % 60};
}

}  // namespace

std::string MyLibrary::SecondsToString(double totalSeconds) {
  return Colons({TwoDigits(Whole(totalSeconds / 60)), TwoDigits(Whole(std::fmod(totalSeconds, 60)))});
}

std::string MyLibrary::MinutesToString(int totalSeconds) {
  return Colons({TwoDigits(totalSeconds / 3600), TwoDigits(totalSeconds % 3600 / 60), TwoDigits(totalSeconds % 60)});
}

std::string MyLibrary::SecondsToStringHHMMSS(double totalSeconds) {
  const Clock c = Split(totalSeconds);
  // Hours come from the whole total, because c.h has lost the days: 90061 must show 25, not 1.
  return Colons({TwoDigits(Whole(totalSeconds / 3600)), TwoDigits(c.m), TwoDigits(c.s)});
}

std::string MyLibrary::SecondsToFullString(double totalSeconds, bool fullStrings) {
  const auto [d, h, m, s] = Split(totalSeconds);
  std::string out;
  if (d >= 1) out += Plain(d) + "d ";
  // A zero hour is written only between days and a smaller non-zero unit: 172805 gives "2d 0h 0m
  // ", while 86400 stays "1d ".
  if (h != 0 || (d != 0 && (m != 0 || s != 0))) out += Plain(h) + "h ";
  if ((m != 0 || s != 0) && (d != 0 || h != 0 || m != 0)) out += Plain(m) + "m ";
  // Below one day the seconds are always written, so 0 still yields "0s " and never an empty text.
  if (d == 0 || fullStrings) out += Plain(s) + "s ";
  return out;
}

std::string MyLibrary::SecondsToStringMin(double totalSeconds) {
  const auto [d, h, m, s] = Split(totalSeconds);
  std::string out;
  if (d >= 1) out += Plain(d) + "d ";
  if (h >= 1) out += Plain(h) + "h ";
  if (m >= 1) out += Plain(m) + "m ";
  return out;
}

std::string MyLibrary::GetFullTimeStringNoChar(double ts) {
  const auto [d, h, m, s] = Split(ts);
  std::string out;
  if (d >= 1) out += Plain(d) + ":";
  // The first unit shown stays unpadded and those after it take two digits, so 65 reads "1:05" and
  // 3725 reads "1:02:05".
  if (d != 0 || h != 0) out += (d < 1 ? Plain(h) : TwoDigits(h)) + ":";
  if (d != 0 || h != 0 || m != 0) out += (d < 1 && h < 1 ? Plain(m) : TwoDigits(m)) + ":";
  out += d < 1 && h < 1 && m < 1 ? Plain(s) : TwoDigits(s);
  return out;
}

std::string MyLibrary::GetStringTimeSpan(TimeSpan ts, int _numberFormat) {
  const SpanFields p = FieldsOf(ts);
  if (_numberFormat == -1) {
    std::string out;
    if (p.days >= 1) out += Plain(p.days) + "d";
    // The space belongs to the unit after it, so a span under a day starts with one: " 5h 3m".
    if (p.hours >= 1) out += " " + Plain(p.hours) + "h";
    if (p.minutes >= 1) out += " " + Plain(p.minutes) + "m";
    if (p.seconds >= 1) out += " " + Plain(p.seconds) + "s";
    return out;
  }
  const bool withLast = _numberFormat == 3;
  if (ts.count() >= DateTime::kTicksPerDay) {
    std::string out = Plain(p.days) + "d " + TwoDigits(p.hours) + "h";
    return withLast ? out + " " + TwoDigits(p.minutes) + "m" : out;
  }
  std::string out = TwoDigits(p.hours) + "h " + TwoDigits(p.minutes) + "m";
  return withLast ? out + " " + TwoDigits(p.seconds) + "s" : out;
}

std::string MyLibrary::GetStringTimeSpanNoChar(TimeSpan ts) {
  const SpanFields p = FieldsOf(ts);
  if (p.days < 1) return Colons({Plain(p.hours), TwoDigits(p.minutes), TwoDigits(p.seconds)});
  return Colons({Plain(p.days), Plain(p.hours), TwoDigits(p.minutes), TwoDigits(p.seconds)});
}

std::optional<std::string> MyLibrary::ToRoman(int number) {
  if (number < 0 || number > 3999) return std::nullopt;
  // Greedy subtraction needs the values in descending order with the pairs such as CM as entries
  // of their own: 1994 takes M, CM, XC, IV.
  static constexpr struct {
    int value;
    const char* letters;
  } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                   {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string out;
  for (const auto& numeral : kNumerals)
    for (; number >= numeral.value; number -= numeral.value) out += numeral.letters;
  return out;
}
