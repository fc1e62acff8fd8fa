// The drone hangar's actions: the slot swap table and the quick equip, the free first levels
// and the experience table, craft and evolution, the star offer's three states and the
// figures the board shows.
#include "game/upgrades/drones/DroneActions.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

using DroneActions::Outcome;
using S = Drone_Saved_Datas;

// Slots writes both slots straight to the store, so a case can start from any pair without going
// through the swap rule under test.
class DroneActionsTest : public foundation::testing::StoreTest {
 protected:
  static void Slots(int left, int right) {
    S::SetDroneUsed(0, left);
    S::SetDroneUsed(1, right);
  }
};

// Each row gives the slots before, the slot and id assigned, and the slots expected after. The
// last row assigns id 0, which must empty slot 0 and leave slot 1 alone.
TEST_F(DroneActionsTest, EquippingSwapsWithTheOtherSlotAndNeverDoublesADrone) {
  const struct {
    int left, right, slot, id, wantLeft, wantRight;
  } cases[] = {
      {20003, 20005, 1, 20003, 20005, 20003},  // a swap
      {20003, 0, 1, 20003, 0, 20003},          // moved, the old slot empties
      {0, 0, 0, 20002, 20002, 0},
      {20003, 20005, 0, 20004, 20004, 20005},  // replaces
      {20003, 20005, 0, 0, 0, 20005},          // emptied
  };
  for (const auto& c : cases) {
    Slots(c.left, c.right);
    DroneActions::SetPlayerUsed(c.slot, c.id);
    EXPECT_EQ(S::GetDroneUsed(0), c.wantLeft) << c.left << "," << c.right << " slot " << c.slot << " = " << c.id;
    EXPECT_EQ(S::GetDroneUsed(1), c.wantRight) << c.left << "," << c.right << " slot " << c.slot << " = " << c.id;
  }
  Slots(20003, 20005);
  EXPECT_EQ(DroneActions::GetStatus(20003), "Left");
  EXPECT_EQ(DroneActions::GetStatus(20005), "Right");
  EXPECT_EQ(DroneActions::GetStatus(20001), "");
  // Remove finds the slot by id, so only slot 1 empties and the left drone stays.
  DroneActions::Remove(20005);
  EXPECT_EQ(S::GetDroneUsed(1), 0);
  EXPECT_EQ(S::GetDroneUsed(0), 20003);
}

// The row with 20001 alone in slot 1 shows that a free slot is not enough: a drone already
// equipped still gives -1.
TEST_F(DroneActionsTest, AQuickEquipFillsSlotZeroFirstAndOtherwiseOpensThePopup) {
  const struct {
    int left, right, id, slot;
  } cases[] = {
      {0, 0, 20001, 0}, {20001, 0, 20002, 1}, {20001, 20002, 20003, -1}, {0, 20001, 20001, -1}, {20002, 0, 20001, 1}};
  for (const auto& c : cases) {
    Slots(c.left, c.right);
    EXPECT_EQ(DroneActions::QuickEquipSlot(c.id), c.slot) << c.left << "," << c.right << " tap " << c.id;
  }
}

// With no coins and no experience, levels 0 and 1 still go up. From level 2 the price is 3400
// experience plus the table's coins, and each shortage is then lifted in turn to reach the next
// refusal.
TEST_F(DroneActionsTest, TheFirstDronesFirstTwoLevelsAreFreeThenExperienceAndCoinsCount) {
  GameDatas::SetCoins(0);
  S::SetDroneExp(0);
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::Done);
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::Done);
  EXPECT_EQ(S::GetDroneLevel(20001), 2);
  const DroneActions::LevelCosts third = DroneActions::CostsOf(20001);
  EXPECT_EQ(third.exp, 3400);
  EXPECT_EQ(third.coins, Drone_Get_Datas::GetUpgadeCostCoins(20001, 2));
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::NoCoins) << "the coin notice wins";
  GameDatas::SetCoins(third.coins);
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::NoExp);
  // Five points above the price show that only the price is taken and the rest stays in the pool.
  S::SetDroneExp(3400 + 5);
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::Done);
  EXPECT_EQ(S::GetDroneExp(), 5);
  EXPECT_EQ(GameDatas::Coins(), 0);
  // The pool is shared, so the experience set here also fills the bar of 20002: 900 / 1800 is 0.5,
  // and 0.5 * 4.12 is 2.06.
  S::SetDroneExp(900);
  EXPECT_FLOAT_EQ(DroneActions::CostsOf(20002).expFill * 4.12f, 2.06f) << "900 of 1800";
  EXPECT_EQ(Drone_Get_Datas::GetUpgradeCostExp(42), 34600);
  EXPECT_EQ(Drone_Get_Datas::GetUpgradeCostExp(43), 35000);
}

// Gems, coins and experience are all plentiful, so at level 30 the refusals can only come from the
// cap, and the gem count must not move.
TEST_F(DroneActionsTest, GemLevelsKeepThePoolAndTheCapStopsBoth) {
  GameDatas::SetGems(100000);
  GameDatas::SetCoins(10000000);
  S::SetDroneExp(777);
  EXPECT_EQ(DroneActions::LevelUpByGems(20001), Outcome::Done);
  EXPECT_EQ(S::GetDroneExp(), 777);
  S::SetDroneLevel(20001, 30);  // rank "A" caps at 30
  S::SetDroneExp(100000);
  const int gems = GameDatas::Gems();
  EXPECT_EQ(DroneActions::LevelUpByGems(20001), Outcome::AtCap);
  EXPECT_EQ(DroneActions::LevelUpByCoins(20001), Outcome::AtCap);
  EXPECT_EQ(GameDatas::Gems(), gems);
  EXPECT_EQ(S::GetDroneLevel(20001), 30);
}

// Follows one drone from locked to owned, then another through an evolution and up to the top
// rank. 79 cards are one short of the 80 needed; the craft at 80 uses them all.
TEST_F(DroneActionsTest, CardsCraftALockedDroneAndEvolveAnOwnedOne) {
  GameDatas::SetGems(500);
  S::SetDroneCards(20005, 79);
  EXPECT_EQ(DroneActions::Craft(20005), Outcome::NoCards);
  S::SetDroneCards(20005, 80);
  EXPECT_EQ(DroneActions::Craft(20005), Outcome::Done);
  EXPECT_TRUE(S::IsDroneUnlocked(20005));
  EXPECT_EQ(DroneActions::GetDroneStringRank(20005), "A");
  EXPECT_EQ(S::GetDroneCards(20005), 0);
  EXPECT_EQ(GameDatas::Gems(), 500) << "crafting a locked drone costs no gems";

  // This drone is already owned, so the same call raises its rank from A to S. The gems are set to
  // the exact price, which proves the check accepts equality and leaves 0.
  S::SetDroneCards(20001, 80);
  const int price = Drone_Get_Datas::GetCostCraftDrone(20001);
  GameDatas::SetGems(price);
  EXPECT_TRUE(DroneActions::CanEvolve(20001));
  EXPECT_EQ(DroneActions::Craft(20001), Outcome::Done);
  EXPECT_EQ(DroneActions::GetDroneStringRank(20001), "S");
  EXPECT_EQ(DroneActions::GetMaxLevel(20001), 60);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(DroneActions::GetCraftCards(20001), 250);
  S::SetDroneCards(20001, 250);
  // The cards suffice but the gems are gone, so the refusal must leave the 250 cards in place.
  EXPECT_EQ(DroneActions::Craft(20001), Outcome::NoGems);
  EXPECT_EQ(S::GetDroneCards(20001), 250);

  // At the top rank the card need stays at the table's last value, and 600 cards against 500 still
  // do not allow an evolution.
  S::SetDroneRank(20001, 6);
  EXPECT_EQ(DroneActions::GetCraftCards(20001), 500);
  EXPECT_EQ(Drone_Get_Datas::GetCostCraftDrone(20001), 9999);
  S::SetDroneCards(20001, 600);
  EXPECT_FALSE(DroneActions::CanEvolve(20001));
  EXPECT_EQ(DroneActions::CardText(20001), "600<color=white>/500</color>");
}

// The first question stamps the start, and the fake clock then walks through the 432000 seconds of
// five days.
TEST_F(DroneActionsTest, TheStarOfferRunsFiveDaysFromTheFirstShowing) {
  GameDatas::SetStarCount(60);
  EXPECT_EQ(Drone_Get_Datas::GetUnlockStarCost(20002), 50) << "not started: the table's price";
  Drone_Get_Datas::SetIsOpenBoardDrone(1);
  EXPECT_TRUE(DroneActions::IsStarOfferRunning(20002));
  EXPECT_EQ(DroneActions::StarOfferLeft(20002).text, "05:00:00");
  // Leaves 3601 seconds, just over an hour, so the text still has its hours and is not red. Two
  // seconds more leave 3599, which drops the hours and turns it red.
  clock().Advance(std::chrono::seconds(432000 - 3601));
  CountdownText left = DroneActions::StarOfferLeft(20002);
  EXPECT_EQ(left.text, "01:00:01");
  EXPECT_FALSE(left.red);
  clock().Advance(std::chrono::seconds(2));
  left = DroneActions::StarOfferLeft(20002);
  EXPECT_EQ(left.text, "59:59");
  EXPECT_TRUE(left.red) << "no hours left";
  // Brings the time left to exactly 0, which already counts as over.
  clock().Advance(std::chrono::seconds(3599));
  EXPECT_FALSE(DroneActions::IsStarOfferRunning(20002));
  EXPECT_TRUE(DroneActions::StarOfferLeft(20002).text.empty());
  EXPECT_EQ(DroneActions::UnlockByStars(20002), Outcome::NoStars) << "the price is the largest int once over";
  EXPECT_FALSE(DroneActions::HasStarOffer(20003));
}

// The stars are not spent, so the second try still meets the price and is refused for ownership
// instead. 1499 and 1500 gems sit on either side of the price of 20003.
TEST_F(DroneActionsTest, UnlocksForStarsOrGemsOnce) {
  Drone_Get_Datas::SetIsOpenBoardDrone(1);
  GameDatas::SetStarCount(50);
  EXPECT_EQ(DroneActions::UnlockByStars(20002), Outcome::Done);
  EXPECT_EQ(DroneActions::UnlockByStars(20002), Outcome::Owned);
  GameDatas::SetGems(1499);
  EXPECT_EQ(DroneActions::UnlockNow(20003), Outcome::NoGems);
  GameDatas::SetGems(1500);
  EXPECT_EQ(DroneActions::UnlockNow(20003), Outcome::Done);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_TRUE(S::IsDroneUnlocked(20003));
}

// 500 * (1 + 0.16 * 10) gives 1300. Drone 20009 is at level 0, so its ninth table entry appears
// unscaled.
TEST_F(DroneActionsTest, TheAttackShownGrowsSixteenPercentALevel) {
  S::SetDroneLevel(20001, 10);
  EXPECT_EQ(DroneActions::GetPlayerPower(20001), "<color=white>ATK: 1,300");
  EXPECT_EQ(DroneActions::GetPlayerPower(20009), "<color=white>ATK: 2,535");
}

}  // namespace
