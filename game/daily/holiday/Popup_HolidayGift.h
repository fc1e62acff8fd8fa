#pragma once
// The holiday gift popup as the home board offers it: which holiday period a day lies in, the
// day's claim key, and the callback the opener sets. Around six dates of the year a gift can be
// claimed once per calendar day inside the date's 10-day period. The boxes, their opening and
// the outcomes are Popup_HolidayGiftView (game/daily/holiday_popup).
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/time/DateTime.h"
#include "game/ui/boards/Popup.h"

// A civil date without a time of day.
struct CivilDate {
  int year = 2000;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

class Popup_HolidayGift : public Popup {
 public:
  static constexpr std::string_view kTemplate = "Boards/Popup_Common/Popup_HolidayGift";
  static constexpr std::string_view kName = "Popup_HolidayGift";
  static constexpr float kDepth = -28;
  static constexpr int kPeriodDays = 10;
  // The holidays, in table order (the year is 2000): New Year, Valentine's day, 1 May, 1 June,
  // Halloween and Christmas.
  static constexpr std::array<CivilDate, 6> listStartDateHoliday = {
      {{2000, 1, 1}, {2000, 2, 14}, {2000, 5, 1}, {2000, 6, 1}, {2000, 10, 31}, {2000, 12, 25}}};

  // Run when the popup finishes; set by the opener.
  std::function<void()> eventCallback;

  // The first holiday whose period holds the date; -1 when none does.
  static int CheckHoliday(CivilDate date);
  // The first day of holiday h's period around the date's year.
  static CivilDate PeriodStart(int holiday, CivilDate date);
  // The text of "txt_header_" + the holiday's "dd_MM"; the date must lie in a period.
  static std::string GetTextHolidayGift(CivilDate date);
  // "CLAIM_GIFT_" + the day as "dd_MM_yyyy".
  static std::string ClaimKey(CivilDate date);
  // The local date today.
  static CivilDate Today();
  static CivilDate DateOf(DateTime moment);
  // Today lies in a holiday period and no box was opened today.
  static bool IsClaimable();

  // "dd_MM_yyyy", "dd_MM" and "yyyy/MM/dd", whatever the device's culture.
  static std::string DayMonthYear(CivilDate date);
  static std::string DayMonth(CivilDate date);
  static std::string YearMonthDay(CivilDate date);
  // Whole days from a to b.
  static int DaysBetween(CivilDate a, CivilDate b);
  static CivilDate AddDays(CivilDate date, int days);
};
