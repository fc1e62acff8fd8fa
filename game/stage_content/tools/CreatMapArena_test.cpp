/*
 * Checks start lists and evade rows by boss places, counts and pool contents, and the written wave
 * lists against a fresh run of the generator. The first four tests compare only what holds for any
 * draw, such as positions and sorted ids. The last one needs the exact random sequence of its
 * seed.
 */
#include "game/stage_content/tools/CreatMapArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/json/Json.h"
#include "game/stage_content/tools/CreatNewMap.h"
#include "game/stage_content/tools/WaveListGenerator.h"

namespace {

bool IsBoss(int id) { return id > 7000; }

TEST(CreatMapArena, BossWavesFollowTheCountedIdsAndStayOnTheLastPastTheList) {
  engine::Random random(3);
  const CreatMapArena arena;
  const WaveList list = arena.CreatMap(0, 16, 6, 22, random);
  // 31 ordinary ids (6 + 5 + 4 + 3 + 2, then 1 from each of the other 11 pools) and 5 boss waves.
  // Positions count the boss waves too, so a 40th id is not reached and the closing boss lands at
  // 35.
  ASSERT_EQ(list.size(), 36u);
  const WaveList bosses = {list[3], list[9], list[16], list[25], list[35]};
  // Indices 22, 23 and 24 are the last of the 25 boss waves; the next two bosses would be 25 and
  // 26 and stay on 24.
  EXPECT_EQ(bosses, (WaveList{9013, 7004, 9014, 9014, 9014}));
  EXPECT_EQ(std::ranges::count_if(list, IsBoss), 5);
}

TEST(CreatMapArena, AnEmptiedPoolGivesNothingMoreAndTheNextPoolServes) {
  engine::Random random(5);
  CreatMapArena arena;
  arena.listMapEndlessDatas = {{11, 12}, {21, 22, 23}};
  const WaveList list = arena.CreatMap(0, 2, 4, 0, random);
  // Pool 0 runs dry after 2 draws, pool 1 gives 3 (4 - 1) draws; a boss follows the 3rd id.
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[3], 9010);
  EXPECT_EQ(list.back(), 7008);
  WaveList drawn;
  for (int id : list)
    if (!IsBoss(id)) drawn.push_back(id);
  std::ranges::sort(drawn);
  EXPECT_EQ(drawn, (WaveList{11, 12, 21, 22, 23}));
  EXPECT_EQ(arena.listMapEndlessDatas[0].size(), 2u);  // drawn from a copy
  EXPECT_EQ(CreatMapArena::DisplayLisWave({3, 9010, 4}), "3, 9010, 4");
}

TEST(CreatMapArena, FixedListsOfRanksFiveToNineOpenWithTheirRanksBossWave) {
  engine::Random random(9);
  const CreatMapArena arena;
  const auto ranks = arena.ShowMapFix(random);
  ASSERT_EQ(ranks.size(), 5u);
  for (std::size_t r = 0; r < ranks.size(); ++r) {
    ASSERT_EQ(ranks[r].size(), 5u) << r;
    for (const WaveList& list : ranks[r]) {
      WaveList bosses;
      std::ranges::copy_if(list, std::back_inserter(bosses), IsBoss);
      // Rank 9 starts at 18 and has at most 5 bosses, so the compared range ends by 23, inside the
      // 25 waves.
      const auto first = arena.lisWaveBoss.begin() + static_cast<std::ptrdiff_t>(10 + 2 * r);  // rank 5 starts at 10
      EXPECT_EQ(bosses, WaveList(first, first + static_cast<std::ptrdiff_t>(bosses.size()))) << "rank " << r + 5;
      EXPECT_EQ(list[3], *first) << "rank " << r + 5;
      EXPECT_TRUE(IsBoss(list.back())) << "rank " << r + 5;
    }
  }
}

TEST(CreatNewMap, EvadeRowsHaveThreeSectionsOfPoolWaves) {
  engine::Random random(11);
  const CreatNewMap generator;
  for (int level = 0; level < CreatNewMap::kLevels; ++level) {
    const WaveList row = generator.CreatLevel(level, random);
    EXPECT_EQ(row.front(), 0);
    EXPECT_EQ((WaveList(row.end() - 2, row.end())), (WaveList{2, 1}));
    // Two of them open the later sections and one stands before the final 1; pool ids start at 6,
    // so no wave adds to the count.
    EXPECT_EQ(std::ranges::count(row, 2), 3);
    for (int id : row) EXPECT_TRUE(id <= 2 || (id >= 6 && id <= 45)) << id;
  }
}

TEST(WaveListGenerator, TheCommittedWaveListsAreTheGeneratorsOutput) {
  engine::testing::HeadlessEngine headless;
  const std::optional<std::string> text = engine::World::Current().resources().LoadText(kWaveListsPath);
  ASSERT_TRUE(text) << "run app/wave_lists to write " << kWaveListsPath;
  // One random sequence feeds all the tables in turn, so a draw added or dropped in the generator
  // shifts what follows and the file must be written again.
  EXPECT_EQ(*text, engine::ToJson(GenerateWaveLists(kWaveListSeed)) + "\n");
}

}  // namespace
