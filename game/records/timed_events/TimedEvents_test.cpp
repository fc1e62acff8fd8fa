// The timed events on a hand-set device clock: the event-coin event's opening, end and weekend
// double period, the combo; the winner-benefits event's opening, its benefit clock with the
// offers' daily stocks, and what a won stage gets from the chosen benefit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/records/timed_events/EventClock.h"

namespace {

using E = Board_EventSeasonPass;
using W = Board_WinnerBenefits;

// Each test starts on a Tuesday at 15:00: a weekday, so no double period opens by chance, and an
// hour that sets now apart from the midnight that runs start from.
class TimedEventsTest : public ::testing::Test {
 protected:
  // 2026-03-10 is a Tuesday.
  void At(unsigned day, int hour, int minute = 0) { run.SetLocal(7, 2026, 3, day, hour, minute); }
  void SetUp() override { At(10, 15); }
  static std::optional<DateTime> Read(std::string_view key) {
    return ParseDateText(PlayerPreferences::GetString(key, ""));
  }
  static void StoreAt(std::string_view key, DateTime moment) { PlayerPreferences::SetString(key, ToDateText(moment)); }
  // Dereferences the read, so the key must hold a moment; a past one gives negative minutes.
  static double MinutesLeft(std::string_view key) { return TotalMinutes(*Read(key) - DateTime::Now()); }
  foundation::testing::ManualClockRun run;
};

// 1899 and 1900 sit on either side of the unlock. At 1900 an unset opening key lets the event
// start, while "OFF" or a time ahead keeps it closed.
TEST_F(TimedEventsTest, TheCoinEventOpensFromTheStageTargetUnlessAWaitHoldsItBack) {
  const struct {
    const char* name;
    int stageTarget;
    std::string_view toOpen;  // "": unset; "past" and "ahead": an hour from now
    bool open;
  } cases[] = {
      {"below the stage target", 1899, "", false},
      {"never started", 1900, "", true},
      {"ended", 1900, "OFF", false},
      {"scheduled ahead", 1900, "ahead", false},
      {"scheduled time come", 1900, "past", true},
  };
  for (const auto& c : cases) {
    // A run of its own per case: otherwise the event started by "never started" would still be
    // running in "ended".
    foundation::testing::ManualClockRun fresh;
    fresh.SetLocal(7, 2026, 3, 10, 15);
    PlayerPreferences::SetInt("StageTarget", c.stageTarget);
    if (c.toOpen == "OFF") PlayerPreferences::SetString(E::KeyToOpen, "OFF");
    else if (!c.toOpen.empty()) StoreAt(E::KeyToOpen, DateTime::Now().AddSeconds(c.toOpen == "past" ? -3600 : 3600));
    EXPECT_EQ(E::IsOpen(), c.open) << c.name;
    EXPECT_EQ(E::IsEventStarted(), c.open) << c.name;
    // A closed case is not expected to have a start or an end, and the reads below dereference
    // both.
    if (!c.open) continue;
    EXPECT_EQ(*Read(E::KeyStart), DateTime::Now().Date()) << "starts at today's midnight";
    EXPECT_EQ(TotalSeconds(*Read(E::KeyEnd) - *Read(E::KeyStart)), 14 * 86400.0) << c.name;
  }
}

// Only the started flag is set, so the first IsOpen has to store a run itself: 10 March plus 14
// days, then GrantCombo's 3, ends at 00:00 on 27 March.
TEST_F(TimedEventsTest, AnEndedCoinEventWipesItsCoinsAndStocksAndStartsTheWinnersWait) {
  PlayerPreferences::SetInt("IsEventStarted", 1);
  EXPECT_TRUE(E::IsOpen()) << "a running event without times gets a fresh run";
  E::GrantCombo();
  GameDatas::SetCoinEvent1(300);
  // Rows 0 and 19 are the two ends of the table; the remaining counts below imply stocks of 100
  // and 5.
  E::SetStock(0, 3);
  E::SetStock(19, 5);
  EXPECT_EQ(E::RemainingStock(0), 97);
  EXPECT_EQ(E::RemainingStock(19), 0);

  At(27, 0, 1);  // 14 + 3 days after the start, and a minute
  // This call does the ending, so the checks below depend on it coming first.
  EXPECT_FALSE(E::IsOpen());
  EXPECT_EQ(GameDatas::CoinEvent1(), 0);
  for (int row = 0; row < E::kRows; ++row) EXPECT_EQ(E::GetStock(row), 0) << row;
  EXPECT_EQ(PlayerPreferences::GetString(E::KeyToOpen, ""), "OFF");
  EXPECT_TRUE(E::IsBuyCombo()) << "the combo stays for later events";
  EXPECT_TRUE(W::IsWaitActiveEvent());
  EXPECT_NEAR(MinutesLeft(W::KeyCheckTimer), 7 * 24 * 60, 0.01);
}

// The period lasts 48 hours or the event's time left, whichever is shorter: on Saturday 240 hours
// leave the full 48, on Sunday 5 hours cut it to 5. A bought combo keeps a new period from
// opening.
TEST_F(TimedEventsTest, TheDoublePeriodOpensOnWeekendsForTwoDaysNeverPastTheEnd) {
  const struct {
    const char* name;
    unsigned day;
    int hour;
    double hoursLeft;  // of the event
    bool combo;
    bool open;
    double periodHours;  // from now, when open
  } cases[] = {
      {"a Wednesday", 11, 15, 240, false, false, 0},
      {"a Saturday with 10 days left", 14, 15, 240, false, true, 48},
      {"a Sunday with 5 hours left", 15, 15, 5, false, true, 5},
      {"a Saturday with the combo bought", 14, 15, 240, true, false, 0},
  };
  for (const auto& c : cases) {
    // The combo case expects an empty double end right after two cases that stored one, so it
    // needs a store of its own.
    foundation::testing::ManualClockRun fresh;
    fresh.SetLocal(7, 2026, 3, c.day, c.hour);
    StoreAt(E::KeyEnd, DateTime::Now().AddSeconds(c.hoursLeft * 3600));
    E::SetBuyCombo(c.combo);
    EXPECT_EQ(E::IsDoubleTime(), c.open) << c.name;
    EXPECT_EQ(E::IsDoubleCoinEvent(), c.open) << c.name;
    if (!c.open) {
      EXPECT_EQ(PlayerPreferences::GetString(E::KeyDoubleEnd, ""), "") << c.name << ": nothing stored";
      continue;
    }
    EXPECT_NEAR(MinutesLeft(E::KeyDoubleEnd), c.periodHours * 60, 0.01) << c.name;
    // For the shortened period the two stored texts must match, which is stricter than the
    // tolerance above.
    if (c.hoursLeft < 24) {
      EXPECT_EQ(PlayerPreferences::GetString(E::KeyDoubleEnd, ""), PlayerPreferences::GetString(E::KeyEnd, ""))
          << c.name;
    }
  }
}

// Saturday 15:00 plus 48 hours puts both the period's and the event's end at Monday 15:00; the
// combo then moves only the event's, to Thursday.
TEST_F(TimedEventsTest, APeriodEndsAtItsTimeAndTheComboLengthensTheEventByThreeDays) {
  At(14, 15);
  StoreAt(E::KeyStart, DateTime::Now().Date());
  StoreAt(E::KeyEnd, DateTime::Now().AddSeconds(2 * 86400));
  // Must come before GrantCombo, as no period opens once the combo is bought.
  ASSERT_TRUE(E::IsDoubleTime());
  E::GrantCombo();
  EXPECT_NEAR(TotalSeconds(E::GetTimeRemain()), 5 * 86400, 1) << "2 days left become 5";
  EXPECT_EQ(E::StageCoinsMultiple(), 6) << "a period opened before the combo counts with it";
  // One minute past the period's end, on a Monday, when no new one is expected to open either.
  At(16, 15, 1);
  EXPECT_FALSE(E::IsDoubleTime());
  // The default "x" tells a stored empty text from a key that was never written.
  EXPECT_EQ(PlayerPreferences::GetString(E::KeyDoubleEnd, "x"), "");
  EXPECT_EQ(E::StageCoinsMultiple(), 3);
}

// The limit is inclusive: 604799 seconds are too few, 604800 are enough.
TEST_F(TimedEventsTest, TheBoardOffersMoreCoinsByItselfFromTheEventsSeventhDay) {
  // Has to run before the loop stores a start.
  EXPECT_FALSE(E::IsBuyMoreDue()) << "no event start stored";
  const struct {
    const char* name;
    double secondsSinceStart;
    bool due;
  } cases[] = {{"a second short of a week", 7 * 86400 - 1, false},
               {"a week to the second", 7 * 86400, true},
               {"ten days", 10 * 86400, true}};
  for (const auto& c : cases) {
    StoreAt(E::KeyStart, DateTime::Now().AddSeconds(-c.secondsSinceStart));
    EXPECT_EQ(E::IsBuyMoreDue(), c.due) << c.name;
  }
}

// The opening time is already a minute old and the target exactly at the unlock, so the gate alone
// decides the first two checks. The run from 10 March ends as 17 March begins, a minute before the
// clock's next setting.
TEST_F(TimedEventsTest, TheWinnersEventOpensOnlyBehindTheGateAtItsTime) {
  PlayerPreferences::SetInt("StageTarget", 19);
  StoreAt(W::KeyOpen, DateTime::Now().AddSeconds(-60));
  EXPECT_FALSE(W::IsOpen()) << "the timed events' gate is shut";
  E::SetFirstTimeEvent(false);
  EXPECT_TRUE(W::IsOpen());
  EXPECT_EQ(TotalSeconds(*Read("TIME_EVENT_WINNER_BENEFITS_ENDED") - DateTime::Now().Date()), 7 * 86400.0);

  At(17, 0, 1);
  EXPECT_FALSE(W::IsOpen());
  EXPECT_EQ(PlayerPreferences::GetString(W::KeyOpen, ""), "OFF");
  EXPECT_NEAR(MinutesLeft(E::KeyToOpen), 20, 0.01) << "the coin event follows 20 minutes later";

  // Ending cleared the flag, so it is set again by hand. The start key still holds 10 March: one
  // lost time is enough for a repair, and 14 days instead of 7 show that the repair path ran.
  PlayerPreferences::SetInt("EVENT_WINNER_BENEFITS_STARTED", 1);
  PlayerPreferences::SetString("TIME_EVENT_WINNER_BENEFITS_ENDED", "");
  EXPECT_TRUE(W::IsOpen());
  EXPECT_EQ(TotalSeconds(*Read("TIME_EVENT_WINNER_BENEFITS_ENDED") - DateTime::Now().Date()), 14 * 86400.0)
      << "a running event that lost its times runs 14 days";
}

// A checkIn of 0 leaves the key unwritten, which CheckWait treats differently from a time that has
// passed: the first schedules the winners' event, the second the coin event.
TEST_F(TimedEventsTest, TheWaitEndsByOpeningAnEventOnceItsCheckTimeAllows) {
  const struct {
    const char* name;
    double checkIn;  // seconds from now; 0: no check time
    bool waiting;
    std::string_view scheduled;  // the key that holds an opening 20 minutes ahead, "" none
  } cases[] = {
      {"no check time", 0, false, W::KeyOpen},
      {"check time ahead", 3600, true, ""},
      {"check time passed", -60, false, E::KeyToOpen},
  };
  for (const auto& c : cases) {
    foundation::testing::ManualClockRun fresh;
    fresh.SetLocal(7, 2026, 3, 10, 15);
    W::SetWaitActiveEvent(true);
    if (c.checkIn != 0) StoreAt(W::KeyCheckTimer, DateTime::Now().AddSeconds(c.checkIn));
    W::CheckWait();
    EXPECT_EQ(W::IsWaitActiveEvent(), c.waiting) << c.name;
    // Looks at both keys in every case, so scheduling the wrong event, or both, fails too.
    for (std::string_view key : {W::KeyOpen, E::KeyToOpen}) {
      if (key == c.scheduled) EXPECT_NEAR(MinutesLeft(key), 20, 0.01) << c.name;
      else EXPECT_FALSE(Read(key)) << c.name << ": " << key;
    }
  }
}

// The clock's end moves from 15:15 to 16:00 with three videos and to 16:30 with the gem offer;
// refused offers leave it where it is.
TEST_F(TimedEventsTest, TheBenefitClockFillsByItsOffersWithinTheirDailyStocks) {
  EXPECT_FALSE(W::IsAvailableWinCoinBonus()) << "\"NONE\" holds no clock";
  W::SelectBenefit(0);
  EXPECT_NEAR(MinutesLeft(W::KeyWinCoins), 15, 0.01) << "the first choice ever adds 15 minutes";
  W::SelectBenefit(4);
  EXPECT_NEAR(MinutesLeft(W::KeyWinCoins), 15, 0.01) << "a later change adds nothing";
  EXPECT_EQ(W::IndexBenefit(), 4);

  // Moving the clock while time is left shows that offers add to the stored end: 10 + 3 * 15 = 55.
  At(10, 15, 5);  // 10 minutes left
  for (int video = 0; video < 3; ++video) EXPECT_TRUE(W::TakeOffer(W::Video)) << video;
  EXPECT_NEAR(MinutesLeft(W::KeyWinCoins), 55, 0.01);
  EXPECT_FALSE(W::TakeOffer(W::Video)) << "the day's stock is used up";
  EXPECT_NEAR(MinutesLeft(W::KeyWinCoins), 55, 0.01);
  W::DailyReset();
  EXPECT_EQ(W::RemainingStock(W::Video), 3);

  // One gem short of the price: neither the gems nor the stock may change.
  GameDatas::SetGems(99);
  EXPECT_EQ(W::BuyTimeWithGems(), W::GemOffer::NotEnoughGems);
  EXPECT_EQ(GameDatas::Gems(), 99);
  EXPECT_EQ(W::RemainingStock(W::Gems), 3);
  GameDatas::SetGems(250);
  EXPECT_EQ(W::BuyTimeWithGems(), W::GemOffer::Added);
  EXPECT_EQ(GameDatas::Gems(), 150) << "the gem offer charges its price";
  EXPECT_NEAR(MinutesLeft(W::KeyWinCoins), 85, 0.01);
}

// Coins and drone experience pay double the stage's own amount (300 gives 600) when there is one,
// else the bundle's, as in 1000 * 2 = 2000 coins. Gems and cards ignore the stage: 15 * 2 = 30. No
// benefit clock is filled, since StageBenefit does not look at it.
TEST_F(TimedEventsTest, AWonStageGetsTheChosenBenefitTimesTheMultiplier) {
  const struct {
    int benefit, multiple, coins, droneExp;
    int index, amount;  // -1: nothing
  } cases[] = {
      {0, 1, 500, 0, Shop_Pack::Gcoins, 1000},
      {0, 3, 500, 0, Shop_Pack::Gcoins, 3000},
      {0, 2, 0, 0, Shop_Pack::Gcoins, 2000},
      {1, 2, 500, 0, Shop_Pack::Gems, 30},
      {2, 1, 0, 300, Shop_Pack::DroneExp, 600},
      {2, 1, 0, 0, Shop_Pack::DroneExp, 1000},
      {3, 3, 0, 0, Shop_Pack::DroneCards, 3},
      {4, 1, 0, 0, Shop_Pack::PlayerCards, 1},
      {-1, 1, 500, 0, -1, 0},
  };
  for (const auto& c : cases) {
    // Both keys are overwritten in each case, so one run serves them all.
    W::SetIndexBenefit(c.benefit);
    W::SetMultipleBenefit(c.multiple);
    const Shop_Pack got = W::StageBenefit(c.coins, c.droneExp);
    const std::string name = "benefit " + std::to_string(c.benefit) + " x" + std::to_string(c.multiple);
    if (c.index < 0) {
      EXPECT_TRUE(Shop_Pack::GetListIndexRewards(got).empty()) << name << ": no benefit chosen, none added";
      continue;
    }
    // Comparing the whole list also rules out a second reward kind.
    EXPECT_EQ(Shop_Pack::GetListIndexRewards(got), std::vector<int>{c.index}) << name;
    EXPECT_EQ(Shop_Pack::GetValueByIndex(got, c.index), c.amount) << name;
  }
}

}  // namespace

// Covers the two hours shown as 12, midnight as AM and noon as PM, the zero-padding in 3:05:09,
// and the last second before noon.
TEST(EventClockText, AMomentReadsAsTheDeviceShowsADateAndTime) {
  foundation::testing::ManualClockRun run;
  const struct {
    unsigned month, day;
    int hour, minute, second;
    const char* shown;
  } cases[] = {{3, 10, 0, 0, 0, "3/10/2026 12:00:00 AM"},
               {3, 10, 15, 5, 9, "3/10/2026 3:05:09 PM"},
               {12, 31, 12, 30, 0, "12/31/2026 12:30:00 PM"},
               {1, 1, 11, 59, 59, "1/1/2026 11:59:59 AM"}};
  for (const auto& c : cases) {
    run.SetLocal(7, 2026, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(EventClock::ShownText(DateTime::Now()), c.shown);
  }
}
