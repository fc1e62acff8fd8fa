// The free start item's time: extended from its end while that lies ahead, else from now, and
// ended by a reset.
#include "game/campaign/stage_entry/Panel_Items.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/foundation/time/DateText.h"

namespace {

class FreeItemTest : public foundation::testing::StoreTest {
 protected:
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
  clock().Advance(std::chrono::seconds(1000));
  Panel_Items::AddTimeFree(60);
  EXPECT_DOUBLE_EQ(SecondsLeft(), 60) << "a passed end counts from now";

  Panel_Items::ResetFreeItem();
  EXPECT_EQ(PlayerPreferences::GetString("TIME_FREE_START_ITEMS", "x"), "");
  EXPECT_EQ(Panel_Items::IndexItemFree(), -1);
}

}  // namespace
