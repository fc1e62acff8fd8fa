/*
 * Runs the lab's rules against real preferences in a headless engine, then the talent gate and
 * sort without one. The fixture's tests set points and lab level through the setters and check
 * what the getters, texts and prices make of them. Expected values depend on the state built up
 * earlier in the same test, so the order of its lines matters.
 */
#include "game/records/tech/Tech_Datas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/tech/Tech_Talent.h"
#include "game/stage/state/GameMode.h"

namespace {

using T = Tech_Datas;

class TechDatasTest : public ::testing::Test {
 protected:
  // `Enter` loads scenes by name, so both must be defined before a test body runs; their builders
  // are empty because the name is all these tests need.
  static void SetUpTestSuite() {
    engine::SceneManager::Define(0, "Home", [] {});
    engine::SceneManager::Define(1, "Game", [] {});
  }
  // The play mode is put back so that a try-out does not leak into the next test. The body runs
  // before `run` is destroyed, so the engine is still alive at this point.
  ~TechDatasTest() override { GameMode::playMode() = PlayMode::Normal; }
  void Enter(const char* scene, PlayMode mode) {
    run.world.scenes().LoadScene(scene);
    GameMode::playMode() = mode;
  }
  // GoogleTest creates a new fixture object for each test, and with it a new engine.
  engine::testing::HeadlessEngine run;
};

TEST_F(TechDatasTest, ATryOutInTheStageSceneReadsANewLab) {
  for (int stat = 0; stat < 5; ++stat) {
    T::SetTechStatPoints(stat, 25);
    T::SetTechStatLevel(stat, 2);
  }
  T::SetTechLabLevel(3);
  // Reads the preferences directly to pin the key names, which the getters alone would not reveal.
  EXPECT_EQ(PlayerPreferences::GetInt("TECHLAB_LV", -1), 3);
  EXPECT_EQ(PlayerPreferences::GetInt("PlayerStatPoints4", -1), 25);
  // The try-out rule needs both the stage scene and the try-out mode; the second and third rows
  // each drop one of them and must see the saved values again.
  const struct {
    const char* scene;
    PlayMode mode;
    int lab, points0, points1, level0;
  } cases[] = {{"Game", PlayMode::TryPlayer, 0, 0, 1, 0},
               {"Home", PlayMode::TryPlayer, 3, 25, 25, 2},
               {"Game", PlayMode::Normal, 3, 25, 25, 2}};
  for (const auto& c : cases) {
    Enter(c.scene, c.mode);
    EXPECT_EQ(T::GetTechLabLevel(), c.lab) << c.scene;
    EXPECT_EQ(T::GetTechStatPoints(0), c.points0) << c.scene;
    EXPECT_EQ(T::GetTechStatPoints(1), c.points1) << c.scene;
    EXPECT_EQ(T::GetTechStatLevel(0), c.level0) << c.scene;
  }
}

TEST_F(TechDatasTest, OnlyTheSecretWeaponWaitsForItsUnlock) {
  for (int stat = 0; stat < T::NumberTechStats(); ++stat) EXPECT_EQ(T::IsStatUnlocked(stat), stat != 4) << stat;
  T::SetTechStatPoints(4, 1);
  EXPECT_TRUE(T::IsStatUnlocked(4)) << "a point opens it";
  // Takes the point away again, so that the next check can pass through the unlock mark alone.
  T::SetTechStatPoints(4, 0);
  T::UnlockStat(4);
  EXPECT_EQ(PlayerPreferences::GetInt("STAT_UNLOCKED4", 0), 1);
  EXPECT_TRUE(T::IsStatUnlocked(4));
}

TEST_F(TechDatasTest, LevelTextsPricesAndPipsFollowTheLab) {
  EXPECT_EQ(T::GetStringStatLevel(0), "1");
  T::SetTechStatPoints(0, 10);
  EXPECT_EQ(T::GetStringStatLevel(0), "1") << "the lab holds the shown level";
  T::SetTechLabLevel(2);
  T::SetTechStatPoints(0, 25);
  EXPECT_EQ(T::GetStringStatLevel(0), "3");
  // At lab level 2 the gems are table entry 2, and the stars are 30 + 2 x 50 = 130.
  EXPECT_EQ(T::GetCostUpgrade(), 5500);
  EXPECT_EQ(T::GetStarToUpgrade(), 130);

  EXPECT_EQ(T::GetStringPriceRow(4, 0), "2,000 <sprite=0>") << "locked: the unlock price";
  EXPECT_EQ(T::GetStringPriceRow(0, 12), "20,724 <sprite=0>");
  EXPECT_EQ(T::GetStringPriceRow(2, 0), "Free") << "the free first point says so, not \"0\"";
  EXPECT_NE(T::GetStringPriceRow(2, 1).find(" <sprite=0>"), std::string::npos) << "its second point has a price";
  // 30 points need lab level 3, one more than the level set above.
  EXPECT_EQ(T::GetStringPriceRow(0, 30), "Upgrade the tech lab first") << "beyond the lab";
  EXPECT_EQ(T::GetStringPriceRow(0, 350), "");

  // Still at lab level 2: 20 points begin a row that may be filled, whereas 30 is the most the lab
  // allows and shows a full one.
  const struct { int points, lit; } pips[] = {{0, 0}, {7, 7}, {20, 0}, {30, 10}, {41, 1}};
  for (const auto& p : pips) EXPECT_EQ(T::GetLitPips(p.points), p.lit) << p.points;
}

TEST_F(TechDatasTest, TheDearestStepSkipsStatsTheLabOrTheTopHoldsBack) {
  EXPECT_EQ(T::GetMaxValueStatUpgrade(), 2000) << "the secret weapon's unlock";
  T::UnlockStat(4);
  EXPECT_EQ(T::GetMaxValueStatUpgrade(), T::GetTechStatUpgradePrice(4, 0));
  T::SetTechLabLevel(T::MAX_LV_TECHLAB);
  // With the lab at its top, 340 points in each basic stat leave no step to count.
  for (int stat = 0; stat < 5; ++stat) T::SetTechStatPoints(stat, 340);
  EXPECT_EQ(T::GetMaxValueStatUpgrade(), 0);
  // One point lower, stat 2 counts again: 339 / 10 = 33 is within the lab's 34.
  T::SetTechStatPoints(2, 339);
  EXPECT_EQ(T::GetMaxValueStatUpgrade(), T::GetTechStatUpgradePrice(2, 339));
}

TEST_F(TechDatasTest, AbilityTextsReadTheirKeysAndFillTheirValue) {
  // The kinds 7 and 9 are made up to differ from the ability indices 4 and 2, so each key shows
  // which of the two numbers went into it. The filled-in lists belong to stats 0 and 3; stat 1
  // stays empty, as its texts never consult the list.
  std::vector<Tech_Ability_Data> abilities(5);
  abilities[0].listDatas.resize(10);
  abilities[3].listDatas.resize(10);
  abilities[0].listDatas[4].TypeIndex = 7;
  abilities[3].listDatas[2].TypeIndex = 9;
  EXPECT_EQ(T::GetStringAbiName(0, 4, abilities), "txt_techstatability_name_107");
  EXPECT_EQ(T::GetStringAbiName(3, 2, abilities), "txt_techstatability_name_402") << "only stat 0 maps its name";
  EXPECT_EQ(T::GetStringAbiInfo(3, 2, abilities), "txt_techstatability_desc_409");
  // Stat 1 uses the ability index directly and gets its text with no number filled in.
  EXPECT_EQ(T::GetStringAbiInfo(1, 2, abilities), "Cannon: level 3 of critical hits.")
      << "the text of txt_techstatability_desc_202";
}

TEST(TechTalentTest, VipGateAndOrder) {
  // Stat 4 lies below the talents and is open to all. Stat 7 needs 0.5, whose whole part is 0, so
  // it opens at VIP 0. Stat 12 lies beyond the table and stays shut despite its need of -2.
  const struct {
    int stat;
    float need;
    bool openAtVip0, openAtVip5;
  } cases[] = {{4, 0, true, true},    {5, 3, false, true},      {6, 0, true, true},
               {7, 0.5f, true, true}, {8, 1, false, true},      {9, 5, false, true},
               {10, 6, false, false}, {11, 6.1f, false, false}, {12, -2, false, false}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Tech_Talent::GetVipUnlock(c.stat), c.need) << c.stat;
    EXPECT_EQ(Tech_Talent::IsUnlocked(c.stat, 0), c.openAtVip0) << c.stat;
    EXPECT_EQ(Tech_Talent::IsUnlocked(c.stat, 5), c.openAtVip5) << c.stat;
  }
  std::vector<int> order;
  for (const auto& t : Tech_Talent::allTalentSort()) order.push_back(t.indexTalent);
  // The needs behind this order are 0, 0.5, 1, 3, 5, 6 and 6.1.
  EXPECT_EQ(order, (std::vector<int>{6, 7, 8, 5, 9, 10, 11}));
}

TEST(TechTalentTest, QuickSortOrdersEqualKeysAsItsPartitionLeavesThem) {
  std::vector<TalentSort> list = {{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}};
  Tech_Talent::QuickSort(list, 0, 4);
  std::vector<int> order;
  for (const auto& t : list) order.push_back(t.indexTalent);
  // Talents 4 and 2 share a key, yet swap their original order; a stable sort would give 2, 4, 1,
  // 3, 5 and fail here.
  EXPECT_EQ(order, (std::vector<int>{4, 2, 5, 1, 3}));
}

}  // namespace
