// The catalogue: every ready-made bundle against its golden row, the accessors' premium
// conversion (once, in the shared rows) and the login calendar's later cycles.
#include "game/records/bundles/Shop_Pack.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

// Must follow the order of Shop_Pack::Index, because Row looks names up by reward index. The array
// size is fixed, so a name left out would still compile: the later names would move down by one
// and the last entry would be null.
constexpr std::array<const char*, Shop_Pack::kRewardIndices> kNames{
    "Gcoins",  "Gems",      "Item0",    "Item1",       "Item2",      "Item3",      "Overdrive",   "Energy",  "DeviceC",
    "DeviceB", "DeviceA",   "DeviceS",  "DeviceSS",    "DroneExp",   "DroneCards", "PlayerCards", "Key0",    "Key1",
    "Key2",    "WingCoins", "VipPoint", "TimeRewards", "ArenaMedal", "PvPMedal",   "TryDrone",    "TryShip", "Premium"};

// Writes one bundle as one line of the golden text. Row 1 of PackDaily becomes "PackDaily 1:
// DeviceB=2 Key0=30 Key1=30 WingCoins=20 x2".
std::string Row(const std::string& name, const std::string& row, const Shop_Pack& pack) {
  std::string line = name + " " + row + ":";
  // Goes through the class's own readers, so the golden comparison exercises them too. Only
  // amounts above 0 appear, in index order; an empty bundle ends right after the colon, as in
  // "allVipRewards 0:".
  for (const int index : Shop_Pack::GetListIndexRewards(pack))
    line += " " + std::string(kNames[static_cast<std::size_t>(index)]) + "=" +
            std::to_string(Shop_Pack::GetValueByIndex(pack, index));
  // A multiple of 0 is left out, which is why most golden rows have no "x" part.
  if (pack.multipleBonus != 0) line += " x" + std::to_string(pack.multipleBonus);
  return line + "\n";
}

// Numbers rows from 0, matching the index callers use, so a moved row shows up as a difference
// even when its amounts are unchanged.
std::string Table(const std::string& name, const std::vector<Shop_Pack>& table) {
  std::string text;
  for (std::size_t row = 0; row < table.size(); ++row) text += Row(name, std::to_string(row), table[row]);
  return text;
}

// The text begins right after the opening parenthesis and ends with a line break, exactly as Row
// produces it. Everything between the delimiters counts, including spaces and blank lines, so no
// notes can be put inside. A deliberate change to a catalogue amount needs the same change here.
constexpr const char* kGolden = R"(PremiumDailyRewards 0: Gems=300 DroneCards=20 PlayerCards=10
BoxRewardsRoot 0: Gcoins=68 Item0=1 Item1=1 Item2=1 Item3=1 Overdrive=1 Energy=20 DeviceC=1 DroneExp=1 WingCoins=2
BoxRewardsRoot 1: Gcoins=68 Gems=1 Item0=2 Item1=2 Item2=2 Item3=2 Overdrive=2 Energy=2 DeviceC=2 DeviceB=1 DroneExp=1 DroneCards=1 PlayerCards=1 WingCoins=6 VipPoint=1
BoxRewardsRoot 2: Gcoins=68 Gems=1 DeviceB=1 DeviceA=1 DroneExp=1 DroneCards=5 PlayerCards=3 WingCoins=15 VipPoint=1
PackSpec 0: Gcoins=250000 Gems=3000 Key1=60 Key2=30 x12
PackSpec 1: Gcoins=600000 Gems=6500 Key2=60 WingCoins=280 x12
PackSpec 2: Gcoins=99999 Gems=1200 Key1=30 x12
PackWeekly 0: Gcoins=25000 Gems=300 Key1=25 x4
PackWeekly 1: Gems=2000 Key1=180 Key2=45 x5
PackWeekly 2: Gems=4900 DeviceS=1 Key2=60 WingCoins=300 x6
PackWeekly 3: Gems=9999 DeviceSS=1 Key2=120 WingCoins=666 x5
PackWeekly 4: Gems=29000 DeviceSS=2 Key2=150 WingCoins=1500 x8
PackDaily 0: Gems=30 Overdrive=3
PackDaily 1: DeviceB=2 Key0=30 Key1=30 WingCoins=20 x2
PackDaily 2: DeviceA=3 Key1=30 Key2=30 WingCoins=120 x3
PackDailyVideo 0: Gcoins=3000 Gems=15
PackDailyVideo 1: Gcoins=5000 Gems=20 PlayerCards=2
PackDailyVideo 2: Gcoins=10000 Gems=25 DroneCards=3 PlayerCards=3
allBattlePassPacksRoot 0.0: Gcoins=3000
allBattlePassPacksRoot 0.1: Gcoins=35000
allBattlePassPacksRoot 1.0: Energy=20
allBattlePassPacksRoot 1.1: DroneCards=10
allBattlePassPacksRoot 2.0: Overdrive=1
allBattlePassPacksRoot 2.1: Item1=10
allBattlePassPacksRoot 3.0: Gcoins=5000
allBattlePassPacksRoot 3.1: Gems=300
allBattlePassPacksRoot 4.0: Energy=20
allBattlePassPacksRoot 4.1: PlayerCards=10
allBattlePassPacksRoot 5.0: DroneExp=5000
allBattlePassPacksRoot 5.1: Gcoins=50000
allBattlePassPacksRoot 6.0: Overdrive=2
allBattlePassPacksRoot 6.1: Item0=10
allBattlePassPacksRoot 7.0: Gems=30
allBattlePassPacksRoot 7.1: Gems=350
allBattlePassPacksRoot 8.0: Item1=2
allBattlePassPacksRoot 8.1: Item2=10
allBattlePassPacksRoot 9.0: DroneExp=6000
allBattlePassPacksRoot 9.1: DroneCards=15
allBattlePassPacksRoot 10.0: Energy=20
allBattlePassPacksRoot 10.1: Gems=500
allBattlePassPacksRoot 11.0: Item1=2
allBattlePassPacksRoot 11.1: Item0=10
allBattlePassPacksRoot 12.0: DroneExp=8000
allBattlePassPacksRoot 12.1: Gcoins=90000
allBattlePassPacksRoot 13.0: Item1=2
allBattlePassPacksRoot 13.1: PlayerCards=20
allBattlePassPacksRoot 14.0: Overdrive=2
allBattlePassPacksRoot 14.1: DroneCards=30
allBattlePassPacksRoot 15.0: Gems=100
allBattlePassPacksRoot 15.1: Gems=500
allBattlePassPacksRoot 16.0: Gcoins=10000
allBattlePassPacksRoot 16.1: Gcoins=50000
allBattlePassPacksRoot 17.0: Energy=20
allBattlePassPacksRoot 17.1: PlayerCards=10
allBattlePassPacksRoot 18.0: DroneExp=5000
allBattlePassPacksRoot 18.1: Gcoins=50000
allBattlePassPacksRoot 19.0: Item0=1
allBattlePassPacksRoot 19.1: Item0=10
allBattlePassPacksRoot 20.0: Gems=30
allBattlePassPacksRoot 20.1: Gems=350
allBattlePassPacksRoot 21.0: Item3=1
allBattlePassPacksRoot 21.1: Item2=10
allBattlePassPacksRoot 22.0: DroneExp=6000
allBattlePassPacksRoot 22.1: DroneCards=15
allBattlePassPacksRoot 23.0: Energy=20
allBattlePassPacksRoot 23.1: Gems=500
allBattlePassPacksRoot 24.0: Item2=1
allBattlePassPacksRoot 24.1: Item3=10
allBattlePassPacksRoot 25.0: DroneExp=8000
allBattlePassPacksRoot 25.1: Gcoins=90000
allBattlePassPacksRoot 26.0: Item1=2
allBattlePassPacksRoot 26.1: PlayerCards=20
allBattlePassPacksRoot 27.0: Overdrive=2
allBattlePassPacksRoot 27.1: DroneCards=30
allBattlePassPacksRoot 28.0: Gcoins=30000
allBattlePassPacksRoot 28.1: Gcoins=200000
allBattlePassPacksRoot 29.0: Gems=100
allBattlePassPacksRoot 29.1: Gems=1000
allFightBossRewards 0: Gems=10 DroneExp=5000 DroneCards=6 WingCoins=6
allFightBossRewards 1: Gems=20 DroneExp=6500 DroneCards=8 WingCoins=6
allFightBossRewards 2: Gems=30 DroneExp=8000 DroneCards=8 WingCoins=8
allFightBossRewards 3: Gems=40 DroneExp=11000 DroneCards=9 WingCoins=8
allFightBossRewards 4: Gems=50 DroneExp=15000 DroneCards=9 WingCoins=9
allFightBossRewards 5: Gems=60 DroneExp=18000 DroneCards=10 WingCoins=9
allFightBossRewards 6: Gems=65 DroneExp=20000 DroneCards=10 WingCoins=9
allFightBossRewards 7: Gems=70 DroneExp=22000 DroneCards=10 WingCoins=10
allFightBossRewards 8: Gems=75 DroneExp=25000 DroneCards=11 WingCoins=10
allFightBossRewards 9: Gems=80 DroneExp=30000 DroneCards=11 WingCoins=10
allFightBossRewards 10: Gems=85 DroneExp=33000 DroneCards=12 WingCoins=11
allFightBossRewards 11: Gems=90 DroneExp=35000 DroneCards=12 WingCoins=11
allFightBossRewards 12:
allFightBossRewards 13:
allFightBossRewards 14: Gems=95 DroneExp=36000 DroneCards=12 WingCoins=11
allFightBossRewards 15: Gems=100 DroneExp=38000 DroneCards=12 WingCoins=12
allFightBossRewards 16: Gems=105 DroneExp=39000 DroneCards=15 WingCoins=12
allFightBossRewards 17:
allFightBossRewards 18:
allFightBossRewards 19: Gems=110 DroneExp=40000 DroneCards=15 WingCoins=15
allVipRewards 0:
allVipRewards 1: Gcoins=20000 DeviceB=2 PlayerCards=20
allVipRewards 2: Gcoins=30000 PlayerCards=30 Key1=60
allVipRewards 3: Gcoins=60000 DeviceA=1 PlayerCards=60 WingCoins=80
allVipRewards 4: Gcoins=80000 DeviceS=1 PlayerCards=80 Key2=30
allVipRewards 5: DeviceS=1 PlayerCards=120 Key2=60 WingCoins=150
allVipRewards 6: Gcoins=100000 DeviceSS=1 PlayerCards=200 Key2=90
allVipRewardsFree 0:
allVipRewardsFree 1: Gems=15 Key0=5
allVipRewardsFree 2: Gems=20 Key0=8
allVipRewardsFree 3: Gems=25 Key1=5
allVipRewardsFree 4: Gems=30 Key1=8 WingCoins=5
allVipRewardsFree 5: Gems=40 Key1=10 WingCoins=8
allVipRewardsFree 6: Gems=50 Key2=5 WingCoins=10
allLogInRewardsRoot 0: Gems=10 TimeRewards=1
allLogInRewardsRoot 1: Gems=15 Energy=50 VipPoint=10
allLogInRewardsRoot 2: Gems=10 WingCoins=15
allLogInRewardsRoot 3: Gems=20 Key1=5 VipPoint=5
allLogInRewardsRoot 4: Gems=10 TimeRewards=1
allLogInRewardsRoot 5: Gems=10 WingCoins=10
allLogInRewardsRoot 6: Gems=30 Key2=5 VipPoint=10
allLogInRewardsRoot 7: Gems=10 TimeRewards=1
allLogInRewardsRoot 8: Gems=15 WingCoins=15 VipPoint=5
allLogInRewardsRoot 9: Gems=10 Key0=10
allLogInRewardsRoot 10: Gems=10 Item0=5
allLogInRewardsRoot 11: Gems=20 Key1=10 VipPoint=5
allLogInRewardsRoot 12: Gems=10 TimeRewards=1
allLogInRewardsRoot 13: Gems=10 WingCoins=10
allLogInRewardsRoot 14: Gems=30 Key2=10 VipPoint=10
allLogInRewardsRoot 15: Gems=10 TimeRewards=1
allLogInRewardsRoot 16: Gems=15 Key0=10 VipPoint=5
allLogInRewardsRoot 17: Gems=10 WingCoins=15
allLogInRewardsRoot 18: Gems=20 Key1=10 VipPoint=5
allLogInRewardsRoot 19: Gems=10 TimeRewards=1
allLogInRewardsRoot 20: Gems=10 WingCoins=10
allLogInRewardsRoot 21: Gems=30 Key2=5 VipPoint=10
allLogInRewardsRoot 22: Gems=10 TimeRewards=1
allLogInRewardsRoot 23: Gems=15 WingCoins=15 VipPoint=5
allLogInRewardsRoot 24: Gems=10 Key0=10
allLogInRewardsRoot 25: Gems=10 Item0=5
allLogInRewardsRoot 26: Gems=20 Key1=10 VipPoint=5
allLogInRewardsRoot 27: Gems=10 TimeRewards=1
allLogInRewardsRoot 28: Gems=10 WingCoins=10
allLogInRewardsRoot 29: Gems=30 Key2=10 VipPoint=10
allLogInRewardsRoot2 0: Gems=10 Key0=10
allLogInRewardsRoot2 1: Gems=15 Item0=5 VipPoint=5
allLogInRewardsRoot2 2: Gems=10 WingCoins=15
allLogInRewardsRoot2 3: Gems=20 Key0=5 VipPoint=5
allLogInRewardsRoot2 4: Gems=10 Key1=5
allLogInRewardsRoot2 5: Gems=10 WingCoins=10
allLogInRewardsRoot2 6: Gems=30 Key2=5 VipPoint=10
allLogInRewardsRoot2 7: Gems=10 Item0=5
allLogInRewardsRoot2 8: Gems=15 WingCoins=15 VipPoint=5
allLogInRewardsRoot2 9: Gems=10 Key0=10
allLogInRewardsRoot2 10: Gems=10 TimeRewards=1
allLogInRewardsRoot2 11: Gems=20 Key1=10 VipPoint=5
allLogInRewardsRoot2 12: Gems=10 Item0=5
allLogInRewardsRoot2 13: Gems=10 WingCoins=10
allLogInRewardsRoot2 14: Gems=30 Key2=10 VipPoint=10
allLogInRewardsRoot2 15: Gems=10 Key0=10
allLogInRewardsRoot2 16: Gems=15 Item0=5 VipPoint=5
allLogInRewardsRoot2 17: Gems=10 WingCoins=15
allLogInRewardsRoot2 18: Gems=20 Key0=10 VipPoint=5
allLogInRewardsRoot2 19: Gems=10 Key1=5
allLogInRewardsRoot2 20: Gems=10 WingCoins=10
allLogInRewardsRoot2 21: Gems=30 Key2=5 VipPoint=10
allLogInRewardsRoot2 22: Gems=10 Item0=5
allLogInRewardsRoot2 23: Gems=15 WingCoins=15 VipPoint=5
allLogInRewardsRoot2 24: Gems=10 Key0=10
allLogInRewardsRoot2 25: Gems=10 Item0=5
allLogInRewardsRoot2 26: Gems=20 Key1=10 VipPoint=5
allLogInRewardsRoot2 27: Gems=10 TimeRewards=1
allLogInRewardsRoot2 28: Gems=10 WingCoins=10
allLogInRewardsRoot2 29: Gems=30 Key2=10 VipPoint=10
)";

using CatalogueTest = foundation::testing::StoreTest;

// Joins all tables into one text and compares it once, so a missing, extra or reordered row fails
// as surely as a wrong amount. The tables must be appended in the order of the golden text. It
// also needs rows that no premium member's read has converted, since the Root accessors return the
// shared rows.
TEST_F(CatalogueTest, EveryTableMatchesItsGoldenRows) {
  // A single bundle and not a list, so its row number 0 is given by hand.
  std::string text = Row("PremiumDailyRewards", "0", Shop_Pack::PremiumDailyRewards());
  text += Table("BoxRewardsRoot", Shop_Pack::BoxRewardsRoot());
  text += Table("PackSpec", Shop_Pack::PackSpec());
  text += Table("PackWeekly", Shop_Pack::PackWeekly());
  text += Table("PackDaily", Shop_Pack::PackDaily());
  text += Table("PackDailyVideo", Shop_Pack::PackDailyVideo());
  // Table takes a plain list of bundles, so the pairs are written out here as level.track: "1.0"
  // is the free reward of level 1 and "1.1" its VIP reward.
  const auto& pass = Shop_Pack::allBattlePassPacksRoot();
  for (std::size_t level = 0; level < pass.size(); ++level)
    for (std::size_t track = 0; track < 2; ++track)
      text += Row("allBattlePassPacksRoot", std::to_string(level) + "." + std::to_string(track), pass[level][track]);
  text += Table("allFightBossRewards", Shop_Pack::allFightBossRewards());
  text += Table("allVipRewards", Shop_Pack::allVipRewards());
  text += Table("allVipRewardsFree", Shop_Pack::allVipRewardsFree());
  text += Table("allLogInRewardsRoot", Shop_Pack::allLogInRewardsRoot());
  text += Table("allLogInRewardsRoot2", Shop_Pack::allLogInRewardsRoot2());
  EXPECT_EQ(text, kGolden);
}

TEST_F(CatalogueTest, BundleOperationsAtTheEdges) {
  // Starts with 300 gems and a multiple of 4, the values the checks after AddPacks build on.
  Shop_Pack pack = Shop_Pack::Of({{Shop_Pack::Gems, 300}}, 4);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(pack, -1), 0);
  // The last valid index is 26, so 27 is the first one past the end.
  EXPECT_EQ(Shop_Pack::GetValueByIndex(pack, 27), 0);
  // A multiple alone is not a reward, so the list stays empty although 12 is set.
  EXPECT_TRUE(Shop_Pack::GetListIndexRewards(Shop_Pack::Of({}, 12)).empty());
  // Covers an index both bundles have and one only the source has: gems go from 300 to 305, and
  // Key0 goes from 0 to 2. The source's multiple of 9 differs from the target's 4, so a copied or
  // added multiple would be noticed.
  Shop_Pack::AddPacks(pack, Shop_Pack::Of({{Shop_Pack::Gems, 5}, {Shop_Pack::Key0, 2}}, 9));
  // The parentheses around the vector are needed: the macro would otherwise split its arguments at
  // the comma inside the braces.
  EXPECT_EQ(Shop_Pack::GetListIndexRewards(pack), (std::vector<int>{Shop_Pack::Gems, Shop_Pack::Key0}));
  EXPECT_EQ(Shop_Pack::GetValueByIndex(pack, Shop_Pack::Gems), 305);
  EXPECT_EQ(pack.multipleBonus, 4);
}

TEST_F(CatalogueTest, NonMembersKeepTheirEnergy) {
  // The second read would show a change made by the first, since both return the same shared row.
  for (int read = 0; read < 2; ++read) EXPECT_EQ(Shop_Pack::BoxRewards()[0].amounts[Shop_Pack::Energy], 20);
}

TEST_F(CatalogueTest, MembersGetGemsForEnergyOnceAndForTheRestOfTheRun) {
  // Must come before the first read below, because the conversion happens during a read and only
  // for a member.
  GameDatas::SetProExpiryDateTime(0);  // endless
  // The first pass converts the row and the second finds it converted. If the energy were not
  // cleared, the second read would add another 30 gems and give 75.
  for (int read = 0; read < 2; ++read) {
    // Row 1 is the calendar's second day, the only day with energy. This needs the first cycle's
    // table, so the finished-cycle counter has to be 0.
    const Shop_Pack& day1 = Shop_Pack::allLogInRewards()[1];
    // 15 gems of its own plus 50 × 30 / 50 = 30 for the energy.
    EXPECT_EQ(day1.amounts[Shop_Pack::Gems], 45);
    EXPECT_EQ(day1.amounts[Shop_Pack::Energy], 0);
    // VIP points are not part of the exchange and keep their value.
    EXPECT_EQ(day1.amounts[Shop_Pack::VipPoint], 10);
  }
  // This box has no gems of its own, so the 12 comes wholly from 20 energy: 20 × 30 / 50.
  EXPECT_EQ(Shop_Pack::BoxRewards()[0].amounts[Shop_Pack::Gems], 12);
  // Shows the rounding: 2 × 30 / 50 is 1.2, of which 1 is kept and added to the box's own gem.
  EXPECT_EQ(Shop_Pack::BoxRewards()[1].amounts[Shop_Pack::Gems], 2);
  // Level 1 of the free track holds 20 energy and no gems, so this checks that the pass table's
  // separate loop converts as well.
  EXPECT_EQ(Shop_Pack::allBattlePassPacks()[1][0].amounts[Shop_Pack::Gems], 12);
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "FREE_VERSION");  // the membership ends
  // The read no longer converts anything, yet the energy is 0 and not 20, because the earlier read
  // overwrote the shared row and nothing restores it.
  EXPECT_EQ(Shop_Pack::BoxRewards()[0].amounts[Shop_Pack::Energy], 0);
}

TEST_F(CatalogueTest, AFinishedCycleSwitchesTheCalendarToTheLaterTable) {
  // The two tables differ on the first day: the first cycle gives TimeRewards 1 and the later one
  // Key0 10. One look at each reward is enough to tell which table was returned.
  EXPECT_EQ(Shop_Pack::allLogInRewards()[0].amounts[Shop_Pack::TimeRewards], 1);
  // Set between two reads in the same run, so the next check also shows that the table is chosen
  // anew on each call.
  PlayerPreferences::SetInt("RESET_DAILY_GIFT_COUNT", 1);
  EXPECT_EQ(Shop_Pack::allLogInRewards()[0].amounts[Shop_Pack::Key0], 10);
}

}  // namespace
