// The market's stock: a seeded draw (free cells, discounts, rows), the draw that finds no row
// left, prices and stock limits, the six-hour clock, reset costs and the daily reset, the
// attention test, and what devices and cards a purchase gives.
#include "game/shop/market_stock/Board_BigShop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/Random.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

// Three cells a group is also the most the device table can fill, since it has three rows and rows
// never repeat within a group.
constexpr std::array<int, 3> kTemplateCells{3, 3, 3};

// One seeded generator and one hand-moved clock serve a whole test, so a failing draw repeats on
// the next run. The cells themselves are read and written through the static accessors.
class MarketStockTest : public ::testing::Test {
 protected:
  // The product is cast to 64 bits because six hours is 21,600,000,000 microseconds, more than 32
  // bits hold.
  void Pass(double seconds) { run.clock->Advance(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6))); }

  foundation::testing::ManualClockRun run;
  engine::Random random{11};
};

// The two player flags run on cycles of two and three, so all four combinations come up within any
// six draws; draw 0 is premium without the overdrive stat, draw 1 the opposite.
TEST_F(MarketStockTest, ADrawFillsEveryCellWithDistinctRowsAndItsGroupsDiscounts) {
  for (int draw = 0; draw < 40; ++draw) {
    Board_BigShop::Draw{random, draw % 2 == 0, draw % 3 != 0}.Shop(kTemplateCells);
    for (int g = 0; g < Board_BigShop::kGroups; ++g) {
      std::set<int> rows;
      for (int i = 0; i < 3; ++i) {
        const int row = Board_BigShop::GetCellIndex(g, i);
        ASSERT_GE(row, 0);
        rows.insert(row);
        const int percent = Board_BigShop::GetCellSaleOff(g, i);
        // Indexed by group. The stored percentage is the share still paid, not the share taken
        // off: at 4 a 350 gem card pack costs 14. Zero marks a free cell, which is why it is left
        // out of the range check.
        const std::array<int, 3> low{75, 35, 4}, high{90, 65, 14};
        if (percent != 0) {
          EXPECT_GE(percent, low[static_cast<std::size_t>(g)]);
          EXPECT_LE(percent, high[static_cast<std::size_t>(g)]);
        }
        // A draw also puts the purchase count back to 0 and the device count back to 1, so nothing
        // bought from the previous stock counts against the new one.
        EXPECT_EQ(Board_BigShop::GetCellStockCount(g, i), 0);
        EXPECT_EQ(Board_BigShop::GetDeviceCountValue(g, i), 1);
        if (g == 0 && draw % 2 == 0) {
          EXPECT_NE(row, 0) << "a premium member is never offered energy";
        }
        if (g == 0 && draw % 3 == 0) {
          EXPECT_NE(row, Board_BigShop::kOverdrivePack) << "no overdrive without tech stat 4";
        }
      }
      // In the device group three distinct rows mean that every draw offers all three packs.
      EXPECT_EQ(rows.size(), 3u) << "rows are distinct within a group";
    }
  }
}

// Tallies the weights alone, without touching the stored cells: a weight of 100 means the group
// gets its free cell.
TEST_F(MarketStockTest, FreeCellsComeWithSeventyOrThirtyPercentAndLoseTheDeviceOneHalfTheTime) {
  int none = 0, two = 0, deviceFree = 0;
  constexpr int kDraws = 4000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const std::array<int, 3> w = Board_BigShop::Draw{random}.FreeWeights();
    const int free = (w[0] == 100) + (w[1] == 100) + (w[2] == 100);
    none += free == 0;
    two += free == 2;
    deviceFree += w[1] == 100;
  }
  // One group is chosen with 0.7, and is the device group a third of the time; two are chosen with
  // 0.3, and include it two thirds of the time. That gives 0.433, halved to about 0.217. The
  // tolerance of 0.03 is over four standard deviations at 4000 draws.
  EXPECT_NEAR(deviceFree / static_cast<double>(kDraws), (0.7 / 3 + 0.3 * 2 / 3) * 0.5, 0.03);
  // No free cell is left when the device group was the only one chosen and then lost its weight,
  // about 0.117 of the draws.
  EXPECT_GT(none, 0) << "some draws have no free cell at all";
  EXPECT_GT(two, 0);
}

TEST_F(MarketStockTest, AGroupWithMoreCellsThanRowsLeavesTheRestEmptyInsteadOfLoopingForEver) {
  foundation::testing::LogCapture log;
  // A premium member without tech stat 4 may draw five of the seven resource rows.
  Board_BigShop::Draw{random, true, false}.Group(0, 7, 0, true);
  // Rows 0 (energy) and 2 (overdrive) are barred here, so seven cells compete for rows 1, 3, 4, 5
  // and 6. Cells are counted rather than named, and the last one must still read the default of
  // -1.
  int drawn = 0;
  for (int i = 0; i < 7; ++i) drawn += Board_BigShop::GetCellIndex(0, i) >= 0;
  EXPECT_EQ(drawn, 5);
  EXPECT_EQ(Board_BigShop::GetCellIndex(0, 6), -1);
  EXPECT_FALSE(log.texts().empty());
  Board_BigShop::Draw{random}.Group(1, 4, 100, true);
  EXPECT_EQ(Board_BigShop::GetCellIndex(1, 3), -1) << "three device packs";
}

// Every cell starts with values that a draw would overwrite, so a kept cell and a redrawn one can
// be told apart afterwards.
TEST_F(MarketStockTest, ALayoutRedrawsTheResourcesWithoutAFreeCellOnlyForAPremiumMemberShownEnergy) {
  const struct {
    const char* name;
    bool premium;
    int energyCell;  // the resource cell holding the energy pack, -1 for none
    bool redrawn;
  } cases[] = {
      {"a premium member shown energy", true, 1, true},
      {"a premium member without it", true, -1, false},
      {"anyone else", false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int g = 0; g < Board_BigShop::kGroups; ++g)
      for (int i = 0; i < 3; ++i) {
        // Group 1 gets rows 0 to 2 and the others rows 1 to 3, except that the energy cell gets
        // row 0. With energyCell 1 the resource rows are 1, 0 and 3; with -1 no cell holds energy.
        Board_BigShop::SetCellIndex(g, i, g == 0 && i == c.energyCell ? 0 : i + 1 - (g == 1));
        Board_BigShop::SetCellSaleOff(g, i, i == 2 ? 0 : 50);  // cell 2 free
        Board_BigShop::SetCellStockCount(g, i, 1);
      }
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces for one between macro arguments.
    EXPECT_EQ((Board_BigShop::Draw{random, c.premium}.Refill(kTemplateCells)), c.redrawn);
    for (int g = 0; g < Board_BigShop::kGroups; ++g)
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(g * 10 + i);
        if (g == 0 && c.redrawn) {
          EXPECT_NE(Board_BigShop::GetCellIndex(g, i), 0) << "no energy pack";
          EXPECT_NE(Board_BigShop::GetCellSaleOff(g, i), 0) << "no free cell";
          EXPECT_EQ(Board_BigShop::GetCellStockCount(g, i), 0);
        } else {
          EXPECT_EQ(Board_BigShop::GetCellSaleOff(g, i), i == 2 ? 0 : 50) << "kept";
          EXPECT_EQ(Board_BigShop::GetCellStockCount(g, i), 1);
        }
      }
  }
}

TEST_F(MarketStockTest, PricesInSinglePrecisionAndStockLimits) {
  Board_BigShop::SetCellSaleOff(1, 0, 35);
  // 1000 × 35 / 100 is 350, and a device count of 2 doubles it below. The resource price further
  // down has no such factor: 7200 × 90 / 100 is 6480.
  EXPECT_EQ(Board_BigShop::CellPrice(1, 0, Board_BigShop::DevicePacks[1]), 350);
  Board_BigShop::SetDeviceCountValue(1, 0, 2);
  EXPECT_EQ(Board_BigShop::CellPrice(1, 0, Board_BigShop::DevicePacks[1]), 700);
  Board_BigShop::SetCellSaleOff(0, 1, 90);
  EXPECT_EQ(Board_BigShop::CellPrice(0, 1, Board_BigShop::ResourcePacks[3]), 6480);
  // A percentage of 0 is what makes the cell free, so row 1 gives the free table's 5000 coins and
  // not the priced table's 12000.
  Board_BigShop::SetCellSaleOff(0, 2, 0);
  Board_BigShop::SetCellIndex(0, 2, 1);
  EXPECT_EQ(Board_BigShop::CellPack(0, 2).packValues, 5000) << "a free cell sells from its free table";
  // The limit follows the price passed in, not the pack: the same pack allows two takes at price 0
  // and one at 200.
  EXPECT_EQ(Board_BigShop::StockLimit(0, Board_BigShop::DevicePacks[0]), 2);
  EXPECT_EQ(Board_BigShop::StockLimit(200, Board_BigShop::DevicePacks[0]), 1);
}

TEST_F(MarketStockTest, TheClockDrawsAtSixHoursAndWhenSetBack) {
  run.SetLocal(0, 2026, 3, 4, 10);
  double elapsed = 0;
  Board_BigShop::SetResetCount(2);
  EXPECT_TRUE(Board_BigShop::ClockDue(elapsed)) << "never stamped";
  EXPECT_EQ(Board_BigShop::resetCount(), 0);
  Board_BigShop::SetResetCount(2);
  // One second short of the limit. This refusal must not stamp the timer, or the next second would
  // not complete the six hours; the limit itself already counts as due.
  Pass(21599);
  EXPECT_FALSE(Board_BigShop::ClockDue(elapsed));
  Pass(1);
  EXPECT_TRUE(Board_BigShop::ClockDue(elapsed));
  EXPECT_EQ(Board_BigShop::resetCount(), 2) << "a timed draw keeps the reset counter";
  // A full interval is left because the draw that was due has just stamped the current time.
  EXPECT_DOUBLE_EQ(Board_BigShop::SecondsToDraw(), Board_BigShop::maxTime);
  // The last stamp was made at 16:00, six hours after the first, so 9:00 lies before it and the
  // elapsed time is negative. The counter still held 2, which shows that this path clears it.
  run.SetLocal(0, 2026, 3, 4, 9);
  EXPECT_TRUE(Board_BigShop::ClockDue(elapsed)) << "the clock was set back";
  EXPECT_EQ(Board_BigShop::resetCount(), 0);
}

TEST_F(MarketStockTest, ResetCostsAndTheDailyReset) {
  // The table has four prices, so a counter past its end, such as 9, pays the last one.
  const struct { int counter, cost; } costs[] = {{0, 0}, {1, 30}, {2, 90}, {3, 150}, {9, 150}};
  for (const auto& c : costs) {
    Board_BigShop::SetResetCount(c.counter);
    EXPECT_EQ(Board_BigShop::ResetCost(), c.cost) << c.counter;
  }
  // Without the key the counter reads -1, which the daily reset turns into 0, a free reset. A used
  // counter of 4 goes to 1 instead, so its next reset costs 30 gems.
  PlayerPreferences::DeleteKey("SHOP_RS_COUNT");
  Board_BigShop::ResetDaily();
  EXPECT_EQ(Board_BigShop::resetCount(), 0);
  Board_BigShop::SetResetCount(4);
  Board_BigShop::ResetDaily();
  EXPECT_EQ(Board_BigShop::resetCount(), 1);
}

TEST_F(MarketStockTest, AttentionWhileACellIsUndrawnOrAFreeCellUntaken) {
  EXPECT_TRUE(Board_BigShop::HasFreeDevice()) << "never drawn";
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i) {
      Board_BigShop::SetCellIndex(g, i, i);
      Board_BigShop::SetCellSaleOff(g, i, 50);
    }
  EXPECT_FALSE(Board_BigShop::HasFreeDevice());
  Board_BigShop::SetCellSaleOff(2, 1, 0);
  EXPECT_TRUE(Board_BigShop::HasFreeDevice());
  // A free cell may be taken twice, but one take is enough to end the attention mark.
  Board_BigShop::SetCellStockCount(2, 1, 1);
  EXPECT_FALSE(Board_BigShop::HasFreeDevice()) << "a free cell counts until its first take";
  // Index 3 is a fourth cell; undrawn as it is, it must not raise the mark.
  Board_BigShop::SetCellIndex(0, 3, -1);
  EXPECT_FALSE(Board_BigShop::HasFreeDevice()) << "only the first three cells of a group";
}

TEST_F(MarketStockTest, DevicePacksRanksAndCards) {
  const std::size_t owned = Device_Saved_Data::GetAllDevices().size();
  for (int n = 0; n < 200; ++n) {
    // The count belongs to the cell and not to the row, so both calls below give one device per
    // round.
    Board_BigShop::SetDeviceCountValue(1, 0, 1);
    // Row 2 draws ranks by deviceRate3, whose first weight is 0: the running sum there is never
    // above a draw, so rank 0 cannot come out.
    for (const DevicePtr& device : Board_BigShop::MakeDevices(0, 2, random))
      EXPECT_NE(device->rank, 0) << "pack 2 has no rank C";
    for (const DevicePtr& device : Board_BigShop::MakeDevices(0, -1, random)) {
      EXPECT_EQ(device->rank, 0) << "the free box is rank C";
      // A rank C id is the type times 1000 plus 11, so types 1 to 5 give 1011 to 5011.
      EXPECT_GE(device->id, 1011);
      EXPECT_LE(device->id, 5011);
      EXPECT_EQ(device->id % 1000, 11);
    }
  }
  Board_BigShop::SetDeviceCountValue(1, 1, 3);
  EXPECT_EQ(Board_BigShop::MakeDevices(1, 0, random).size(), 3u);
  // 200 rounds of two devices make 400, and the pack of three brings 403. Counting from the
  // inventory's size at the start keeps devices already owned out of the sum.
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), owned + 403);
  // Position 5 holds pack number 102, a ship pack as it is not below 101, and goes to ship 10002.
  // Position 2 holds pack number 2, which goes to drone 20003.
  Board_BigShop::GrantCards(Board_BigShop::DronePacks[5], 3);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerCards(10002), 3);
  Board_BigShop::GrantCards(Board_BigShop::DronePacks[2], 3);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20003), 3);
}

}  // namespace
