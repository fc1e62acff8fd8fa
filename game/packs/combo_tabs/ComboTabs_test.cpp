// The combo tabs' clocks, keys and draws, and the buffets' stored slots.
#include "game/packs/combo_tabs/ComboTabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/combo_tabs/BuffetSlots.h"

namespace {

// Runs each case on a clock moved by hand from a fixed local moment. Later takes negative seconds
// too, which sets the clock back.
class ComboTabClock : public ::testing::Test {
 protected:
  ComboTabClock() { run.SetLocal(7, 2026, 4, 1, 9); }
  void Later(double seconds) { run.clock->Advance(std::chrono::seconds(static_cast<long long>(seconds))); }
  foundation::testing::ManualClockRun run;
};

// Steps up to and onto both boundaries. Tab 1 is open at 431999 s and over at 432000 s; it is
// still closed 86399 s after that and opens again one second later.
TEST_F(ComboTabClock, EachTabOpensClosesAndReopensOnItsOwnTimes) {
  for (int t = 0; t < ComboTabs::kTabs; ++t) {
    SCOPED_TRACE(t);
    const double open = ComboTabs::allTimeCheckOff[t], closed = ComboTabs::allTimeCheckStart[t];
    EXPECT_TRUE(ComboTabs::IsOpenTabCombo(t)) << "a new device starts every tab";
    EXPECT_TRUE(ComboTabs::IsComboStarted(t));
    Later(open - 1);
    EXPECT_TRUE(ComboTabs::IsOpenTabCombo(t));
    Later(1);
    // Tab 0 has no closed time: its phase ends and the next check restarts it.
    EXPECT_FALSE(ComboTabs::IsOpenTabCombo(t)) << "the open phase is over";
    EXPECT_FALSE(ComboTabs::IsComboStarted(t));
    // Tab 0 needs no wait here: its closed stamp was written a moment ago, and 0 elapsed seconds
    // already reach a closed time of 0.
    if (closed > 0) {
      Later(closed - 1);
      EXPECT_FALSE(ComboTabs::IsOpenTabCombo(t));
      Later(1);
    }
    EXPECT_TRUE(ComboTabs::IsOpenTabCombo(t)) << "the closed phase is over";
    // The full time is left because the restart stamped this same moment and the clock stands
    // still between calls.
    EXPECT_DOUBLE_EQ(ComboTabs::SecondsLeftOpen(t), open);
  }
}

TEST_F(ComboTabClock, AClockSetBackKeepsAClosedTabClosedWithItsDraw) {
  ASSERT_TRUE(ComboTabs::IsOpenTabCombo(1));
  ComboTabs::SetTabComboIndex(1, 2);
  Later(ComboTabs::allTimeCheckOff[1]);
  ASSERT_FALSE(ComboTabs::IsOpenTabCombo(1)) << "the open phase is over";
  // The time since the closed stamp becomes -3600, which is below the closed time, so the tab has
  // no ground to restart.
  Later(-3600);  // the closed phase's stamp now lies in the future
  EXPECT_FALSE(ComboTabs::IsOpenTabCombo(1)) << "only a stamp never written restarts a stopped tab";
  EXPECT_FALSE(ComboTabs::IsComboStarted(1));
  // The level set above is still there, which shows that ResetPack did not run.
  EXPECT_EQ(ComboTabs::GetTabComboIndex(1), 2) << "no new draw";
  // The first 3600 s undo the step back; the closed time then has to pass in full.
  Later(3600 + ComboTabs::allTimeCheckStart[1]);
  EXPECT_TRUE(ComboTabs::IsOpenTabCombo(1)) << "the closed time counts from the stamp";
  EXPECT_EQ(ComboTabs::GetTabComboIndex(1), -1);
}

TEST_F(ComboTabClock, AwayThroughBothPhasesRestartsAtOnceWithANewDraw) {
  ASSERT_TRUE(ComboTabs::IsOpenTabCombo(1));
  ComboTabs::SetTabComboIndex(1, 2);
  ComboTabs::SetListSavedShipCombo(1, {10004, 10007});
  // Level 2 is the last fighter level, so this slot is emptied only if the reset loops through all
  // of them.
  BuffetSlots::Set(BuffetSlots::Kind::Fighter, 2, 0, 10004);
  // 518401 s is one more than 432000 + 86400. At exactly 518400 s the check would still start a
  // closed phase instead of restarting.
  Later(6 * 86400 + 1);  // more than 5 days open and 1 closed
  EXPECT_TRUE(ComboTabs::IsOpenTabCombo(1));
  EXPECT_TRUE(ComboTabs::IsComboStarted(1));
  EXPECT_EQ(ComboTabs::GetTabComboIndex(1), -1);
  EXPECT_EQ(ComboTabs::GetListSavedShipCombo(1), (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(BuffetSlots::Get(BuffetSlots::Kind::Fighter, 2, 0), -1) << "the fighter buffet's choices go";
}

TEST_F(ComboTabClock, TheSupplyTabsRestartClearsItsBuffetAndThePurchaseCountOfTheBoardWhoseClockRan) {
  ASSERT_TRUE(ComboTabs::IsOpenTabCombo(2, ComboBoardKind::Mini));
  // The counts are set after the first check, because that check starts the tab and would clear
  // the mini board's count.
  ComboTabs::SetCountPurchaseComboItems(ComboBoardKind::Main, 1);
  ComboTabs::SetCountPurchaseComboItems(ComboBoardKind::Mini, 1);
  for (int slot = 0; slot < BuffetSlots::kSupplySlots; ++slot)
    BuffetSlots::Set(BuffetSlots::Kind::Supply, 0, slot, 20001 + slot);
  EXPECT_FALSE(PlayerPreferences::HasKey("CountPurchaseComboItems")) << "the counts live in memory only";
  Later(ComboTabs::allTimeCheckOff[2]);
  // This check has to run at the end of the open time, as it writes the closed stamp. Without it
  // the next one would see 1036800 s, equal to both times together, and close the tab instead of
  // opening it.
  EXPECT_FALSE(ComboTabs::IsOpenTabCombo(2, ComboBoardKind::Mini));
  EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Mini), 1) << "closing alone keeps it";
  Later(ComboTabs::allTimeCheckStart[2]);
  EXPECT_TRUE(ComboTabs::IsOpenTabCombo(2, ComboBoardKind::Mini));
  EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Mini), 0);
  EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Main), 1) << "the other board keeps its own";
  for (int slot = 0; slot < BuffetSlots::kSupplySlots; ++slot)
    EXPECT_EQ(BuffetSlots::Get(BuffetSlots::Kind::Supply, 0, slot), -1);
}

TEST_F(ComboTabClock, KeysCarryTheirOwnSeparators) {
  ComboTabs::IsOpenTabCombo(0);
  ComboTabs::SetTabComboIndex(0, 1);
  // Slots 0 to 2 take the first three ids, so 10006 is the last one stored and 10009 is dropped.
  ComboTabs::SetListSavedShipCombo(0, {10002, 10005, 10006, 10009});  // beyond three: not written
  ComboTabs::SetListSavedDroneCombo(0, {20003});
  EXPECT_TRUE(PlayerPreferences::HasKey("TabComboTimeCheckOff0"));
  EXPECT_EQ(PlayerPreferences::GetInt("IsComboStarted-0", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("TabComboIndex-0", -1), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("ShipIndexCombo-0-2", -1), 10006);
  EXPECT_EQ(PlayerPreferences::GetInt("DroneIndexCombo-0-0", -1), 20003);
  // With 0 as the default, reading -1 shows that the empty entry was written and is not just
  // missing.
  EXPECT_EQ(PlayerPreferences::GetInt("DroneIndexCombo-0-1", 0), -1);
  // Exactly the open time, since that is when tab 0 gets a closed stamp; a second later the check
  // would restart it without writing one.
  Later(ComboTabs::allTimeCheckOff[0]);
  ComboTabs::IsOpenTabCombo(0);
  EXPECT_TRUE(PlayerPreferences::HasKey("TabComboTimeCheckStart0"));
  EXPECT_EQ(BuffetSlots::Key(BuffetSlots::Kind::Fighter, 2, 1), "SLOT_SHIP_BUFFET_PACK_2_1");
  EXPECT_EQ(BuffetSlots::Key(BuffetSlots::Kind::Supply, 0, 3), "SLOT_ITEMS_BUFFET_PACK_0_3");
}

TEST(ComboDraws, TheLevelFollowsTheStageReached) {
  const struct {
    int stage;
    // The stages lie on either side of each unlock: 35 and 36, then 60 and 61.
    std::set<int> levels;
  } cases[] = {{0, {0}}, {35, {0}}, {36, {0, 1}}, {60, {0, 1}}, {61, {0, 1, 2}}};
  engine::Random random;
  random.Seed(3);
  for (const auto& c : cases) {
    std::set<int> seen;
    // Among three equally likely levels, the chance that a given one is missed 200 times is (2/3)
    // to the power 200, so the set can be compared exactly.
    for (int draw = 0; draw < 200; ++draw) seen.insert(ComboTabs::DrawComboLevel(c.stage, random));
    EXPECT_EQ(seen, c.levels) << c.stage;
  }
}

TEST(ComboDraws, ATrimKeepsThreeInTheirOrder) {
  engine::Random random;
  random.Seed(5);
  std::set<std::vector<int>> seen;
  for (int draw = 0; draw < 100; ++draw) {
    std::vector<int> offers = {1, 2, 3, 4, 5};
    ComboTabs::KeepThreeAtRandom(offers, random);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_TRUE(std::is_sorted(offers.begin(), offers.end()));
    seen.insert(offers);
  }
  // Three of five can be kept in ten ways, so more than five different results rule out a fixed
  // choice.
  EXPECT_GT(seen.size(), 5u) << "the trim is drawn";
  // A list already within the limit never enters the loop and comes back unchanged.
  std::vector<int> two = {7, 8};
  ComboTabs::KeepThreeAtRandom(two, random);
  EXPECT_EQ(two, (std::vector<int>{7, 8}));
}

}  // namespace
