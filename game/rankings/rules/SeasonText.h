#pragma once
// The weeks of the rankings: a week ends on a given weekday at 00:00 UTC, and may keep its
// name for a summary period after that; its text names the two ends.
#include <string>

#include "game/foundation/time/DateTime.h"

struct RankWeek {
  DateTime start;  // midnight UTC of the day the week began
  DateTime end;    // midnight UTC of the day it ends
};

// The week that holds utcTime, for weeks ending on endDayOfWeek (0 Sunday to 6 Saturday) at
// 00:00, whose name holds until `summary` after that.
RankWeek WeekOf(DateTime utcTime, int endDayOfWeek, TimeSpan summary);

enum class DateOrder { YearFirst, MonthFirst, YearFirstSlashed };  // "yyyy-MM-dd", "MM-dd-yyyy", "yyyy/MM/dd"
std::string DateText(DateTime utcDate, DateOrder order);
