/*
 * Pins the wave tables and the rules that pick a row from them, using the real tables. The first
 * two tests drive the readers through the global play settings, which they set anew for each case.
 * The others mostly check the shape of the tables themselves: row counts, where boss waves stand,
 * and a few rows written out in full. Sizes are often asserted before rows are indexed, so a short
 * table ends the test instead of reading past its end.
 */
#include "game/stage_content/tables/Map_Get_Datas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/EngineTestSupport.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class Map_Get_DatasTest : public ::testing::Test {
 protected:
  // A member of the fixture, so each test gets its own engine support object, built before its
  // body runs and destroyed after it.
  engine::testing::HeadlessEngine headless;
};

bool IsBoss(int id) { return id > 7000; }

// Every case sets all five settings, so nothing carries over from the case before. The boss cases
// pass map indices such as 77 to show that the stage is ignored there. The try-out mode draws its
// row at random, so its single expected list can only hold if every possible draw gives that list.
TEST_F(Map_Get_DatasTest, ReadersPickTheRowOfThePlayMode) {
  struct Case {
    PlayMode mode;
    bool branch;
    int indexBoss, waveIndex, indexChallange, mapIndex;
    WaveList expected;
  } cases[] = {
      {PlayMode::Normal, false, 0, 0, 0, 0, {25, 9010}},
      {PlayMode::Normal, false, 0, 0, 0, -3, {25, 9010}},  // clamped to stage 0
      {PlayMode::Normal, false, 0, 0, 0, 9, {93, 94, 9002}},
      {PlayMode::Survival, false, 0, 0, 0, 4, {95, 11, 7008}},
      {PlayMode::Normal, true, 0, 0, 0, 7, {1, 6, 8}},   // special enemies, row 1
      {PlayMode::Normal, true, 0, 0, 0, 9, {9, 5, 6}},   // protect, row 1
      {PlayMode::Normal, true, 0, 0, 0, 11, {4, 5, 6}},  // help, row 1
      {PlayMode::Normal, true, 0, 0, 0, 6, {5}},         // evade, row 3
      {PlayMode::Normal, true, 0, 0, 0, 2, {0,  42, 12, 7,  9,  26, 2,  10, 29, 35, 29,
                                            43, 2,  12, 37, 20, 34, 33, 12, 2,  1}},
      {PlayMode::Normal, true, 0, 0, 0, 999, {9, 7, 10}},  // past the help list: its last row
      {PlayMode::FightBoss, false, 3, 3, 0, 77, {63, 7004}},
      {PlayMode::FightBoss, false, 30, 7, 0, 0, {9019}},  // boss clamped to 19
      {PlayMode::FightBoss, false, 0, 12, 0, 0, {9002}},  // fight clamped to the last
      {PlayMode::FightBoss, false, 12, 0, 0, 0, {}},      // a boss without a run
      {PlayMode::Challange, false, 0, 0, 0, 5, {4, 5, 6}},
      {PlayMode::Challange, false, 0, 0, 2, 5, {4, 5, 6}},
      {PlayMode::Challange, false, 0, 0, 3, 5, {4, 2, 6}},
      {PlayMode::Challange, false, 0, 0, 9, 5, {4, 2, 6}},  // clamped to challenge 3
      {PlayMode::TryPlayer, false, 0, 0, 0, 40, {5, 66, 9010}},
  };
  // Runs before the cases so that a daily draw is in place while they are checked; the challenge
  // cases must still answer row 1.
  Map_Get_Datas::DailyReset();  // the daily row never changes what is played
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = c.branch;
    GameMode::indexBoss() = c.indexBoss;
    GameMode::waveIndex() = c.waveIndex;
    GameMode::indexChallange() = c.indexChallange;
    EXPECT_EQ(Map_Get_Datas::GetListWaves(c.mapIndex), c.expected)
        << "mode " << static_cast<int>(c.mode) << " map " << c.mapIndex << " boss " << c.indexBoss;
  }
}

// Boss 30 and boss -2 clamp to the last and first boss, which have 8 fights each, while boss 17
// has an empty row. The Normal and Arena cases name boss 3, whose row is filled, so their 0 comes
// from the mode alone.
TEST_F(Map_Get_DatasTest, BossFightLengthIsTheBossRowsAndZeroElsewhere) {
  struct Case {
    PlayMode mode;
    int indexBoss, waves;
  } cases[] = {{PlayMode::FightBoss, 0, 8},  {PlayMode::FightBoss, 30, 8}, {PlayMode::FightBoss, -2, 8},
               {PlayMode::FightBoss, 17, 0}, {PlayMode::Normal, 3, 0},     {PlayMode::Arena, 3, 0}};
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    GameMode::indexBoss() = c.indexBoss;
    EXPECT_EQ(Map_Get_Datas::GetNumberWaves(), c.waves) << c.indexBoss;
  }
}

TEST_F(Map_Get_DatasTest, CampaignRowsFollowTheirShape) {
  const WaveTable& stages = Map_Get_Datas::tables().listMapDatas;
  ASSERT_EQ(stages.size(), 200u);
  GameMode::playMode() = PlayMode::Normal;
  // Stage 250 is past the 200 rows and clamps to the last one.
  EXPECT_EQ(Map_Get_Datas::GetListWaves(250), stages[199]);
  // Starts at 10 because the first stages do not all share this shape: stage 0 has just two waves,
  // 25 and 9010.
  for (int stage = 10; stage < 200; ++stage) {
    const WaveList& row = stages[stage];
    ASSERT_EQ(row.size(), 3u) << stage;
    const bool bossStage = stage % 10 == 4 || stage % 10 == 9;
    // Checks both directions: stages ending in 4 or 9 must close with a boss wave, and the other
    // stages must not.
    EXPECT_EQ(IsBoss(row.back()), bossStage) << stage;
    // Stops before the last wave, which the boss check above covers. The range 2 to 228 also rules
    // out boss ids among the earlier waves.
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_GE(row[i], 2) << stage;
      EXPECT_LE(row[i], 228) << stage;
    }
  }
  const std::vector<int> bosses = Map_Get_Datas::GetListBossWaveNormal();
  // 41 is stage 0 plus two stages in each of the 20 blocks of ten. The first three come from
  // stages 0, 4 and 9.
  ASSERT_EQ(bosses.size(), 41u);
  EXPECT_EQ((std::vector<int>{bosses[0], bosses[1], bosses[2]}), (std::vector<int>{9010, 7008, 9002}));
  EXPECT_EQ(bosses.back(), 9019);
}

// Each start list has 36 waves with bosses at the five positions 3, 9, 16, 25 and 35, whatever the
// rank. The number of arena lists shrinks from 8 or 9 to 5 as the rank rises, while each rank has
// 5 PvP lists.
TEST_F(Map_Get_DatasTest, StartListsHoldTheRankBossWavesAtFixedPlaces) {
  const WaveLists& tables = Map_Get_Datas::tables();
  ASSERT_EQ(tables.AllArenaStartMaps.size(), 10u);
  ASSERT_EQ(tables.AllPvPStartMaps.size(), 10u);
  const int arenaLists[] = {8, 9, 8, 7, 6, 5, 5, 5, 5, 5};
  const int pvpBossAt25[] = {7001, 7003, 7002, 7004, 7005, 7006, 7010, 7009, 7005, 7006};
  for (int rank = 0; rank < 10; ++rank) {
    EXPECT_EQ(static_cast<int>(tables.AllArenaStartMaps[rank].size()), arenaLists[rank]) << rank;
    EXPECT_EQ(tables.AllPvPStartMaps[rank].size(), 5u) << rank;
    // Pointers let one loop cover the arena and PvP tables of a rank without copying them.
    for (const WaveTable* lists : {&tables.AllArenaStartMaps[rank], &tables.AllPvPStartMaps[rank]})
      for (const WaveList& list : *lists) {
        ASSERT_EQ(list.size(), 36u) << rank;
        for (int position = 0; position < 36; ++position) {
          const bool bossPlace = position == 3 || position == 9 || position == 16 || position == 25 || position == 35;
          // Compares for equality, so a boss at any other position fails just as a missing boss
          // does.
          EXPECT_EQ(IsBoss(list[position]), bossPlace) << "rank " << rank << " position " << position;
        }
      }
    EXPECT_EQ(tables.AllPvPStartMaps[rank][0][25], pvpBossAt25[rank]) << rank;
  }
  EXPECT_EQ(Map_Get_Datas::GetListMapArena(0, 0),
            (WaveList{1,  3,  25, 9010, 94, 12, 4,  92,   12, 7008, 13, 11, 8,  17, 20, 34, 9002, 21,
                      52, 45, 40, 47,   41, 42, 59, 7001, 70, 87,   73, 76, 78, 80, 99, 83, 118,  9003}));
  // Ranks and indices from outside are guarded.
  EXPECT_EQ(Map_Get_Datas::GetListMapArena(12, 3), Map_Get_Datas::GetListMapArena(0, 0));
  EXPECT_EQ(Map_Get_Datas::GetListMapPvP(-1, 0), Map_Get_Datas::GetListMapPvP(0, 0));
  // A valid rank keeps its index, only clamped: 99 becomes 4, the last of the five lists.
  EXPECT_EQ(Map_Get_Datas::GetListMapPvP(4, 99), Map_Get_Datas::GetListMapPvP(4, 4));
  // The draws are random, so the test checks bounds, not values. Arena rank 1 has 9 lists and PvP
  // rank 9 has 5, so the highest allowed results are 8 and 4.
  for (int draw = 0; draw < 50; ++draw) {
    const int arena = Map_Get_Datas::GetListMapArenaRandom(1);
    EXPECT_TRUE(arena >= 0 && arena < 9) << arena;
    const int match = Map_Get_Datas::GetListMapPvPRandom(9);
    EXPECT_TRUE(match >= 0 && match < 5) << match;
  }
}

TEST_F(Map_Get_DatasTest, ArenaPoolsAndEvadeRows) {
  const WaveLists& tables = Map_Get_Datas::tables();
  const std::size_t normalPool[] = {30, 30, 30, 30, 30, 30, 30, 27, 24, 21};
  ASSERT_EQ(tables.AllArenaRandomMaps.size(), 10u);
  for (int rank = 0; rank < 10; ++rank) {
    // Each rank holds a pair of pools: index 0 has normal waves only, index 1 boss waves only.
    ASSERT_EQ(tables.AllArenaRandomMaps[rank].size(), 2u);
    EXPECT_EQ(tables.AllArenaRandomMaps[rank][0].size(), normalPool[rank]) << rank;
    EXPECT_TRUE(std::ranges::none_of(tables.AllArenaRandomMaps[rank][0], IsBoss)) << rank;
    EXPECT_TRUE(std::ranges::all_of(tables.AllArenaRandomMaps[rank][1], IsBoss)) << rank;
  }
  EXPECT_EQ(tables.AllArenaRandomMaps[8][1], (WaveList{9012, 7006, 9013, 7013, 9014}));

  const WaveTable& evade = tables.listMapBranchDatas.at(0);
  ASSERT_EQ(evade.size(), 20u);
  for (int row = 0; row < 20; ++row) {
    // These rows do not follow the common pattern; row 3, for example, is the single wave 5 that
    // map index 6 plays in the first test.
    if (row == 0 || row == 3 || row == 5) continue;
    const WaveList& waves = evade[row];
    EXPECT_EQ(waves.front(), 0) << row;
    // Row 1 shows the pattern: it starts with 0, has a 2 after 26 and another after 43, and ends
    // in 2, 1, which makes three in all.
    EXPECT_EQ(std::ranges::count(waves, 2), 3) << row;  // two separators and the closing 2, 1
    EXPECT_EQ((WaveList(waves.end() - 2, waves.end())), (WaveList{2, 1})) << row;
  }
}

// Exact sizes and one full row catch an entry lost or added when the tables are edited.
TEST_F(Map_Get_DatasTest, SmallTablesAsAuthored) {
  const WaveLists& tables = Map_Get_Datas::tables();
  EXPECT_EQ(tables.listMapEndlessDatas.size(), 28u);
  EXPECT_EQ(tables.listMapEndlessDatas[27].size(), 69u);
  EXPECT_EQ(tables.listMapObstacleDatas.size(), 29u);
  EXPECT_EQ(tables.listMapObstacleDatas[28].size(), 43u);
  EXPECT_EQ(tables.listMapObstacleDatas[17], (WaveList{13, 10, 20, 21, 23, 0}));
  const int challangeRows[] = {10, 10, 9, 12};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(static_cast<int>(tables.listMapChallangeDatas[c].size()), challangeRows[c]);
  ASSERT_EQ(tables.listMapFightBossDatas.size(), 20u);
  for (int boss = 0; boss < 20; ++boss) {
    // Bosses without a run keep an empty row, so the indices of the later bosses do not shift.
    // Boss 12 is the one that the first test expects to play no waves.
    const bool empty = boss == 12 || boss == 13 || boss == 17 || boss == 18;
    EXPECT_EQ(tables.listMapFightBossDatas[boss].size(), empty ? 0u : 8u) << boss;
  }
}

}  // namespace
