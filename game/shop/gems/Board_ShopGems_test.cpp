// The first-purchase bonus over a manual clock (on-periods by weekday, off-periods, the
// multiplier by activation count, visibility, the settlement), the special offers' starts and
// ends, and their countdown texts.
#include "game/shop/gems/Board_ShopGems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

constexpr double kHour = 3600;

class GemOffersTest : public ::testing::Test {
 protected:
  // A fixed seed gives the same random off-period lengths in every run, so a failing run can be
  // repeated.
  void SetUp() override { engine::Random::Global().Seed(7); }
  void At(int day, int hour, int minute = 0) { run.SetLocal(0, 2026, 3, static_cast<unsigned>(day), hour, minute); }
  // Converts to whole microseconds before advancing, so half a second moves the clock by 500000
  // instead of being cut to zero.
  void Pass(double seconds) { run.clock->Advance(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6))); }
  // Reads the raw stored flag, where 0 or a missing key means on. Unlike IsFirstPurchase it does
  // not settle the timers, so a test can tell a stale stored state from the live one.
  static bool On() { return PlayerPreferences::GetInt("IsFirstPurchase", 0) == 0; }
  // Launches and the stage target are cached once read: set before the first read.
  static void Launched(int times) {
    PlayerPreferences::SetInt("OPEN_GAME", times);
    PlayerPreferences::SetInt("StageTarget", 15);
  }

  foundation::testing::ManualClockRun run;
};

// March 2026: the 4th is a Wednesday, the 6th a Friday, the 8th a Sunday.
TEST_F(GemOffersTest, OnPeriodRunsToMondayFromThursdayToSaturdayElse36Hours) {
  // Thursday 00:00 to Monday 00:00 is 96 hours, and Friday 20:00 leaves 4 + 48 = 52. Saturday noon
  // counts to Monday too, which comes to 36 by itself. Sunday 09:00 would leave only 15 hours, so
  // it gets the fixed 36 instead.
  const struct {
    int day, hour;
    double hours;
  } cases[] = {{4, 10, 36}, {5, 0, 96}, {6, 20, 52}, {7, 12, 36}, {8, 9, 36}, {9, 23, 36}};
  for (const auto& c : cases) {
    At(c.day, c.hour);
    EXPECT_NEAR(Board_ShopGems::GetRandomLifeTimeSaleGemPacks(), c.hours * kHour, 1)
        << "March " << c.day << " " << c.hour << ":00";
  }
}

TEST_F(GemOffersTest, ANewPlayersBonusIsOnButHiddenBelowFiveLaunches) {
  // Four launches are one short of the limit. The bonus is reported as off to the shop, yet its
  // flag is on and its start time is stored, so the period is already running while hidden.
  Launched(4);
  At(4, 10);
  EXPECT_FALSE(Board_ShopGems::IsFirstPurchase());
  EXPECT_TRUE(On());
  EXPECT_TRUE(PlayerPreferences::HasKey("TIME_FIRST_PURCHASE_ACTIVE"));
}

TEST_F(GemOffersTest, BonusAlternatesOnItsStoredTimers) {
  Launched(5);
  At(4, 10);
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase()) << "a new player's bonus starts on, visible";
  // Wednesday 10:00 gives a 36-hour period. The checks one second before the end and at the end
  // itself pin the boundary: the last moment no longer belongs to the on-period.
  Pass(36 * kHour - 1);
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase());
  Pass(1);
  EXPECT_FALSE(Board_ShopGems::IsFirstPurchase()) << "the on-period is over";
  EXPECT_FALSE(On());
  // The off-period is drawn at random, so only its range and its whole-hour step can be checked.
  // The drawn length is kept to move the clock exactly to its end.
  const double off = Board_ShopGems::timeToStart();
  EXPECT_GE(off, 30 * kHour);
  EXPECT_LE(off, 67 * kHour);
  EXPECT_EQ(std::fmod(off, kHour), 0);
  Pass(off - 1);
  EXPECT_FALSE(Board_ShopGems::IsFirstPurchase());
  Pass(1);
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase()) << "the off-period is over";
  // The first on-period counts as activation 1, so the return after the pause makes 2. The length
  // stored for it equals a fresh calculation because the clock has not moved since the switch.
  EXPECT_EQ(Board_ShopGems::countActiveFirstPurchase(), 2);
  EXPECT_EQ(PlayerPreferences::GetFloat("TIME_RANDOME_RESET_SALE_GEMPACK", 0),
            Board_ShopGems::GetRandomLifeTimeSaleGemPacks());
}

// The cloud save reads the keys' live values: a stored "on" whose on-period ran out goes as
// off (1, the stored form is inverted), and the never-stored periods and flags as their owners'.
TEST_F(GemOffersTest, TheCloudSaveReadsTheOffersLiveValues) {
  Launched(5);
  At(4, 10);
  ASSERT_TRUE(Board_ShopGems::IsFirstPurchase());
  // The switch happens when the bonus is read, not when time passes, so the stored flag is still
  // on here although the period is over.
  Pass(36 * kHour);
  ASSERT_TRUE(On()) << "nothing read the bonus since its on-period ended";
  const ProgressHooks& hooks = ProgressHooks::Current();
  // This read through the hook has to settle the bonus itself. The next line then finds the stored
  // flag switched off as well.
  EXPECT_EQ(hooks.IntDefault("IsFirstPurchase", 0), 1);
  EXPECT_FALSE(On());
  EXPECT_EQ(hooks.FloatDefault("TIME_RANDOM_START_FIRST_PURCHASE", 108000),
            static_cast<float>(Board_ShopGems::timeToStart()));
  EXPECT_EQ(hooks.FloatDefault("TIME_RANDOME_RESET_SALE_GEMPACK", 0), static_cast<float>(36 * kHour));
  Board_ShopGems::SetIsPaid(true);
  Board_ShopGems::SetFreeGemStocks(4);
  const struct {
    const char* key;
    int value;
  } cases[] = {{"IS_PAID_GEMPACK", 1}, {"FreeGemStocks", 4}, {"COUNT_ACTIVE_FIRST_PURCHASE", 1}};
  // The fallback -5 equals none of the expected values, so a key answered with its fallback would
  // fail here.
  for (const auto& c : cases) EXPECT_EQ(hooks.IntDefault(c.key, -5), c.value) << c.key;
}

TEST_F(GemOffersTest, AClockSetBackEndsTheOnPeriodAndRestartsTheOffPeriod) {
  Launched(5);
  At(4, 10);
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase());
  // One hour back puts the clock before the stored start of the on-period, which ends it at once.
  At(4, 9);
  EXPECT_FALSE(Board_ShopGems::IsFirstPurchase());
  // A further hour back lies before the start of the off-period too, so that pause has to be
  // counted again from 08:00.
  At(4, 8);
  EXPECT_FALSE(Board_ShopGems::IsFirstPurchase());
  Pass(Board_ShopGems::timeToStart());
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase()) << "the off-period counted from the set-back clock";
}

TEST_F(GemOffersTest, SettlementMultipliesWhileOnAndSwitchesOffIntoThePaidRange) {
  Launched(5);
  At(4, 10);
  // The third activation carries the multiplier 2, which turns 500 gems into 1000 below.
  Board_ShopGems::SetCountActiveFirstPurchase(3);
  EXPECT_TRUE(Board_ShopGems::IsFirstPurchase());
  EXPECT_EQ(Board_ShopGems::FirstPurchaseAmount(), 2.f);
  EXPECT_EQ(Board_ShopGems::SettleFirstPurchase(500), 1000);
  EXPECT_TRUE(Board_ShopGems::IsPaid());
  EXPECT_FALSE(On());
  // After a purchase the pause is longer: 68 to 85 hours, against 30 to 67 when an unpaid bonus
  // merely ran out.
  EXPECT_GE(Board_ShopGems::timeToStart(), 68 * kHour);
  EXPECT_LE(Board_ShopGems::timeToStart(), 85 * kHour);
  EXPECT_EQ(Board_ShopGems::SettleFirstPurchase(500), 500) << "the bonus is off";
  Board_ShopGems::SetCountActiveFirstPurchase(6);
  EXPECT_EQ(Board_ShopGems::FirstPurchaseAmount(), 1.5f) << "a paid player's multiplier";
}

TEST_F(GemOffersTest, FirstLimitedOfferRunsThirtyDaysOrTwoPurchasesOnce) {
  At(4, 10);
  EXPECT_TRUE(Board_ShopGems::IsHasFirstOfferPacks()) << "never stamped counts as running";
  EXPECT_FALSE(Board_ShopGems::IsCheckFirstOfferPacks());
  EXPECT_TRUE(Board_ShopGems::StartFirstOfferPacks());
  EXPECT_TRUE(Board_ShopGems::IsCheckFirstOfferPacks());
  Pass(Board_ShopGems::timePurchaseLimit - 86405);
  EXPECT_EQ(Board_ShopGems::OfferCountdown(), "1:05") << "a day and five seconds: the zero parts are left out";
  // Leaves 3725 seconds, which is 3600 + 2 * 60 + 5. The four steps of this test add up to exactly
  // the limit, so the last one lands on the moment the offer ends.
  Pass(86405 - 3725);
  EXPECT_EQ(Board_ShopGems::OfferCountdown(), "01:02:05");
  Pass(3725 - 59);
  EXPECT_EQ(Board_ShopGems::OfferCountdown(), "59");
  Pass(59);
  EXPECT_FALSE(Board_ShopGems::StartFirstOfferPacks()) << "30 days are over";
  EXPECT_FALSE(Board_ShopGems::IsHasFirstOfferPacks());
}

TEST_F(GemOffersTest, SaleOfferStartsOnceADayAndEndsForGoodWithAPurchase) {
  At(4, 10);
  EXPECT_FALSE(Board_ShopGems::IsCheckSaleOfferPacks());
  EXPECT_TRUE(Board_ShopGems::StartSaleOfferPacks());
  EXPECT_TRUE(Board_ShopGems::IsHasSalePacks());
  Pass(Board_ShopGems::timePurchaseLimit2);
  EXPECT_FALSE(Board_ShopGems::StartSaleOfferPacks())
      << "the period is over and the flag keeps it from restarting today";
  // Clearing the flag stands in for the daily reset, which does the same.
  Board_ShopGems::SetIsHasSalePacks(false);
  EXPECT_TRUE(Board_ShopGems::StartSaleOfferPacks()) << "a new day";
  // With one purchase counted, even a cleared flag must not bring the offer back.
  Board_ShopGems::SetCountPurchaseOfferPacks2(1);
  Board_ShopGems::SetIsHasSalePacks(false);
  EXPECT_FALSE(Board_ShopGems::StartSaleOfferPacks());
  EXPECT_FALSE(Board_ShopGems::IsCheckSaleOfferPacks());
}

TEST_F(GemOffersTest, AfterTheDailyResetTheFirstFreeClaimIsReadyAtOnceTheNextAfterFiveHours) {
  At(4, 10);
  Board_ShopGems::SetIsHasSalePacks(true);
  Board_ShopGems::SetFreeGemStocks(9);
  EXPECT_FALSE(Board_ShopGems::IsHasVideo()) << "no claims left today";
  // The reset has to clear the sale flag, the nine used claims and the cooldown together; with the
  // cooldown left running the claim would not be ready at once.
  Board_ShopGems::DailyReset();
  EXPECT_FALSE(Board_ShopGems::IsHasSalePacks());
  EXPECT_TRUE(Board_ShopGems::IsHasVideo());
  Board_ShopGems::isActived() = true;
  EXPECT_FALSE(Board_ShopGems::IsHasVideo()) << "not while the gem tab is shown";
  // The flag is reached by reference and belongs to no fixture, so it is put back by hand.
  Board_ShopGems::isActived() = false;
  MyLibrary::UpdateSystemTimeSaved(Board_ShopGems::keySysTime);  // a claim
  Pass(5 * kHour - 1);
  EXPECT_FALSE(Board_ShopGems::IsHasVideo()) << "no video in this run";
  Pass(1);
  EXPECT_TRUE(Board_ShopGems::IsHasVideo());
}

// The free cell 1 has no product, so later cells are shifted: cell 2 sells product 1. Cell 13 is
// the last one, and an index past it gives -1 like the free cell.
TEST(GemCells, ProductsSkipTheFreeCell) {
  EXPECT_EQ(Board_ShopGems::ProductOf(0), 0);
  EXPECT_EQ(Board_ShopGems::ProductOf(1), -1);
  EXPECT_EQ(Board_ShopGems::ProductOf(2), 1);
  EXPECT_EQ(Board_ShopGems::ProductOf(13), 41);
  EXPECT_EQ(Board_ShopGems::ProductOf(14), -1);
}

}  // namespace
