/*
 * Works out which holiday period a date lies in and whether that day's gift is still open. Dates
 * become day counts for the arithmetic, so month lengths and leap years need no handling here.
 * CheckHoliday measures a date against each PeriodStart, and the header text and IsClaimable build
 * on its answer. The claim itself is a preference under a per-day key, which this code reads but
 * doesn't write.
 */
#include "game/daily/holiday/Popup_HolidayGift.h"

#include <chrono>
#include <cstdio>

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

using namespace std::chrono;

// Day numbers count from 0001-01-01; the calendar's from 1970-01-01.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;

sys_days Days(CivilDate date) {
  return sys_days(year(date.year) / month(static_cast<unsigned>(date.month)) / day(static_cast<unsigned>(date.day)));
}

CivilDate FromDays(sys_days days) {
  const year_month_day ymd(days);
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

int Popup_HolidayGift::DaysBetween(CivilDate a, CivilDate b) { return static_cast<int>((Days(b) - Days(a)).count()); }
CivilDate Popup_HolidayGift::AddDays(CivilDate date, int days) {
  return FromDays(Days(date) + std::chrono::days(days));
}

CivilDate Popup_HolidayGift::PeriodStart(int holiday, CivilDate date) {
  const CivilDate moved{date.year, listStartDateHoliday[static_cast<std::size_t>(holiday)].month,
                        listStartDateHoliday[static_cast<std::size_t>(holiday)].day};
  // New Year's period crosses the year end, so its start depends on the side the date is on: 30
  // December 2024 and 3 January 2025 both give 28 December 2024.
  if (moved.month == 1 && moved.day == 1) return {date.month == 12 ? date.year : date.year - 1, 12, 28};
  return AddDays(moved, -7);
}

int Popup_HolidayGift::CheckHoliday(CivilDate date) {
  for (int h = 0; h < static_cast<int>(listStartDateHoliday.size()); ++h) {
    const int into = DaysBetween(PeriodStart(h, date), date);
    // The start counts as day 0: from 7 February, the 16th is 9 days in and matches, the 17th is
    // 10 and doesn't. A date before the start gives a negative number.
    if (into >= 0 && into < kPeriodDays) return h;
  }
  return -1;
}

std::string Popup_HolidayGift::GetTextHolidayGift(CivilDate date) {
  const int h = CheckHoliday(date);
  // Outside a period h is -1, which can't index the table, so the first entry's header is used.
  return language::LanguageManager::GetText("txt_header_" +
                                            DayMonth(listStartDateHoliday[static_cast<std::size_t>(h < 0 ? 0 : h)]));
}

std::string Popup_HolidayGift::ClaimKey(CivilDate date) { return "CLAIM_GIFT_" + DayMonthYear(date); }

CivilDate Popup_HolidayGift::DateOf(DateTime moment) {
  return FromDays(sys_days(std::chrono::days(moment.DayNumber() - kDaysBeforeUnixEpoch)));
}

CivilDate Popup_HolidayGift::Today() { return DateOf(DateTime::Now()); }

bool Popup_HolidayGift::IsClaimable() {
  // Read once, so that the period and the key are judged for the same day even around midnight.
  const CivilDate today = Today();
  return CheckHoliday(today) != -1 && PlayerPreferences::GetInt(ClaimKey(today), 0) == 0;
}

std::string Popup_HolidayGift::DayMonthYear(CivilDate date) { return DayMonth(date) + "_" + std::to_string(date.year); }
std::string Popup_HolidayGift::DayMonth(CivilDate date) { return TwoDigits(date.day) + "_" + TwoDigits(date.month); }
std::string Popup_HolidayGift::YearMonthDay(CivilDate date) {
  return std::to_string(date.year) + "/" + TwoDigits(date.month) + "/" + TwoDigits(date.day);
}
