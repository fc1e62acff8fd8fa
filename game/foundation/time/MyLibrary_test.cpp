/*
 * Checks the stamps, the day change, the clock set back, the reset countdown, the timer texts,
 * Roman numerals and the sort. Tests that depend on time run in a fixture whose clock moves only
 * by hand: they set it, stamp a key, move it and read again, so the order of the steps is part of
 * each case. They look into the device store directly where the stored text itself matters. The
 * text and sort tests need no world and walk through tables.
 */
#include "game/foundation/time/MyLibrary.h"

#include <gtest/gtest.h>

#include "engine/services/store/DeviceStore.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using foundation::testing::ManualClockRun;
using foundation::testing::Utc;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class MyLibraryTest : public ::testing::Test, protected ManualClockRun {
 protected:
  // The lookup is dereferenced directly, so the run's world must already hold a device store.
  engine::DeviceStore& store() { return *run.world.services().Find<engine::DeviceStore>(); }
};

TEST_F(MyLibraryTest, StampIsThePackedLocalMomentAsDecimalText) {
  // The first argument is the zone's offset in hours, and the time of day left out means midnight.
  SetLocal(7, 2026, 3, 1);
  MyLibrary::UpdateSystemTimeSaved("TimeFreeGems");
  EXPECT_EQ(store().GetString("TimeFreeGems", ""), "-8584293088854775808");
  // Exact equality holds because the clock stands still between the stamp and this read.
  EXPECT_EQ(MyLibrary::crtDate, DateTime::Now());

  SetLocal(7, 2026, 3, 1, 18, 45);
  MyLibrary::SetTimeToDay("TimeDailyQuest");
  EXPECT_EQ(store().GetString("TimeDailyQuest", ""), "-8584293088854775808");
  // The clock still stands at 18:45, yet the text expected is that of midnight: this call drops
  // the time of day just as SetTimeToDay does.
  MyLibrary::SetTimeNowLocalTime("LogInDays");
  EXPECT_EQ(store().GetString("LogInDays", ""), "-8584293088854775808");
}

TEST_F(MyLibraryTest, UnsetKeysFallBackAsEachReaderSays) {
  SetLocal(2, 2026, 5, 4, 9);
  EXPECT_EQ(MyLibrary::GetTotalSecondsTravelTime("Never"), -1);
  // The mark for an unset key is not scaled with the unit: minutes give -1 too, not -1/60.
  EXPECT_EQ(MyLibrary::GetTotalMinutesTravelTime("Never"), -1);
  EXPECT_EQ(MyLibrary::GetDateTimeSaved("Never"), DateTime::Now());
  EXPECT_EQ(MyLibrary::CheatTimeLogIn("Never"), TimeSpan(0));
  // Moving a stamp that does not exist must not create one, or the key would stop reading as
  // unset.
  MyLibrary::UpdateSystemTimeAddSaved("Never", 60);
  EXPECT_FALSE(store().HasKey("Never"));
}

TEST_F(MyLibraryTest, TextThatIsNotAStampReadsAsUnset) {
  SetLocal(0, 2026, 5, 4);
  // The last text is all digits but too large for 64 bits, so a reader has to check the range as
  // well as the characters.
  for (const char* bad : {"", "tomorrow", "99999999999999999999"}) {
    // The bad text is written anew on each pass, because IsNewDayLocalTime below replaces it with
    // a midnight stamp. For the same reason the travel time is read first.
    store().SetString("TIME_OPEN_BOX0", bad);
    EXPECT_EQ(MyLibrary::GetTotalSecondsTravelTime("TIME_OPEN_BOX0"), -1) << bad;
    EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("TIME_OPEN_BOX0")) << bad;
  }
}

TEST_F(MyLibraryTest, TravelTimeIsRealTimeAndKeepsItsInstantAcrossTimeZones) {
  SetLocal(7, 2026, 3, 1, 12);
  MyLibrary::UpdateSystemTimeSaved("TIME_PURCHASE_LIMIT");
  clock->Advance(minutes(90));
  // The stamp was taken at 05:00 UTC and now is 06:30 UTC, or 02:30 local. Subtracting wall times
  // would give minus nine and a half hours; comparing instants gives the 5400 seconds expected.
  clock->SetOffset(hours(-4));
  EXPECT_DOUBLE_EQ(MyLibrary::GetTotalSecondsTravelTime("TIME_PURCHASE_LIMIT"), 5400);
  EXPECT_DOUBLE_EQ(MyLibrary::GetTotalMinutesTravelTime("TIME_PURCHASE_LIMIT"), 90);
  EXPECT_EQ(MyLibrary::GetDateTimeSaved("TIME_PURCHASE_LIMIT").Hour(), 1);  // 12:00 at +7 is 01:00 at -4

  // A stamp moved back is an older one, so the travel time grows: 5400 + 600.5 = 6000.5. The half
  // second shows that fractions survive storage.
  MyLibrary::UpdateSystemTimeAddSaved("TIME_PURCHASE_LIMIT", -600.5);
  EXPECT_DOUBLE_EQ(MyLibrary::GetTotalSecondsTravelTime("TIME_PURCHASE_LIMIT"), 6000.5);
  // This pushes the stamp past the present: 6000.5 - 9000 = -2999.5, reported as it is and not cut
  // off at zero.
  MyLibrary::UpdateSystemTimeAddSaved("TIME_PURCHASE_LIMIT", 9000);
  EXPECT_DOUBLE_EQ(MyLibrary::GetTotalSecondsTravelTime("TIME_PURCHASE_LIMIT"), -2999.5);
}

TEST_F(MyLibraryTest, NewDayOnceAtEachLocalMidnight) {
  SetLocal(1, 2026, 6, 10, 8);
  EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  // The call at 08:00 has stored the day's midnight, not the moment of the call.
  EXPECT_EQ(store().GetString("LogInDays", ""), ToDateText(DateTime::Now().Date()));
  SetLocal(1, 2026, 6, 10, 23, 59, 59);
  EXPECT_FALSE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  SetLocal(1, 2026, 6, 11, 0, 0, 1);
  EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  // The call just before has stamped the new day, so asking changes the answer: a second caller on
  // the same key in one day gets false.
  EXPECT_FALSE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  SetLocal(1, 2026, 6, 14, 15);  // several days later: one new day
  EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  EXPECT_FALSE(MyLibrary::IsNewDayLocalTime("LogInDays"));
}

// Days of 23 and 25 hours: the new day comes at local midnight, once.
TEST_F(MyLibraryTest, NewDayOnDaylightSavingDays) {
  struct Case {
    const char* name;
    engine::WallTime change;
    int before, after;    // offsets in hours
    unsigned month, day;  // the day whose length changes
  };
  // The changes are given in UTC, the offsets in hours: in the first case 01:00 UTC takes the zone
  // from +1 to +2.
  const Case cases[] = {
      {"23-hour day", Utc(2026, 3, 29, 1), 1, 2, 3, 29},
      {"25-hour day", Utc(2026, 10, 25, 1), 2, 1, 10, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A key for each case keeps the first case's stamp from deciding the second.
    const std::string key = std::string("DST ") + c.name;
    // The case is captured by value, since the clock goes on calling this function after it is
    // set.
    clock->SetZone([c](engine::WallTime at) { return hours(at < c.change ? c.before : c.after); });
    auto setLocal = [&](unsigned day, int h, int m) {
      // Local wall time to UTC by the offset in force then (no case here sits in the hour of a change).
      const engine::WallTime wall = Utc(2026, c.month, day, h, m);
      // The old offset gives a first guess at the instant, which then picks the offset to use. For
      // 23:30 on the 23-hour day the guess is 22:30 UTC, past the change, so +2 applies and the
      // clock is set to 21:30 UTC.
      const engine::WallTime guess = wall - hours(c.before);
      clock->Set(wall - hours(guess < c.change ? c.before : c.after));
    };
    setLocal(c.day, 0, 30);
    EXPECT_TRUE(MyLibrary::IsNewDayLocalTime(key));
    // On the 25-hour day this is a full 24 hours after 00:30, yet still the same date; a rule that
    // counted 24 hours would report a new day here.
    setLocal(c.day, 23, 30);
    EXPECT_FALSE(MyLibrary::IsNewDayLocalTime(key));
    // On the 23-hour day only 22 hours and 31 minutes have passed since 00:30, and the new day
    // must come all the same.
    setLocal(c.day + 1, 0, 1);
    EXPECT_TRUE(MyLibrary::IsNewDayLocalTime(key));
    EXPECT_FALSE(MyLibrary::IsNewDayLocalTime(key));
  }
}

TEST_F(MyLibraryTest, NewDayAfterMovingEastComesAtTheNewZonesMidnight) {
  SetLocal(0, 2026, 6, 10, 9);
  EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  SetLocal(9, 2026, 6, 10, 23);  // same local date in the new zone: no new day
  EXPECT_FALSE(MyLibrary::IsNewDayLocalTime("LogInDays"));
  // This is 15:05 UTC on 10 June, still the stamp's date in the old zone; the date in the device's
  // present zone decides.
  SetLocal(9, 2026, 6, 11, 0, 5);
  EXPECT_TRUE(MyLibrary::IsNewDayLocalTime("LogInDays"));
}

TEST_F(MyLibraryTest, ClockSetBackGivesANegativeSpan) {
  SetLocal(3, 2026, 6, 10, 9);
  // Called for its stamp, the midnight that begins 10 June; the result does not matter here.
  MyLibrary::IsNewDayLocalTime("LogInDays");
  SetLocal(3, 2026, 6, 10, 12);
  EXPECT_EQ(MyLibrary::CheatTimeLogIn("LogInDays"), TimeSpan(0));
  SetLocal(3, 2026, 6, 9, 22);
  // 22:00 on the 9th lies two hours before the stamped midnight.
  EXPECT_EQ(MyLibrary::CheatTimeLogIn("LogInDays"), -hours(2));
  // A date that went backwards is different but not a new day, so setting the clock back earns
  // nothing.
  EXPECT_FALSE(MyLibrary::IsNewDayLocalTime("LogInDays"));
}

TEST_F(MyLibraryTest, DailyResetIsTheRealTimeToTheNextLocalMidnight) {
  SetLocal(-5, 2026, 6, 10, 22, 30);
  EXPECT_EQ(MyLibrary::GetDailyTimeSpanToReset(), minutes(90));
  // The evening before a 23-hour day: midnight comes before the change.
  clock->SetZone([](engine::WallTime at) { return hours(at < Utc(2026, 3, 29, 1) ? 1 : 2); });
  // The offset changes at 02:00 local on the 29th, after the midnight waited for, so 11:00 to
  // midnight is a plain 13 hours.
  clock->Set(Utc(2026, 3, 28, 10));  // 11:00 local
  EXPECT_EQ(MyLibrary::GetDailyTimeSpanToReset(), hours(13));
  // With +2 in force the next midnight is 22:00 UTC, 19 hours from 03:00 UTC.
  clock->Set(Utc(2026, 3, 29, 3));  // 05:00 local, after the change
  EXPECT_EQ(MyLibrary::GetDailyTimeSpanToReset(), hours(19));
}

TEST_F(MyLibraryTest, TimeRangeByLocalHour) {
  struct Case {
    int h0, h1, hour;
    bool in;
  };
  // A range does not wrap past midnight: with 22 and 6, only the hour 22 itself passes, and 23 and
  // 3 do not. In the plain range 8 to 20 the end hour is excluded.
  const Case cases[] = {{22, 6, 21, false}, {22, 6, 22, true}, {22, 6, 23, false}, {22, 6, 3, false},
                        {8, 20, 7, false},  {8, 20, 8, true},  {8, 20, 19, true},  {8, 20, 20, false}};
  for (const Case& c : cases) {
    SetLocal(4, 2026, 6, 10, c.hour, 30);
    EXPECT_EQ(MyLibrary::IsInTimeRange(c.h0, c.h1), c.in) << c.h0 << "-" << c.h1 << " at " << c.hour;
  }
}

TEST(MyLibraryText, TimerTextsFromSeconds) {
  struct Case {
    double seconds;
    const char* toString;
    const char* hhmmss;
    const char* full;
    const char* fullWithSeconds;
    const char* min;
    const char* noChar;
  };
  // The row 59.9 pins truncation over rounding, and 86400 and 172805 pin which zero units each
  // text keeps or drops.
  const Case cases[] = {
      {0, "00:00", "00:00:00", "0s ", "0s ", "", "0"},
      {5, "00:05", "00:00:05", "5s ", "5s ", "", "5"},
      {59.9, "00:59", "00:00:59", "59s ", "59s ", "", "59"},
      {61, "01:01", "00:01:01", "1m 1s ", "1m 1s ", "1m ", "1:01"},
      {65, "01:05", "00:01:05", "1m 5s ", "1m 5s ", "1m ", "1:05"},
      {425, "07:05", "00:07:05", "7m 5s ", "7m 5s ", "7m ", "7:05"},
      {3600, "60:00", "01:00:00", "1h 0s ", "1h 0s ", "1h ", "1:00:00"},
      {3725, "62:05", "01:02:05", "1h 2m 5s ", "1h 2m 5s ", "1h 2m ", "1:02:05"},
      {86400, "1440:00", "24:00:00", "1d ", "1d 0s ", "1d ", "1:00:00:00"},
      {90061, "1501:01", "25:01:01", "1d 1h 1m ", "1d 1h 1m 1s ", "1d 1h 1m ", "1:01:01:01"},
      {183845, "3064:05", "51:04:05", "2d 3h 4m ", "2d 3h 4m 5s ", "2d 3h 4m ", "2:03:04:05"},
      {172805, "2880:05", "48:00:05", "2d 0h 0m ", "2d 0h 0m 5s ", "2d ", "2:00:00:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(MyLibrary::SecondsToString(c.seconds), c.toString);
    EXPECT_EQ(MyLibrary::SecondsToStringHHMMSS(c.seconds), c.hhmmss);
    EXPECT_EQ(MyLibrary::SecondsToFullString(c.seconds, false), c.full);
    EXPECT_EQ(MyLibrary::SecondsToFullString(c.seconds, true), c.fullWithSeconds);
    EXPECT_EQ(MyLibrary::SecondsToStringMin(c.seconds), c.min);
    EXPECT_EQ(MyLibrary::GetFullTimeStringNoChar(c.seconds), c.noChar);
  }
  EXPECT_EQ(MyLibrary::MinutesToString(3725), "01:02:05");
  EXPECT_EQ(MyLibrary::MinutesToString(90061), "25:01:01");
  EXPECT_EQ(MyLibrary::MinutesToString(0), "00:00:00");
}

TEST(MyLibraryText, TimerTextsFromDurations) {
  const TimeSpan fiveHoursThree = hours(5) + minutes(3) + seconds(9);
  // 53 hours make 2 days and 5 hours, so these rows show the carry into days.
  const TimeSpan twoDays = hours(53) + minutes(3) + seconds(9);
  struct Case {
    TimeSpan span;
    int format;
    const char* text;
  };
  const Case cases[] = {
      {hours(5) + minutes(3), -1, " 5h 3m"},
      {fiveHoursThree, -1, " 5h 3m 9s"},
      {twoDays, -1, "2d 5h 3m 9s"},
      {TimeSpan(0), -1, ""},
      {hours(5) + minutes(3), 0, "05h 03m"},
      {fiveHoursThree, 3, "05h 03m 09s"},
      {twoDays, 2, "2d 05h"},
      {twoDays, 3, "2d 05h 03m"},
      {hours(24), 2, "1d 00h"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MyLibrary::GetStringTimeSpan(c.span, c.format), c.text) << c.format << " " << c.text;
  EXPECT_EQ(MyLibrary::GetStringTimeSpanNoChar(fiveHoursThree), "5:03:09");
  EXPECT_EQ(MyLibrary::GetStringTimeSpanNoChar(twoDays), "2:5:03:09");
  // Hours stay even when zero, unlike GetFullTimeStringNoChar, which gives "0" for nothing left.
  EXPECT_EQ(MyLibrary::GetStringTimeSpanNoChar(TimeSpan(0)), "0:00:00");
}

TEST(MyLibraryText, RomanNumerals) {
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, ""},           {1, "I"},   {4, "IV"},   {9, "IX"},         {10, "X"},           {14, "XIV"},
      {40, "XL"},        {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, std::nullopt},
      {-1, std::nullopt}};
  // Comparing optionals keeps 0, which has an empty text, apart from -1 and 4000, which have none.
  for (const auto& [n, roman] : cases) EXPECT_EQ(MyLibrary::ToRoman(n), roman) << n;
}

TEST(MyLibrarySort, SortsTheGivenRangeOnly) {
  struct Case {
    std::vector<int> in;
    int l, r;
    std::vector<int> out;
  };
  // The third row sorts only places 1 to 4, so the 9 and the 4 at the ends must stay put; the rows
  // with repeated values check that none is lost.
  const Case cases[] = {
      {{5, 3, 9, 1, 7}, 0, 4, {1, 3, 5, 7, 9}},
      {{4, 4, 2, 2, 4, 1}, 0, 5, {1, 2, 2, 4, 4, 4}},
      {{9, 8, 7, 6, 5, 4}, 1, 4, {9, 5, 6, 7, 8, 4}},
      {{3}, 0, 0, {3}},
      {{2, 1}, 0, 1, {1, 2}},
      {{-5, 10, 0, -5, 3}, 0, 4, {-5, -5, 0, 3, 10}},
  };
  // Each case is copied, since the sort works in place and the table is const.
  for (Case c : cases) {
    MyLibrary::QuickSort(c.in, c.l, c.r);
    EXPECT_EQ(c.in, c.out);
  }
}

}  // namespace
