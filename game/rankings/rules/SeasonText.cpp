/*
 * Places a moment in its ranking week by counting the days to the end weekday, and writes dates as
 * text by way of the Unix day number. Both functions convert their input to universal time first.
 */
#include "game/rankings/rules/SeasonText.h"

#include <chrono>
#include <cstdio>

namespace {

// 0001-01-01 was a Monday.
int DayOfWeek(DateTime utcTime) { return static_cast<int>((utcTime.ToUniversalTime().DayNumber() + 1) % 7); }

}  // namespace

RankWeek WeekOf(DateTime utcTime, int endDayOfWeek, TimeSpan summary) {
  const DateTime moment = utcTime.ToUniversalTime();
  const int day = DayOfWeek(moment);
  int daysToEnd = endDayOfWeek - day;
  // For weeks ending on Tuesday (2), Sunday gives 2 - 0 = 2 days, while Wednesday gives 2 - 3 =
  // -1, which becomes 6. On Tuesday itself it stays 0, so the end is the midnight just passed.
  if (endDayOfWeek < day) daysToEnd += 7;
  const DateTime end = moment.MidnightInDays(daysToEnd);
  const TimeSpan week(7 * DateTime::kTicksPerDay);
  // With a two-hour summary, Tuesday 01:59:59 leaves one second and keeps the old week. At 02:00
  // the difference is zero and the next week starts.
  if ((end + summary) - moment > TimeSpan::zero()) return {end - week, end};
  return {end, end + week};
}

std::string DateText(DateTime utcDate, DateOrder order) {
  using namespace std::chrono;
  const std::int64_t unixDays =
      (utcDate.ToUniversalTime().utcTicks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerDay;
  const year_month_day date{sys_days{days{unixDays}}};
  const int y = static_cast<int>(date.year());
  const unsigned m = static_cast<unsigned>(date.month());
  const unsigned d = static_cast<unsigned>(date.day());
  char text[16];
  switch (order) {
    case DateOrder::YearFirst: std::snprintf(text, sizeof text, "%04d-%02u-%02u", y, m, d); break;
    case DateOrder::MonthFirst: std::snprintf(text, sizeof text, "%02u-%02u-%04d", m, d, y); break;
    case DateOrder::YearFirstSlashed: std::snprintf(text, sizeof text, "%04d/%02u/%02u", y, m, d); break;
  }
  return text;
}
