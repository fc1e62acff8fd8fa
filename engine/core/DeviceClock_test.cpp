/*
 * Checks the system clock's zone offset from the first to the last stored date, in a set zone with
 * daylight saving.
 */
#include "engine/core/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/core/ScopedTimeZone_test.h"

namespace engine {
namespace {

using namespace std::chrono;

WallTime At(year_month_day date, microseconds timeOfDay = {}) { return WallTime(sys_days(date)) + timeOfDay; }

TEST(SystemDeviceClock, OffsetHoldsFromTheEarliestToTheLatestStoredMoment) {
  // POSIX counts zones westward, so CET-1 is one hour ahead of UTC; summer time, two hours ahead,
  // runs from the last Sunday of March to the last Sunday of October.
  testing::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    WallTime utc;
    seconds offset;
  };
  const Case cases[] = {
      {At(year(1) / 1 / 1), hours(1)},                                    // the earliest stored moment
      {At(year(2026) / 7 / 1), hours(2)},                                 // this year's summer
      {At(year(2026) / 12 / 27), hours(1)},                               // and winter
      {At(year(9999) / 7 / 1), hours(2)},                                 // the last summer
      {At(year(9999) / 12 / 31, hours(24) - microseconds(1)), hours(1)},  // the latest stored moment
  };
  const SystemDeviceClock clock;
  for (const Case& c : cases) {
    // Tells a failing case by its microseconds since 1970.
    SCOPED_TRACE(c.utc.time_since_epoch().count());
    EXPECT_EQ(clock.UtcOffset(c.utc), c.offset);
  }
}

}  // namespace
}  // namespace engine
