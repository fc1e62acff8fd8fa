// The drop-item rules: the one reading rule of the value tables, the wing-coin prices with
// the droids' cap, the VIP gate by tab position, the order lock, the info line and the droid
// unlock mark written only when missing.
#include "game/records/items/Board_Items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

// The droid function is a static that outlives each case, so the destructor puts back the one
// saved at construction. Otherwise the lambda of the last case would stay installed with a
// reference to a set that is gone.
class BoardItemsTest : public foundation::testing::StoreTest {
 protected:
  ~BoardItemsTest() override { Board_Items::isDroidBought() = saved; }
  std::function<bool(int)> saved = Board_Items::isDroidBought();
};

TEST_F(BoardItemsTest, TheReadingRuleGoesOnPastFivePointsOnlyForSixEntryLists) {
  const struct {
    int tab, stat, points;
    float value;
  } cases[] = {
      {101, 1, 0, 0},   {101, 1, 1, 30},  {101, 1, 5, 150},   {101, 1, 6, 165},    // six entries: +15 a point
      {101, 1, 7, 180}, {102, 1, 9, 135}, {101, 2, 5, 12.5f}, {101, 2, 9, 12.5f},  // five: clamped
      {1, 0, 1, 8},     {1, 0, 3, 8},     {1, 4, 1, 30},                           // one entry
      {2, 2, 1, 0},     {7, 0, 1, 0},                                              // switch, unknown tab
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(Board_Items::GetStatValue(c.tab, c.stat, c.points), c.value)
        << c.tab << "/" << c.stat << "@" << c.points;
  // Ties the store to the tables: the setter writes the key that the last check reads by its full
  // text, and GetStatAmount finds the same 7 points.
  Board_Items::SetStatPoints(101, 1, 7);
  EXPECT_FLOAT_EQ(Board_Items::GetStatAmount(101, 1), 180);
  EXPECT_EQ(PlayerPreferences::GetInt("DROPITEMS_POINTS101_1", 0), 7);
}

// Rows with 0 points expect the first price, later ones perPoint x points + base, such as 55 x 2 +
// 40 = 150 for tab 1, stat 3. Tab 101, stat 1 costs 490 at both 19 and 40 points, and unknown tabs
// and stats 5 and 30 give 0.
TEST_F(BoardItemsTest, PricesOfTheFirstAndLaterPoints) {
  const struct {
    int tab, stat, points, price;
  } cases[] = {
      {1, 0, 0, 90},    {1, 3, 0, 80},    {1, 3, 2, 150},    {1, 0, 1, 0},      {2, 1, 3, 90},    {3, 2, 4, 190},
      {3, 3, 1, 110},   {101, 1, 7, 190}, {101, 1, 19, 490}, {101, 1, 40, 490}, {101, 4, 2, 170}, {102, 1, 1, 56},
      {103, 2, 2, 140}, {103, 0, 0, 120}, {4, 0, 0, 0},      {104, 1, 1, 0},    {1, 5, 0, 0},     {1, 30, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Board_Items::GetCostUpgrade(c.tab, c.stat, c.points), c.price)
        << c.tab << "/" << c.stat << "@" << c.points;
}

TEST_F(BoardItemsTest, VipGateByTabPositionAndTheOrderLock) {
  const int first[] = {1, 1, 2, 4, 6}, other[] = {0, 1, 2, 4, 6};
  for (int stat = 0; stat < Board_Items::kStats; ++stat) {
    EXPECT_EQ(Board_Items::GetVipUnlock(0, stat), first[stat]);
    // Position 3 stands for the positions after the first, which share one row.
    EXPECT_EQ(Board_Items::GetVipUnlock(3, stat), other[stat]);
  }
  EXPECT_EQ(Board_Items::GetVipUnlock(0, 5), 0);
  EXPECT_TRUE(Board_Items::IsBuyableByOrder(2, 0));
  EXPECT_FALSE(Board_Items::IsBuyableByOrder(2, 2));
  // One point in stat 1 is enough to open stat 2, even with stat 0 still empty, as the lock looks
  // only one step back.
  Board_Items::SetStatPoints(2, 1, 1);
  EXPECT_TRUE(Board_Items::IsBuyableByOrder(2, 2));
}

// The rows compare the whole displayed text, markup included. A stat without a list, such as tab
// 2, stat 4, shows no percentage and only changes its prefix once it has a point.
TEST_F(BoardItemsTest, InfoShowsTheValueAfterTheNextPointOrTheLastOnceComplete) {
  const struct {
    int tab, stat, points;
    const char* info;
  } cases[] = {
      {101, 1, 7, "Upgrade: Droid damage +<color=green>195%</color>"},  // 180 now
      {101, 1, 0, "Upgrade: Droid damage +<color=green>30%</color>"},
      {101, 2, 1, "Upgrade: Critical hit chance +<color=green>5%</color>"},
      {101, 2, 2, "Upgrade: Critical hit chance +<color=green>8%</color>"},  // 7.5, half away from zero
      {101, 2, 5, "<color=#F1E348>Critical hit chance +13%"},                // complete: the last value
      {2, 4, 0, "Upgrade: Bullets pass through shields"},
      {2, 4, 1, "<color=#F1E348>Bullets pass through shields"},
      {1, 0, 5, "<color=#F1E348>Ship damage +8%"},  // a stored count past a single stat's point
  };
  for (const auto& c : cases)
    EXPECT_EQ(Board_Items::GetItemInfo(c.tab, c.stat, c.points), c.info) << c.tab << "/" << c.stat << "@" << c.points;
  EXPECT_EQ(Board_Items::GetItemName(102), "Blaze droid");
  EXPECT_EQ(Board_Items::GetItemName(9), "Item");
}

TEST_F(BoardItemsTest, AnUnlockedDroidsStatZeroIsWrittenOnlyWhenItIsNotOneYet) {
  std::set<int> bought{102};
  Board_Items::isDroidBought() = [&bought](int id) { return bought.count(id) > 0; };
  // Reading a pick-up stat is enough to mark droid 102, since a points read runs the marking
  // first. The default of -1 in the next checks tells a missing key from a stored 0.
  EXPECT_EQ(Board_Items::GetStatPoints(1, 0), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("DROPITEMS_POINTS102_0", -1), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("DROPITEMS_POINTS101_0", -1), -1) << "a locked droid is not written";
  PlayerPreferences::SetInt("DROPITEMS_POINTS102_0", 3);
  EXPECT_EQ(Board_Items::GetStatPoints(102, 0), 1) << "anything else is healed to 1";
}

}  // namespace
