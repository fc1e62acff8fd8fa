#include "game/foundation/time/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace {

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;
constexpr std::int64_t kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr std::uint64_t kWrap = std::uint64_t{1} << kKindShift;

const engine::DeviceClock& Clock() { return engine::World::Current().deviceClock(); }

engine::WallTime ToWallTime(std::int64_t utcTicks) {
  return engine::WallTime(std::chrono::microseconds((utcTicks - DateTime::kUnixEpochTicks) / kTicksPerMicrosecond));
}

std::int64_t FromWallTime(engine::WallTime at) {
  return at.time_since_epoch().count() * kTicksPerMicrosecond + DateTime::kUnixEpochTicks;
}

// Offset of the device's local time from UTC at an instant, in ticks.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
  return std::chrono::seconds(Clock().UtcOffset(ToWallTime(utcTicks))).count() * DateTime::kTicksPerSecond;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::Now() { return {FromWallTime(Clock().UtcNow()), DateTimeKind::Local}; }
DateTime DateTime::UtcNow() { return {FromWallTime(Clock().UtcNow()), DateTimeKind::Utc}; }

DateTime DateTime::FromLocalWallTicks(std::int64_t wallTicks) {
  const std::int64_t first = LocalOffsetAt(wallTicks);
  const std::int64_t second = LocalOffsetAt(wallTicks - first);
  // The offsets the zone has around the wall time; one names an occurrence of it when the
  // instant it gives has that very offset. A clock change can make the wall time happen
  // twice: the larger offset gives the earlier instant, on both sides of UTC.
  const std::int64_t near = wallTicks - second;
  const std::int64_t candidates[] = {first, second, LocalOffsetAt(near - kTicksPerDay),
                                     LocalOffsetAt(near + kTicksPerDay)};
  std::optional<std::int64_t> earliest;
  for (const std::int64_t offset : candidates)
    if (LocalOffsetAt(wallTicks - offset) == offset && (!earliest || offset > *earliest)) earliest = offset;
  if (earliest) return {wallTicks - *earliest, DateTimeKind::Local};
  // Inside a gap: the earlier, smaller offset puts the instant just after the change.
  return {wallTicks - std::min(first, second), DateTimeKind::Local};
}

std::int64_t DateTime::WallTicks() const {
  return kind_ == DateTimeKind::Local ? utcTicks_ + LocalOffsetAt(utcTicks_) : utcTicks_;
}

std::int64_t DateTime::DayNumber() const { return FloorDiv(WallTicks(), kTicksPerDay); }

int DateTime::Hour() const {
  return static_cast<int>(FloorDiv(WallTicks() - DayNumber() * kTicksPerDay, kTicksPerHour));
}

DateTime DateTime::Date() const { return MidnightInDays(0); }

DateTime DateTime::MidnightInDays(int days) const {
  const std::int64_t midnight = (DayNumber() + days) * kTicksPerDay;
  if (kind_ == DateTimeKind::Local) return FromLocalWallTicks(midnight);
  return {midnight, kind_};
}

DateTime DateTime::AddSeconds(double seconds) const { return *this + SecondsToTimeSpan(seconds); }

std::int64_t DateTime::ToBinary() const {
  std::uint64_t ticks = static_cast<std::uint64_t>(utcTicks_);
  if (utcTicks_ < 0) ticks = static_cast<std::uint64_t>(utcTicks_ + static_cast<std::int64_t>(kWrap));
  const std::uint64_t kind = static_cast<std::uint64_t>(kind_) << kKindShift;
  return static_cast<std::int64_t>((ticks & kTicksMask) | kind);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
  const std::uint64_t bits = static_cast<std::uint64_t>(packed);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  const std::uint64_t kindBits = bits >> kKindShift;
  if (kindBits >= 2) {
    // Local (11 marks a local moment inside a repeated daylight-saving hour: local too).
    // A UTC instant just before 0001-01-01 was stored wrapped into the top of the range.
    if (ticks > kMaxTicks) ticks -= static_cast<std::int64_t>(kWrap);
    if (ticks < -kTicksPerDay || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Local);
  }
  if (ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kindBits == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

TimeSpan SecondsToTimeSpan(double seconds) {
  // Far beyond any date in either direction; keeps the conversion defined.
  constexpr double kLimit = 9.2e18;
  const double ticks = std::round(seconds * static_cast<double>(DateTime::kTicksPerSecond));
  if (std::isnan(ticks)) return TimeSpan(0);
  return TimeSpan(static_cast<std::int64_t>(std::clamp(ticks, -kLimit, kLimit)));
}
