// The holiday periods, their texts and the day's claim key.
#include "game/daily/holiday/Popup_HolidayGift.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using H = Popup_HolidayGift;

// The dates probe period edges, such as 16 and 17 February, the last day in and the first day out.
// 27 and 28 December check that Christmas (5) hands over to New Year (0) without a gap.
TEST(HolidayGift, Periods) {
  const struct {
    CivilDate date;
    int holiday;
  } cases[] = {
      {{2024, 2, 16}, 1},  {{2024, 2, 17}, -1}, {{2024, 2, 7}, 1},   {{2024, 2, 6}, -1}, {{2024, 12, 28}, 0},
      {{2024, 12, 27}, 5}, {{2024, 12, 18}, 5}, {{2025, 1, 6}, 0},   {{2025, 1, 7}, -1}, {{2024, 10, 24}, 4},
      {{2024, 11, 3}, -1}, {{2024, 4, 24}, 2},  {{2024, 5, 3}, 2},   {{2024, 5, 4}, -1}, {{2024, 5, 25}, 3},
      {{2024, 6, 3}, 3},   {{2024, 6, 4}, -1},  {{2024, 12, 31}, 0}, {{2024, 7, 1}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(H::CheckHoliday(c.date), c.holiday) << H::YearMonthDay(c.date);
}

TEST(HolidayGift, DateTexts) {
  EXPECT_EQ(H::ClaimKey({2024, 2, 8}), "CLAIM_GIFT_08_02_2024");
  const CivilDate start = H::PeriodStart(1, {2024, 2, 10});
  // Nine days after the first is the last of the 10 days, since both ends count.
  EXPECT_EQ(H::YearMonthDay(start) + "-" + H::YearMonthDay(H::AddDays(start, 9)), "2024/02/07-2024/02/16");
  EXPECT_EQ(H::YearMonthDay(H::PeriodStart(0, {2025, 1, 3})), "2024/12/28");
  EXPECT_EQ(H::DayMonth(H::listStartDateHoliday[4]), "31_10");
}

TEST(HolidayGift, ATodaysClaimClosesTheDayOnly) {
  foundation::testing::ManualClockRun run;
  run.SetLocal(7, 2024, 2, 8, 23, 59, 59);
  EXPECT_TRUE(H::IsClaimable());
  PlayerPreferences::SetInt(H::ClaimKey(H::Today()), 1);
  EXPECT_FALSE(H::IsClaimable());
  // Two seconds later the date, and with it the claim key, is another one.
  run.SetLocal(7, 2024, 2, 9, 0, 0, 1);
  EXPECT_EQ(H::Today(), (CivilDate{2024, 2, 9}));
  EXPECT_TRUE(H::IsClaimable()) << "a new day in the period";
  // 20 February lies past the period's end on the 16th, so it is refused although no claim was
  // written for it.
  run.SetLocal(7, 2024, 2, 20, 12);
  EXPECT_FALSE(H::IsClaimable());
}

}  // namespace
