// The gift shop's timed offers: product and pack ids, special pack lifetimes, the weekly
// cycle and draw, the daily redraw's random slots, and the random-slot swap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"

namespace {

// Puts each test on a hand-driven clock, so lifetimes and sale phases can be checked to the
// second. The morning start matters: nine hours of the day are already gone when a sale is stamped
// with midnight.
class GiftShopOffers : public ::testing::Test {
 protected:
  GiftShopOffers() { run.SetLocal(7, 2026, 4, 1, 9); }  // 09:00 local
  // Converts to whole microseconds because the manual clock is advanced by a chrono duration;
  // anything finer is cut off.
  void Later(double seconds) { run.clock->Advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6))); }
  foundation::testing::ManualClockRun run;
};

// Guards the numbering that TakeSoldPack decodes. Weekly bundle 4 is 11 + 3 + 4 = 18 and daily
// pack 1 is 11 + 3 + 5 - 1 + 1 = 19, so the two ranges meet without overlapping. The free pack
// answers -1 because it has no product.
TEST(GiftShopIds, ProductsAndPackIdsFollowTheCatalogue) {
  const struct {
    int product, packId, expectedProduct, expectedPackId;
  } cases[] = {
      {Shop_Gifts::SpecProduct(0), Shop_Gifts::SpecPackId(0), 11, 100},
      {Shop_Gifts::SpecProduct(2), Shop_Gifts::SpecPackId(2), 13, 102},
      {Shop_Gifts::WeeklyProduct(0), Shop_Gifts::WeeklyPackId(0), 14, 200},
      {Shop_Gifts::WeeklyProduct(4), Shop_Gifts::WeeklyPackId(4), 18, 204},
      {Shop_Gifts::DailyProduct(0), Shop_Gifts::DailyPackId(0), -1, 300},
      {Shop_Gifts::DailyProduct(1), Shop_Gifts::DailyPackId(1), 19, 301},
      {Shop_Gifts::DailyProduct(2), Shop_Gifts::DailyPackId(2), 20, 302},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.product, c.expectedProduct);
    EXPECT_EQ(c.packId, c.expectedPackId);
  }
  // The lifetimes are written out here so that a change to the table has to be made on purpose in
  // both places.
  EXPECT_EQ(Shop_Gifts::allTimeSpecs, (std::array<int, 3>{21600, 336699, 1036800}));
}

// Each pass takes one pack through off, on, expired, on again and off. The clock is never put back
// between passes; each activation makes its own stamp, so the passes do not disturb one another.
TEST_F(GiftShopOffers, ASpecialPackExpiresExactlyAtItsLifetime) {
  for (int i = 0; i < Shop_Gifts::kSpecialPacks; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(i), -1);
    EXPECT_FALSE(Shop_Gifts::IsTimeSpecExpired(i)) << "never stamped, never expired";
    Shop_Gifts::ActiveSpecPack(i);
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(i), i);
    // Switching a pack on must also draw its random-slot flags; only the key's presence is
    // checked, since the drawn value may be 0 or 1.
    EXPECT_TRUE(PlayerPreferences::HasKey("SlotRandom1_" + std::to_string(11 + i)));
    // Stops one second short of the lifetime, then takes the last second, which pins the limit as
    // inclusive: pack 0 is on at 21599 s and expired at 21600 s.
    Later(Shop_Gifts::allTimeSpecs[i] - 1);
    EXPECT_FALSE(Shop_Gifts::IsTimeSpecExpired(i));
    Later(1);
    EXPECT_TRUE(Shop_Gifts::IsTimeSpecExpired(i));
    Shop_Gifts::ActiveSpecPack(i);
    EXPECT_FALSE(Shop_Gifts::IsTimeSpecExpired(i)) << "switching it on again restarts its lifetime";
    Shop_Gifts::ResetSpecPack(i);
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(i), -1);
    // Works for every pass because pack 2 is reset last; with another order the stored flag would
    // already be set when packs 0 and 1 are checked.
    EXPECT_EQ(Shop_Gifts::IsBeginnerReset(), i == 2) << "only the beginner pack stays off for good";
  }
}

TEST_F(GiftShopOffers, TheWeeklySaleRunsSevenDaysThenPausesTwo) {
  // With neither the sale flag nor the pause flag stored, the step falls through both tests and
  // starts a sale.
  EXPECT_TRUE(Shop_Gifts::StepWeekCycle()) << "the first step starts a sale";
  EXPECT_TRUE(Shop_Gifts::IsWeekTime());
  EXPECT_TRUE(Shop_Gifts::IsWeeklyReset());
  // The step only marks the draw as due. The slots are filled by this separate call, as a board's
  // refresh would do.
  Shop_Gifts::CheckWeeklyReset();
  ASSERT_NE(Shop_Gifts::GetWeeklyPackIndex(0), -1);
  // The sale began at today's midnight, nine hours ago.
  EXPECT_DOUBLE_EQ(Shop_Gifts::WeekSecondsLeft(), 7 * 86400 - 9 * 3600);
  // Each delay adds to the ones before. The first is 604800 - 32400 - 1 = 572399 s, one second
  // before the midnight that ends the sale. The pause is stamped with that same midnight, so it
  // lasts its full 172800 s.
  const struct {
    double later;
    bool refresh, weekTime, weekWait;
  } steps[] = {
      {7 * 86400 - 9 * 3600 - 1, false, true, false},  // one second left
      {1, true, false, true},                          // over: the pause begins at today's midnight
      {2 * 86400 - 1, false, false, true},
      {1, true, true, false},  // the next sale
  };
  for (const auto& s : steps) {
    Later(s.later);
    EXPECT_EQ(Shop_Gifts::StepWeekCycle(), s.refresh) << s.later;
    EXPECT_EQ(Shop_Gifts::IsWeekTime(), s.weekTime) << s.later;
    EXPECT_EQ(Shop_Gifts::IsWeekWait(), s.weekWait) << s.later;
  }
  // Reads the store directly, because IsWeekTime answers from a cached copy and would not show a
  // missing write.
  EXPECT_EQ(PlayerPreferences::GetInt("GIFT_WEEK_ON", 0), 1) << "the flags are stored at once";
}

TEST_F(GiftShopOffers, AClockSetBackEndsTheRunningSaleAndEmptiesItsSlots) {
  Shop_Gifts::StepWeekCycle();
  Shop_Gifts::CheckWeeklyReset();
  // The stamp stays at midnight of 1 April, so the sale now seems to have 9 days and 15 hours
  // left. That is more than a whole sale can have, which is how the step notices the change.
  run.SetLocal(7, 2026, 3, 29, 9);  // three days earlier: more than seven days left
  EXPECT_TRUE(Shop_Gifts::StepWeekCycle());
  EXPECT_TRUE(Shop_Gifts::IsWeekWait());
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s) EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(s), -1);
}

// Forty seeds make both possible bundle counts turn up, while each draw is checked for its own
// shape.
TEST_F(GiftShopOffers, TheWeeklyDrawKeepsTwoOrThreeBundlesFromSlotZeroAscending) {
  std::set<int> counts;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::Global().Seed(seed);
    // Called with the flag clear. The slots are empty at this point, from the start or from the
    // clearing that ends each pass, so a draw made here would show in slot 0.
    Shop_Gifts::CheckWeeklyReset();
    EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(0), -1) << "no draw while none is due";
    Shop_Gifts::SetIsWeeklyReset(true);
    Shop_Gifts::CheckWeeklyReset();
    EXPECT_FALSE(Shop_Gifts::IsWeeklyReset());
    int filled = 0, last = -1;
    for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s) {
      const int w = Shop_Gifts::GetWeeklyPackIndex(s);
      if (w == -1) continue;
      // Empty slots are skipped without being counted, so a filled slot after a gap would have an
      // index above `filled` and fail here.
      EXPECT_EQ(s, filled) << "slots fill from 0";
      EXPECT_GT(w, last);
      EXPECT_LT(w, Shop_Gifts::kWeeklyBundles);
      last = w;
      ++filled;
    }
    counts.insert(filled);
    Shop_Gifts::ClearWeekPacks();
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3}));
}

TEST_F(GiftShopOffers, TheDailyRedrawLeavesTheWeeklyBundleOfProductEighteenAlone) {
  // A draw yields only 0 or 1, so 7 serves as a marker: any redraw of product 18 would overwrite
  // it.
  PlayerPreferences::SetInt("SlotRandom1_18", 7);  // weekly bundle 4's flags, drawn for its week
  PlayerPreferences::SetInt("SlotRandom2_18", 7);
  Shop_Gifts::CheckDailyReset();
  EXPECT_EQ(PlayerPreferences::GetInt("SlotRandom1_18", 0), 7);
  EXPECT_EQ(PlayerPreferences::GetInt("SlotRandom2_18", 0), 7);
  for (int d = 0; d < Shop_Gifts::kDailyPacks; ++d) EXPECT_EQ(Shop_Gifts::GetDailyPackIndex(d), d);
  EXPECT_TRUE(PlayerPreferences::HasKey("SlotRandom1_19"));
  EXPECT_TRUE(PlayerPreferences::HasKey("SlotRandom2_20"));
  EXPECT_FALSE(Shop_Gifts::IsDailyReset());
  Shop_Gifts::ResetDailyPack(1);
  // The first redraw cleared its due flag, so this call returns at once and pack 1 keeps its -1.
  Shop_Gifts::CheckDailyReset();
  EXPECT_EQ(Shop_Gifts::GetDailyPackIndex(1), -1) << "a taken pack stays taken until the next new day";
}

TEST(GiftShopSwap, ChangeRewardsByPackIdAndFlags) {
  // Flag 1 acts on devices and flag 2 on wing coins. The amount is replaced, not multiplied: two
  // devices in pack 204 become 480 drone cards, not 960. Ids such as 150 and 201 probe the ranges
  // between the ids listed by name in the amounts table.
  const struct {
    int index, value, flag1, flag2, idPack, newIndex, newValue;
  } cases[] = {
      {Shop_Pack::DeviceS, 1, 1, 0, 150, Shop_Pack::DroneCards, 0},  // a swap to nothing still swaps
      {Shop_Pack::WingCoins, 280, 0, 1, 101, Shop_Pack::PlayerCards, 50},
      {Shop_Pack::DeviceC, 1, 1, 1, 101, Shop_Pack::DroneCards, 0},
      {Shop_Pack::WingCoins, 300, 0, 1, 201, Shop_Pack::PlayerCards, 0},
      {Shop_Pack::DeviceS, 1, 1, 0, 202, Shop_Pack::DroneCards, 60},
      {Shop_Pack::WingCoins, 666, 0, 1, 203, Shop_Pack::PlayerCards, 90},
      {Shop_Pack::DeviceSS, 2, 1, 0, 204, Shop_Pack::DroneCards, 480},
      {Shop_Pack::WingCoins, 1500, 1, 1, 204, Shop_Pack::PlayerCards, 180},
      {Shop_Pack::DeviceB, 2, 1, 0, 300, Shop_Pack::DroneCards, 0},
      {Shop_Pack::DeviceB, 2, 1, 0, 301, Shop_Pack::DroneCards, 10},
      {Shop_Pack::WingCoins, 20, 0, 1, 301, Shop_Pack::PlayerCards, 8},
      {Shop_Pack::DeviceA, 3, 1, 0, 302, Shop_Pack::DroneCards, 45},
      {Shop_Pack::WingCoins, 120, 0, 1, 302, Shop_Pack::PlayerCards, 25},
      // Left alone: the flag of the other kind, both flags clear, and every other reward.
      {Shop_Pack::DeviceSS, 2, 0, 1, 204, Shop_Pack::DeviceSS, 2},
      {Shop_Pack::WingCoins, 1500, 1, 0, 204, Shop_Pack::WingCoins, 1500},
      {Shop_Pack::Gems, 9999, 1, 1, 203, Shop_Pack::Gems, 9999},
      {Shop_Pack::Key2, 120, 1, 1, 203, Shop_Pack::Key2, 120},
      {Shop_Pack::VipPoint, 5, 1, 1, 203, Shop_Pack::VipPoint, 5},
  };
  for (const auto& c : cases) {
    // ChangeRewards writes through its references, so each case works on copies and the expected
    // row stays intact for the messages.
    int index = c.index, value = c.value;
    Shop_Gifts::ChangeRewards(index, value, c.flag1, c.flag2, c.idPack);
    EXPECT_EQ(index, c.newIndex) << c.index << " of pack " << c.idPack;
    EXPECT_EQ(value, c.newValue) << c.index << " of pack " << c.idPack;
  }
}

}  // namespace
