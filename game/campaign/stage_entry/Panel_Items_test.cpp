// The free start item's time: extended from its end while that lies ahead, else from now, and
// ended by a reset.
#include "game/campaign/stage_entry/Panel_Items.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/foundation/time/DateText.h"

namespace {

class FreeItemTest : public foundation::testing::StoreTest {
 protected:
  // Works from the stored text, so AddTimeFree is checked without relying on SecondsLeftFree.
  // Without a stored end the result is -1.
  double SecondsLeft() const {
    const auto end = ParseDateText(PlayerPreferences::GetString("TIME_FREE_START_ITEMS", ""));
    return end ? std::chrono::duration<double>(*end - DateTime::Now()).count() : -1;
  }
};

TEST_F(FreeItemTest, TimeAddsUpWhileRunningAndStartsAgainFromNowOnceOver) {
  Panel_Items::SetIndexItemFree(2);
  Panel_Items::AddTimeFree(600);
  EXPECT_DOUBLE_EQ(SecondsLeft(), 600);
  Panel_Items::AddTimeFree(300);
  EXPECT_DOUBLE_EQ(SecondsLeft(), 900) << "a grant while the item is free extends its time";
  // The end is 900 seconds ahead, so this puts it 100 seconds in the past; adding 60 to the old
  // end would give -40.
  clock().Advance(std::chrono::seconds(1000));
  Panel_Items::AddTimeFree(60);
  EXPECT_DOUBLE_EQ(SecondsLeft(), 60) << "a passed end counts from now";

  Panel_Items::ResetFreeItem();
  EXPECT_EQ(PlayerPreferences::GetString("TIME_FREE_START_ITEMS", "x"), "");
  EXPECT_EQ(Panel_Items::IndexItemFree(), -1);
}

TEST_F(FreeItemTest, AVipGrantAddsItsLevelsMinutesAndNothingBelowVipOne) {
  struct Case {
    int vip;
    int freeBefore;
    double secondsLeft;
  };
  engine::Random random(5);
  // The seconds are the level's minutes times 60: 15 minutes at level 1, 20 at level 3 and 35 at
  // level 6, which level 9 shares. At level 0 the -1 shows that no end was stored.
  for (const Case& c : {Case{0, -1, -1}, Case{1, -1, 900}, Case{3, 2, 1200}, Case{6, -1, 2100}, Case{9, -1, 2100}}) {
    Panel_Items::ResetFreeItem();
    Panel_Items::SetIndexItemFree(c.freeBefore);
    Panel_Items::SetIsVipFreeItems(true);
    const int free = Panel_Items::ApplyVipFreeItems(c.vip, random);
    EXPECT_FALSE(Panel_Items::IsVipFreeItems()) << c.vip;
    EXPECT_DOUBLE_EQ(SecondsLeft(), c.secondsLeft) << c.vip;
    if (c.vip < 1) {
      EXPECT_EQ(free, -1);
    } else {
      // A drawn index is not known beforehand, so only the range checks below test it; an item
      // that was free already must come back unchanged.
      EXPECT_EQ(free, c.freeBefore == -1 ? free : c.freeBefore) << "a free item keeps its place";
      EXPECT_GE(free, 0);
      EXPECT_LT(free, Panel_Items::kItems);
    }
  }
}

TEST_F(FreeItemTest, TheTimeLeftIsNoneOnceTheEndHasPassed) {
  EXPECT_FALSE(Panel_Items::SecondsLeftFree());
  Panel_Items::AddTimeFree(30);
  EXPECT_DOUBLE_EQ(Panel_Items::SecondsLeftFree().value_or(-1), 30);
  // Lands exactly on the end: zero seconds left already counts as over.
  clock().Advance(std::chrono::seconds(30));
  EXPECT_FALSE(Panel_Items::SecondsLeftFree());
}

}  // namespace
