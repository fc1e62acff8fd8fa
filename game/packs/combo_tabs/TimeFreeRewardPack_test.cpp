// The free supplies' 12-hour clock, also with the device clock set back.
#include "game/packs/combo_tabs/TimeFreeRewardPack.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/foundation/time/TimeTestClock_test.h"

namespace {

// Starts from a fixed local moment with no collection stamped, so each case makes its own first
// stamp.
class FreeSupplyClock : public ::testing::Test {
 protected:
  FreeSupplyClock() { run.SetLocal(7, 2026, 4, 1, 9); }
  void Later(long long seconds) { run.clock->Advance(std::chrono::seconds(seconds)); }
  foundation::testing::ManualClockRun run;
};

TEST_F(FreeSupplyClock, ReadyFirstThenTwelveHoursAfterEachCollection) {
  EXPECT_TRUE(TimeFreeRewardPack::IsTimeAdsReady()) << "never collected";
  TimeFreeRewardPack::StampCollected();
  struct Case {
    long long after;  // seconds since the previous step
    bool ready;
  };
  // The steps add up to 1, 43199, 43200 and 46800 s since the collection, so readiness begins
  // exactly at 43200 and then lasts.
  for (const Case& c : {Case{1, false}, Case{43200 - 2, false}, Case{1, true}, Case{3600, true}}) {
    Later(c.after);
    EXPECT_EQ(TimeFreeRewardPack::IsTimeAdsReady(), c.ready) << TimeFreeRewardPack::totalSecs();
  }
}

TEST_F(FreeSupplyClock, AClockSetBackRestartsTheWholeWaitFromWhenItIsNoticed) {
  TimeFreeRewardPack::StampCollected();
  Later(-3600);
  EXPECT_FALSE(TimeFreeRewardPack::IsTimeAdsReady());
  // The cached figure is the one measured before the re-stamp, so it still shows the hour set
  // back.
  EXPECT_DOUBLE_EQ(TimeFreeRewardPack::totalSecs(), -3600);
  Later(43200 - 1);
  EXPECT_FALSE(TimeFreeRewardPack::IsTimeAdsReady()) << "the wait runs from the re-stamp";
  Later(1);
  // This line proves the re-stamp: counted from the first stamp, only 39600 s would have passed
  // and the answer would be false.
  EXPECT_TRUE(TimeFreeRewardPack::IsTimeAdsReady());
}

TEST_F(FreeSupplyClock, CardsAreStoredPerSlot) {
  EXPECT_EQ(TimeFreeRewardPack::Key(3), "SLOT_FREE_CARDS_3");
  EXPECT_EQ(TimeFreeRewardPack::Card(2), -1) << "not drawn yet";
  TimeFreeRewardPack::SetCard(2, 20003);
  EXPECT_EQ(TimeFreeRewardPack::Card(2), 20003);
}

}  // namespace
