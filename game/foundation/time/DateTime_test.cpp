/*
 * Checks DateTime and its stored text against a clock whose instant and zone each test sets. The
 * cases cover the packed form and its limits, local fields after a zone change, midnights that a
 * clock change skips or repeats, and differences between moments. Expected instants are given in
 * UTC, so they do not depend on the local-time code under test.
 */
#include "game/foundation/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/ScopedTimeZone_test.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using foundation::testing::ManualClockRun;
using foundation::testing::Utc;

constexpr std::int64_t kTicks20260228T1700Z = 639'078'948'000'000'000;

// WallTime counts microseconds, each 10 ticks, from 1970; the epoch constant moves the origin to
// year 1.
std::int64_t TicksOf(engine::WallTime utc) { return utc.time_since_epoch().count() * 10 + DateTime::kUnixEpochTicks; }

class DateTimeTest : public ::testing::Test, protected ManualClockRun {};

TEST_F(DateTimeTest, PackedTextGoldenValues) {
  SetLocal(7, 2026, 3, 1);  // local midnight, 17:00 UTC the day before
  struct Case {
    DateTime moment;
    const char* text;
  };
  // The ticks fill the low 62 bits and the kind sits above them. UTC adds 2^62, so
  // 639078948000000000 becomes 5250764966427387904; local sets the top bit, which makes the same
  // ticks negative; unspecified leaves them unchanged. The last two rows are the lowest local
  // value and the highest UTC one.
  const Case cases[] = {
      {DateTime::Now(), "-8584293088854775808"},
      {DateTime::Now().ToUniversalTime(), "5250764966427387904"},
      {DateTime(kTicks20260228T1700Z, DateTimeKind::Unspecified), "639078948000000000"},
      {DateTime(0, DateTimeKind::Local), "-9223372036854775808"},
      {DateTime(DateTime::kMaxTicks, DateTimeKind::Utc), "7767064994427387903"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToDateText(c.moment), c.text);
    std::optional<DateTime> back = ParseDateText(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->utcTicks(), c.moment.utcTicks()) << c.text;
    // Compared separately because DateTime's own == looks at the instant only and would miss a
    // lost kind.
    EXPECT_EQ(back->kind(), c.moment.kind()) << c.text;
  }
  EXPECT_EQ(DateTime::Now().utcTicks(), kTicks20260228T1700Z);
}

TEST_F(DateTimeTest, LocalInstantJustBeforeYearOneWrapsAndComesBack) {
  // Three hours before year 1 is a negative tick count. Packing adds 2^62 to it, and reading sees
  // a value above kMaxTicks and subtracts 2^62 again. Only instants up to one day before year 1
  // are accepted this way.
  const DateTime early(-3 * 3600 * DateTime::kTicksPerSecond, DateTimeKind::Local);
  std::optional<DateTime> back = DateTime::FromBinary(early.ToBinary());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->utcTicks(), early.utcTicks());
  EXPECT_LT(early.ToBinary(), 0);
}

TEST_F(DateTimeTest, TextsThatAreNotStampsParseToNothing) {
  // from_chars takes neither a leading space nor a plus sign, and stops at the x of "0x10".
  // 9223372036854775808 is one more than a signed 64-bit number holds. The last two are kMaxTicks
  // + 1, packed as unspecified and as UTC.
  for (const char* text : {"", "Qel-TimeDefault", "12x", " 12", "+5", "9223372036854775808", "0x10",
                           "3155378976000000000", "7767064994427387904"})
    EXPECT_FALSE(ParseDateText(text)) << '"' << text << '"';
}

TEST_F(DateTimeTest, LocalFieldsFollowTheZoneOfTheClockNow) {
  SetLocal(7, 2026, 3, 1, 6, 30);
  const DateTime moment = DateTime::Now();
  EXPECT_EQ(moment.Hour(), 6);
  EXPECT_EQ(moment.ToUniversalTime().Hour(), 23);
  clock->SetOffset(std::chrono::hours(-5));  // the device travels; the instant stays
  // 06:30 at UTC+7 is 23:30 UTC on 28 February, which UTC-5 shows as 18:30 that same day, so the
  // shown date moves back as well.
  EXPECT_EQ(moment.Hour(), 18);
  EXPECT_EQ(moment.Date().Hour(), 0);
  EXPECT_EQ(moment.Date().DayNumber(), moment.DayNumber());
  EXPECT_EQ(moment.Date().utcTicks(), TicksOf(Utc(2026, 2, 28, 5)));
}

TEST_F(DateTimeTest, MidnightSkippedByDaylightSavingIsTheInstantAfterTheChange) {
  // A zone that jumps from UTC-3 to UTC-2 at local midnight (00:00 becomes 01:00).
  const engine::WallTime change = Utc(2026, 10, 18, 3);
  // At 03:00 UTC neither offset fits midnight: -3 leads to 03:00 UTC, where -2 already holds, and
  // -2 leads to 02:00 UTC, where -3 still holds. The smaller offset, -3, is then used and gives
  // the change itself, shown as 01:00.
  clock->SetZone([change](engine::WallTime at) { return std::chrono::hours(at < change ? -3 : -2); });
  clock->Set(Utc(2026, 10, 18, 15));  // 13:00 local on the day that has no midnight
  const DateTime midnight = DateTime::Now().Date();
  EXPECT_EQ(midnight.utcTicks(), TicksOf(change));
  EXPECT_EQ(midnight.Hour(), 1);
  EXPECT_EQ(midnight.DayNumber(), DateTime::Now().DayNumber());
}

TEST_F(DateTimeTest, MidnightRepeatedByDaylightSavingIsItsFirstOccurrenceOnBothSidesOfUtc) {
  // Zones whose summer time ends at 01:00 summer time, going back to midnight, so that the
  // day's midnight happens twice: in summer time first, an hour later in standard time.
  struct Case {
    const char* zone;
    engine::WallTime noonOfTheDay;
    engine::WallTime firstMidnight;
  };
  const Case cases[] = {
      {"XST-2XDT-3,M3.5.0/2,M10.5.0/1", Utc(2026, 10, 25, 10), Utc(2026, 10, 24, 21)},  // east of UTC
      {"YST3YDT2,M3.2.0/2,M11.1.0/1", Utc(2026, 11, 1, 15), Utc(2026, 11, 1, 2)},       // west of UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    engine::testing::ScopedTimeZone zone(c.zone);
    // The offset has to depend on the instant asked about; a fixed one could not make midnight
    // happen twice.
    clock->SetZone([](engine::WallTime at) { return engine::SystemDeviceClock().UtcOffset(at); });
    clock->Set(c.noonOfTheDay);
    const DateTime midnight = DateTime::Now().Date();
    // East of UTC, midnight on 25 October comes at 21:00 UTC with offset +3 and again at 22:00
    // with +2; the larger offset gives the earlier one.
    EXPECT_EQ(midnight.utcTicks(), TicksOf(c.firstMidnight));
    EXPECT_EQ(midnight.Hour(), 0);
    EXPECT_EQ(midnight.DayNumber(), DateTime::Now().DayNumber());
  }
}

TEST_F(DateTimeTest, DifferenceIsRealTimeAcrossZonesAndKinds) {
  SetLocal(7, 2026, 3, 1, 10);
  const DateTime local = DateTime::Now();
  clock->Advance(std::chrono::hours(2));
  clock->SetOffset(std::chrono::hours(1));
  // The local clock goes from 10:00 at UTC+7 to 06:00 at UTC+1, so subtracting shown times would
  // give -4 hours instead of 2.
  EXPECT_EQ(DateTime::UtcNow() - local, std::chrono::hours(2));
  EXPECT_EQ(DateTime::Now() - local, std::chrono::hours(2));
  EXPECT_EQ(local.AddSeconds(1.5) - local, std::chrono::milliseconds(1500));
}

}  // namespace
