#pragma once
// Moments of the device clock. A DateTime is an instant, counted in 100-nanosecond ticks
// since 0001-01-01 00:00:00 UTC, together with the kind of clock it is read on: a local
// moment shows the device's local time (time zone and daylight saving of the device's
// clock now), a UTC moment shows UTC. Subtracting two moments gives the real time between
// them, whatever their kinds; TimeSpan is such a duration in ticks.
//
// Reading the device clock or the time zone uses the current world's DeviceClock; main
// thread only.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999, the last tick a date can hold.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // `utcTicks` counts from 0001-01-01 00:00:00 UTC.
  constexpr DateTime(std::int64_t utcTicks, DateTimeKind kind) : utcTicks_(utcTicks), kind_(kind) {}

  static DateTime Now();     // local
  static DateTime UtcNow();  // UTC
  // The instant at which the device's local clock shows `wallTicks`. A local time that a
  // daylight-saving change skips is taken as the instant after the change.
  static DateTime FromLocalWallTicks(std::int64_t wallTicks);

  constexpr std::int64_t utcTicks() const { return utcTicks_; }
  constexpr DateTimeKind kind() const { return kind_; }
  // What the clock of this moment's kind shows, in ticks since 0001-01-01.
  std::int64_t WallTicks() const;
  // Day number of the shown date (0 for 0001-01-01).
  std::int64_t DayNumber() const;
  int Hour() const;

  constexpr DateTime ToUniversalTime() const { return {utcTicks_, DateTimeKind::Utc}; }
  constexpr DateTime ToLocalTime() const { return {utcTicks_, DateTimeKind::Local}; }
  // Midnight at the start of the shown date, of the same kind.
  DateTime Date() const;
  // Midnight at the start of the date `days` after the shown one.
  DateTime MidnightInDays(int days) const;
  DateTime AddSeconds(double seconds) const;

  // The packed 64-bit form: the kind in the two top bits (00 unspecified, 01 UTC, 10 local)
  // and the ticks in the low 62 bits, for a local moment those of its UTC instant. A local
  // moment therefore packs to a negative number.
  std::int64_t ToBinary() const;
  // Nothing when `packed` holds no moment a date can hold.
  static std::optional<DateTime> FromBinary(std::int64_t packed);

  friend constexpr DateTime operator+(DateTime at, TimeSpan by) { return {at.utcTicks_ + by.count(), at.kind_}; }
  friend constexpr DateTime operator-(DateTime at, TimeSpan by) { return {at.utcTicks_ - by.count(), at.kind_}; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.utcTicks_ - b.utcTicks_); }
  // Moments compare by instant.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.utcTicks_ == b.utcTicks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.utcTicks_ <=> b.utcTicks_; }

 private:
  std::int64_t utcTicks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Seconds and minutes of a duration, with fractions.
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline double TotalMinutes(TimeSpan span) { return std::chrono::duration<double, std::ratio<60>>(span).count(); }
// A duration of so many seconds, to the nearest tick.
TimeSpan SecondsToTimeSpan(double seconds);
