// Buying drop-item points: every lock checked again by the purchase itself, the exact balance
// enough, a droid unlocked once by its stat 0, and the pips of a stat that goes on.
#include "game/upgrades/drop_items/DropItemPurchase.h"

#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/items/Board_Items.h"
#include "game/ship/droids/Droid_Data_Balance.h"

namespace {

using DropItemPurchase::Refusal;

class DropItemPurchaseTest : public foundation::testing::StoreTest {};

TEST_F(DropItemPurchaseTest, ThePurchaseRefusesWhatTheBoardLocksAndSpendsNothing) {
  GameDatas::SetWingCoins(5000);
  GameDatas::SetVipPoints(0);
  ASSERT_EQ(GameDatas::PlayerVipLevel(), 0);
  EXPECT_EQ(DropItemPurchase::Buy(0, 1, 0), Refusal::VipTooLow) << "stat 0 of the first tab needs VIP 1";
  // Stat 2 is refused for its order before VIP level or coins are looked at, so the 5000 coins do
  // not matter.
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 2), Refusal::OutOfOrder) << "stat 1 has no point yet";
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 1), Refusal::OutOfOrder);
  EXPECT_EQ(GameDatas::WingCoins(), 5000);
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 0), Refusal::None) << "stat 0 of another tab is free of VIP";
  // Stat 0 cost 100 coins. It is the only sale among these calls, so the balance stays at 4900
  // until it is set again.
  EXPECT_EQ(GameDatas::WingCoins(), 4900);
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 1), Refusal::VipTooLow) << "in order now, but stat 1 needs VIP 1";
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 0), Refusal::Completed) << "a single stat is bought once";
  // The points are written straight to the store, skipping the order of the stats. Completion is
  // checked first, so the purchase reports that and not the order.
  Board_Items::SetStatPoints(2, 3, 5);
  EXPECT_EQ(DropItemPurchase::Buy(1, 2, 3), Refusal::Completed) << "a five-entry stat completes at five";
  EXPECT_EQ(GameDatas::WingCoins(), 4900);
  EXPECT_EQ(Board_Items::GetStatPoints(2, 3), 5);
  GameDatas::SetVipPoints(ProgressCounts::listVipPointNeeds[0]);
  // The price is exactly 90, so the purchase must pass with nothing left over.
  GameDatas::SetWingCoins(90);
  EXPECT_EQ(DropItemPurchase::Buy(0, 1, 0), Refusal::None) << "VIP 1 with 90 wing coins";
  EXPECT_EQ(GameDatas::WingCoins(), 0);
}

TEST_F(DropItemPurchaseTest, TheExactPriceIsEnoughAndASixEntryStatNeverCompletes) {
  // With seven points held, the order and VIP checks are skipped and only the price of 190
  // decides: 189 coins fail and 190 succeed.
  Board_Items::SetStatPoints(101, 1, 7);
  GameDatas::SetWingCoins(189);
  EXPECT_EQ(DropItemPurchase::Buy(1, 101, 1), Refusal::NotEnoughCoins);
  GameDatas::SetWingCoins(190);
  EXPECT_EQ(DropItemPurchase::Buy(1, 101, 1), Refusal::None);
  EXPECT_EQ(GameDatas::WingCoins(), 0);
  EXPECT_EQ(Board_Items::GetStatPoints(101, 1), 8);
  EXPECT_FALSE(DropItemPurchase::IsCompleted(101, 1, 500));
}

TEST_F(DropItemPurchaseTest, StatZeroOfADroidTabUnlocksTheDroidOnce) {
  GameDatas::SetWingCoins(1000);
  EXPECT_EQ(DropItemPurchase::Buy(2, 102, 0), Refusal::None);
  EXPECT_TRUE(Droid_Data_Balance::IsBought(102));
  EXPECT_EQ(GameDatas::WingCoins(), 900);
  // Stat 0 of this tab takes a single point, so the second call stops at completion, before the
  // payment and the droid unlock.
  EXPECT_EQ(DropItemPurchase::Buy(2, 102, 0), Refusal::Completed);
  EXPECT_EQ(GameDatas::WingCoins(), 900);
}

TEST_F(DropItemPurchaseTest, PipsAndLevelTextOfLevelledStats) {
  // Seven points on a stat that goes on give 7 / 5 + 1 = level 2 with 7 % 5 = 2 pips, and ten give
  // level 3 with none lit. Stat 2 of tab 101 does not go past five, so five points keep all five
  // pips and no text.
  const struct {
    int tab, stat, points;
    const char* level;
    int lit;
  } cases[] = {
      {101, 1, 7, "Lvl 2", 2}, {101, 1, 4, "", 4}, {101, 1, 10, "Lvl 3", 0}, {101, 2, 5, "", 5}, {1, 3, 3, "", 3}};
  for (const auto& c : cases) {
    const DropItemPurchase::Pips pips = DropItemPurchase::PipsOf(c.tab, c.stat, c.points);
    EXPECT_EQ(pips.levelText, c.level) << c.tab << "/" << c.stat << "@" << c.points;
    EXPECT_EQ(pips.lit, c.lit) << c.tab << "/" << c.stat << "@" << c.points;
  }
  // Whether a stat is levelled depends on the tab as well: stat 3 is levelled in tab 1 but not in
  // tab 103.
  EXPECT_TRUE(DropItemPurchase::IsLevelled(1, 3));
  EXPECT_FALSE(DropItemPurchase::IsLevelled(1, 0));
  EXPECT_TRUE(DropItemPurchase::IsLevelled(103, 2));
  EXPECT_FALSE(DropItemPurchase::IsLevelled(103, 3));
}

}  // namespace
