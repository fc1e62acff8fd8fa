/*
 * Checks that stage progress survives the trip between the cached readers and the device store,
 * and that the rules built on it give fixed answers. Tests read results in two ways: through the
 * accessors, and straight from the store with PlayerPreferences, which shows what was really
 * written. Direct store writes made after a value is cached are unseen until RefreshDatas runs, so
 * order matters in most tests. Reading StageTarget can itself change the store, so tests choose
 * the zone count with care.
 */
#include "game/stage_content/tables/Stage_Datas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

// Googletest builds a new fixture object for each test, so the engine, and with it the store,
// starts afresh and no test depends on progress left by another.
class Stage_DatasTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine headless;
};

TEST_F(Stage_DatasTest, StageTargetClimbsOneStagePerReadTowardTheUnlockedZone) {
  EXPECT_EQ(Stage_Datas::StageTarget(), 0);  // fresh store: 0 < 0 × 10 is false
  EXPECT_EQ(Stage_Datas::ZoneUnlocked(), 0);

  // These writes bypass the setters, and both values were cached by the reads above, so without
  // RefreshDatas the old zeros would still be answered.
  PlayerPreferences::SetInt("StageTarget", 17);
  PlayerPreferences::SetInt("ZoneUnlocked", 2);
  Stage_Datas::RefreshDatas();
  // The limit is 10 × 2 = 20: 17 climbs to 18, 19 and 20 on three reads, and the fourth read
  // leaves 20 because 20 < 20 is false.
  for (int expected : {18, 19, 20, 20}) EXPECT_EQ(Stage_Datas::StageTarget(), expected);
  EXPECT_EQ(PlayerPreferences::GetInt("StageTarget", 0), 20);

  // With 4 zones the product 10 × 4 = 40 lies above 25, so only the condition on the zone count
  // keeps the target from climbing.
  Stage_Datas::SetZoneUnlocked(4);  // every zone open: the target stays where it is
  Stage_Datas::SetStageTarget(25);
  EXPECT_EQ(Stage_Datas::StageTarget(), 25);
  EXPECT_EQ(PlayerPreferences::GetInt("ZoneUnlocked", 0), 4);

  Stage_Datas::SetStageTarget(60);
  EXPECT_EQ(Stage_Datas::StageTarget(), Stage_Datas::MAX_STAGE_INDEX);
  EXPECT_EQ(PlayerPreferences::GetInt("StageTarget", 0), 49);
}

// With 3 zones open and a target of 5, a single StageTarget read would store 6, so these rules
// have to look at the target by another way.
TEST_F(Stage_DatasTest, RulesThatReadTheTargetNeverMakeItClimb) {
  Stage_Datas::SetZoneUnlocked(3);
  Stage_Datas::SetStageTarget(5);
  for (int i = 0; i < 4; ++i) {
    Stage_Datas::GetItemCount(i);
    Stage_Datas::IsUnlockSMissionWithStage(i);
    Stage_Datas::IsUnlockXMission(12);
    Stage_Datas::IsUnlockSMissionCCC(9);
  }
  Stage_Datas::CheckXMissionFixBalance();
  // The store is read directly, since asking StageTarget here would raise the value under test.
  EXPECT_EQ(PlayerPreferences::GetInt("StageTarget", 0), 5);
}

// Each case writes through a setter, compares the raw key, then drops the caches and reads back. A
// renamed key fails the first check, and it would also lose the progress already stored on
// players' devices.
TEST_F(Stage_DatasTest, ProgressIsStoredUnderItsExactKeys) {
  struct Case {
    const char* key;
    std::function<void()> write;
    int stored;
    std::function<int()> read;
  } cases[] = {
      {"StarStageMaster12_1", [] { Stage_Datas::SetStarStageMaster(12, 1, 3); }, 3,
       [] { return Stage_Datas::GetStarStageMaster(12, 1); }},
      {"StarStageBranch7_2", [] { Stage_Datas::SetStarStageBranch(7, 2, 2); }, 2,
       [] { return Stage_Datas::GetStarStageBranch(7, 2); }},
      {"X_MISSION_UNLOCK", [] { Stage_Datas::SetXMissionUnlock(130); }, 130,
       [] { return Stage_Datas::XMissionUnlock(); }},
      {"IsNotStrongest", [] { Stage_Datas::SetIsNotStrongest(false); }, 0,
       [] { return int{Stage_Datas::IsNotStrongest()}; }},
      {"IsIgroneStrongest", [] { Stage_Datas::SetIsIgroneStrongest(true); }, 1,
       [] { return int{Stage_Datas::IsIgroneStrongest()}; }},
      {"FisrtCheckStrong", [] { Stage_Datas::SetFisrtCheckStrong(true); }, 1,
       [] { return int{Stage_Datas::FisrtCheckStrong()}; }},
      {"DefeatStageIndex", [] { Stage_Datas::SetDefeatStageIndex(14); }, 14,
       [] { return Stage_Datas::defeatStageIndex(); }},
      {"DefeatStageMode", [] { Stage_Datas::SetDefeatStageMode(2); }, 2, [] { return Stage_Datas::defeatStageMode(); }},
      {"ItemSelected3", [] { Stage_Datas::SetItemSelected(3, true); }, 1,
       [] { return int{Stage_Datas::IsItemSelected(3)}; }},
      {"ItemCount1", [] { Stage_Datas::SetItemCount(1, 9); }, 9, [] { return Stage_Datas::GetItemCount(1); }},
      {"ZoneUnlocked", [] { Stage_Datas::SetZoneUnlocked(3); }, 3, [] { return Stage_Datas::ZoneUnlocked(); }},
  };
  // The cases share one store. The target stays 0 there, so the refill of start items is active
  // during the ItemCount1 case, but a count of 9 is not below 1 and is kept.
  for (const Case& c : cases) {
    c.write();
    // The default -99 equals none of the expected values, so a key that was never written cannot
    // pass by accident.
    EXPECT_EQ(PlayerPreferences::GetInt(c.key, -99), c.stored) << c.key;
    Stage_Datas::RefreshDatas();
    EXPECT_EQ(c.read(), c.stored) << c.key;
  }
}

// IsNotStrongest is the flag that starts out true; a fresh player must read as such without
// anything being stored first.
TEST_F(Stage_DatasTest, FreshStoreDefaults) {
  EXPECT_TRUE(Stage_Datas::IsNotStrongest());
  EXPECT_FALSE(Stage_Datas::IsIgroneStrongest());
  EXPECT_EQ(Stage_Datas::XMissionUnlock(), -1);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 4);
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 3);
  PlayerPreferences::SetInt("IsIgroneStrongest", 2);  // only exactly 1 reads as set
  EXPECT_FALSE(Stage_Datas::IsIgroneStrongest());
}

// The first read fills the cache, so the later raw 0 goes unnoticed, while the setter changes the
// cached value too.
TEST_F(Stage_DatasTest, SelectedItemsAreLoadedOnceFromTheStore) {
  PlayerPreferences::SetInt("ItemSelected1", 1);
  EXPECT_TRUE(Stage_Datas::IsItemSelected(1));
  PlayerPreferences::SetInt("ItemSelected1", 0);  // written behind the cache's back
  EXPECT_TRUE(Stage_Datas::GetItemSelected()[1]);
  Stage_Datas::SetItemSelected(1, false);
  EXPECT_FALSE(Stage_Datas::IsItemSelected(1));
}

// Covers both sides of the limit: at target 2 an empty item 2 goes back to 4 and is stored, at
// target 3 it stays 0. No zone is open, so the target does not climb between the steps.
TEST_F(Stage_DatasTest, ItemCountsAreRefilledOnlyOnTheFirstStages) {
  Stage_Datas::SetItemCount(2, 0);
  Stage_Datas::SetStageTarget(2);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 4);
  EXPECT_EQ(PlayerPreferences::GetInt("ItemCount2", -1), 4);
  Stage_Datas::SetStageTarget(3);
  // The count has to be emptied again, because the read at target 2 has already stored 4.
  Stage_Datas::SetItemCount(2, 0);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 0);
}

// Stage 40 has 3 + 3 + 3 = 9 stars and stage 41 has 3 + 2 + 3 = 8, so one missing star in a single
// mode separates the two.
TEST_F(Stage_DatasTest, StarsAndMissionTiers) {
  for (int mode = 0; mode < 3; ++mode) Stage_Datas::SetStarStageMaster(40, mode, 3);
  Stage_Datas::SetStarStageMaster(41, 0, 3);
  Stage_Datas::SetStarStageMaster(41, 1, 2);
  Stage_Datas::SetStarStageMaster(41, 2, 3);
  EXPECT_EQ(Stage_Datas::GetAllStageStarCount(40), 9);
  EXPECT_EQ(Stage_Datas::GetAllStageStarCount(41), 8);

  // At 39 even full stars unlock nothing; at 40 the same stars do, which pins the target limit
  // between the two values.
  Stage_Datas::SetStageTarget(39);
  EXPECT_FALSE(Stage_Datas::IsUnlockSMissionWithStage(40));
  EXPECT_FALSE(Stage_Datas::IsUnlockSMissionCCC(9));
  Stage_Datas::SetStageTarget(40);
  EXPECT_TRUE(Stage_Datas::IsUnlockSMissionWithStage(40));
  // The target is high enough here; mode 1 with its 2 stars is what refuses the stage.
  EXPECT_FALSE(Stage_Datas::IsUnlockSMissionWithStage(41));
  EXPECT_TRUE(Stage_Datas::IsUnlockSMissionCCC(9));
  EXPECT_FALSE(Stage_Datas::IsUnlockSMissionCCC(8));

  // The threshold 180 can never be reached while the target is capped at 49.
  Stage_Datas::SetXMissionUnlock(180);
  EXPECT_FALSE(Stage_Datas::IsUnlockXMission(12));
  // The target is 40 as well, so reaching the threshold exactly is enough, and the star limit then
  // falls between 11 and 12.
  Stage_Datas::SetXMissionUnlock(40);
  EXPECT_TRUE(Stage_Datas::IsUnlockXMission(12));
  EXPECT_FALSE(Stage_Datas::IsUnlockXMission(11));
  // The target is still 40, below 130, so the result is 180 whatever threshold was stored before.
  for (int before : {-1, 40, 130}) {
    Stage_Datas::SetXMissionUnlock(before);
    Stage_Datas::CheckXMissionFixBalance();
    EXPECT_EQ(Stage_Datas::XMissionUnlock(), 180) << before;
  }
}

// The energy samples sit in neighbouring pairs where the price steps, such as 4 and 5 or 14 and
// 15. Gate -1 shows that an index below the table still gets an answer, -10.
TEST_F(Stage_DatasTest, FixedRuleTables) {
  struct Case {
    int stage, cost;
  } energy[] = {{0, 5}, {4, 5}, {5, 6}, {14, 6}, {15, 8}, {30, 8}, {31, 9}, {41, 10}, {60, 11}, {61, 12}};
  for (const Case& c : energy) EXPECT_EQ(Stage_Datas::GetCostEnergyForPlay(c.stage, 2), c.cost) << c.stage;

  struct Gate {
    int index, stars;
  } gates[] = {{0, 10}, {4, 200}, {18, 2550}, {19, 3350}, {-1, -10}};
  for (const Gate& g : gates) EXPECT_EQ(Stage_Datas::GetStarFotificationUnlock(g.index), g.stars) << g.index;

  // A second way to write 6 + 5 × k, relying on integer division: k = 3 gives 4 / 2 × 10 - 5 + 6 =
  // 21, and k = 2 gives 1 × 10 - 0 + 6 = 16.
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(Stage_Datas::GetStageIndexRootOfBranch(k), (k + 1) / 2 * 10 - 5 * (k % 2) + 6) << k;
  EXPECT_EQ(Stage_Datas::GetStageIndexRootOfBranch(3), 21);
  // 4 × 168 + 159 = 831.
  EXPECT_EQ(Stage_Datas::GetAllStars(), 831);
}

// The cloud snapshot gathers the stage progress through the readers above, so the record says
// what the game reads (and the readers' own repairs are stored first).
TEST(Stage_DatasSnapshot, RecordsTheProgressAsTheReadersAnswerIt) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, int>> stored;
    int stageTarget, itemCount0, itemCount2;
  } cases[] = {
      {"a fresh store", {}, 0, 3, 4},
      {"a target behind its zone climbs once", {{"StageTarget", 3}, {"ZoneUnlocked", 1}}, 4, 3, 4},
      {"used-up items on the first stages are refilled",
       {{"StageTarget", 1}, {"ItemCount0", 0}, {"ItemCount2", 0}},
       1,
       3,
       4},
      {"used-up items later stay used up", {{"StageTarget", 30}, {"ZoneUnlocked", 4}, {"ItemCount0", 0}}, 30, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case keeps stored values from leaking into the next, whose unset keys
    // must read as defaults.
    engine::testing::HeadlessEngine run;
    for (const auto& [key, value] : c.stored) PlayerPreferences::SetInt(key, value);
    DataStruct snapshot;
    // Gathering may ask for the target just once: with 3 stored and one zone open, a second read
    // would record 5 instead of 4.
    snapshot.GetDatas();
    EXPECT_EQ(*snapshot.PlayerDatas.Find("StageTarget"), c.stageTarget);
    EXPECT_EQ(*snapshot.PlayerDatas.Find("ItemCount0"), c.itemCount0);
    EXPECT_EQ(*snapshot.PlayerDatas.Find("ItemCount2"), c.itemCount2);
    EXPECT_EQ(*snapshot.KeyInt.Find("ItemCount0"), c.itemCount0);
    // The climb must be in the store too, so that the record and the device agree.
    EXPECT_EQ(PlayerPreferences::GetInt("StageTarget", 0), c.stageTarget);
  }
}

// The setters first fill the caches with other values, so a restore that wrote only to the store
// would still be answered with 1, 0 and false. The restored target 12 is not below 10 × 1, so
// reading it does not raise it.
TEST_F(Stage_DatasTest, ARestoreIsReadByEveryCachedReader) {
  Stage_Datas::SetStageTarget(1);
  Stage_Datas::SetZoneUnlocked(0);
  Stage_Datas::SetItemSelected(3, false);

  engine::JsonResult<DataStruct> record = JsonParse::FromJson<DataStruct>(
      "{\"PlayerDatas\":{\"StageTarget\":12,\"ZoneUnlocked\":1},\"KeyInt\":{\"ItemSelected3\":1}}");
  // Stops the test on a parse failure, before record.value is used.
  ASSERT_TRUE(record) << record.error;
  record.value->ReplaceDatas();
  EXPECT_EQ(Stage_Datas::StageTarget(), 12);
  EXPECT_EQ(Stage_Datas::ZoneUnlocked(), 1);
  EXPECT_TRUE(Stage_Datas::IsItemSelected(3));
}

}  // namespace
