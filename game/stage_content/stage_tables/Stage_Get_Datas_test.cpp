/*
 * Tests the counts, texts, stars and rewards of stages, partly on the sample waves and partly on
 * templates written for the purpose. The fixture points the engine at a temporary asset folder
 * that holds the real wave lists but no waves, so a test decides exactly what each listed wave
 * contains. Expected counts can then be worked out from the length of a list and the ids put into
 * one wave. Star and reward tests need no files of their own and use a plain headless engine.
 */
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/stage_tables/WaveCensus.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// ---- the sample waves under assets/ ----

TEST(StageCountsOfTheSampleWaves, CountEveryEntryAndLeaveOutTheIgnoredIds) {
  // The counts read their templates through the current engine world, so one has to exist before
  // the first question.
  engine::testing::HeadlessEngine headless;
  struct Case {
    int stage;  // its waves: 0 = {25, 9010}, 1 = {164}, 2 = {113, 5}
    int enemies, all;
  } cases[] = {
      {0, 15, 15}, {1, 7, 7}, {2, 10, 13},  // wave 113 pins two 30015 and one 30016 to the map: ignored, yet all
  };
  // The gap between the two counts for stage 2 is the three pinned entries: 13 in all, less 3
  // ignored, leaves 10 enemies.
  for (const Case& c : cases) {
    EXPECT_EQ(Stage_Get_Datas::GetCountEnemies(c.stage), c.enemies) << c.stage;
    EXPECT_EQ(Stage_Get_Datas::GetCountAllEnemies(c.stage), c.all) << c.stage;
    EXPECT_EQ(Stage_Get_Datas::GetCountSpecialEnemies(c.stage), 0) << c.stage;
    EXPECT_EQ(Stage_Get_Datas::GetCountSupplyNormal(c.stage), 0) << c.stage;
  }
}

// ---- waves and texts of the test's own ----

std::string Wave(const std::string& points) { return R"({"indexWave": 1, "points": [)" + points + "]}"; }

// Writes one spawn point as JSON. The ids go in as given, repeats included, so a vector of twenty
// equal ids stands for twenty enemies.
std::string Point(const std::vector<int>& enemies, int spawnType = 0, bool active = true) {
  std::string list;
  for (int id : enemies) list += (list.empty() ? "" : ",") + std::to_string(id);
  return R"({"name": "P", "position": [0, 12], "active": )" + std::string(active ? "true" : "false") +
         R"(, "data": {"spawnType": )" + std::to_string(spawnType) + R"(, "listPrefabEnemies": [)" + list + "]}}";
}

// A headless engine whose assets are a folder of the test's own, holding the real wave lists.
class StageFolder : public ::testing::Test {
 protected:
  // The wave lists are copied so that stages keep their real ids, while the templates are left out
  // and written by the tests. The short texts keep {0} in place, which lets a test see the number
  // that was filled in.
  void SetUp() override {
    const std::filesystem::path lists = std::filesystem::path("Datas/Maps/WaveLists.json");
    std::filesystem::create_directories(assets.path() / lists.parent_path());
    std::filesystem::copy_file(engine::Resources::DefaultAssetRoot() / lists, assets.path() / lists);
    // From here on resource paths resolve inside the temporary folder, so a wave that a test has
    // not written cannot be found among the sample assets.
    headless.world.resources().SetAssetRoot(assets.path());
    Write("Language Assets/Language Assets English",
          R"({"listKey": ["txt_mission_0", "txt_mission_1", "txt_mission_2", "txt_mission_branch_1_2",
                          "txt_mission_branch_2_3", "txt_mission_branch_3_1", "txt_mission_branch_4_1",
                          "txt_stage_branch_1", "txt_stage_branch_2", "txt_stage_branch_3", "txt_stage_branch_4"],
              "listValue": ["Kill {0}", "Kill {0} fast", "Kill {0} unhurt", "Hunt {0}", "Guard against {0}",
                            "Carry {0}", "Evade {0}", "Hunt", "Guard", "Help", "Evade"]})");
  }

  // Takes a resource path without its extension and makes the folders it needs. The temporary
  // stream closes at the end of its statement, so the text is on disk before the engine reads it.
  // Writing a path again replaces the file.
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = assets.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Every wave the list names, in `folder`, holding `points`.
  void WriteWaves(std::string_view folder, const WaveList& ids, const std::string& points) {
    for (int id : ids) Write(WaveTemplatePath(folder, id), Wave(points));
  }
  // Sets the flag and the index together, since the folder to count in is chosen from both.
  void PlayBranch(int stage) {
    Stage_Datas::IsBranch() = true;
    Stage_Datas::StageBranchCurrent() = stage;
  }

  // Declared before the engine, and so destroyed after it: the folder is still there as long as
  // the engine may read from it.
  engine::TempDirectory assets{"stage-tables"};
  engine::testing::HeadlessEngine headless;
};

TEST_F(StageFolder, EndMarkersInactivePointsAndUnreadableWavesCountNothing) {
  Write("Datas/Maps/Waves/Wave_0001",
        Wave(Point({30001, 30039, 38002, 30015}) + "," + Point({30001, 30001}, 5) + "," + Point({30001}, 0, false)));
  foundation::testing::LogCapture log;
  // Wave 1 is listed twice and counts twice. Its first point holds four entries, giving 4 * 2 = 8
  // in all, with one enemy, one special enemy and one crate per pass. The point of spawn type 5
  // and the inactive one add nothing, and wave 404 does not exist.
  const WaveCensus census = CountWaves(headless.world.resources(), kWaves, {1, 404, 1});
  EXPECT_EQ(census.all, 8);
  EXPECT_EQ(census.enemies, 2);  // the special enemy, the crate and the pinned 30015 are ignored
  EXPECT_EQ(census.specialEnemies, 2);
  EXPECT_EQ(census.supplies, 2);
  // Stops the test unless there is exactly one line, because the next check indexes it.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("\"Datas/Maps/Waves/Wave_0404\""), std::string::npos);
}

TEST_F(StageFolder, CountsReadTheFolderOfWhatIsPlayed) {
  // A branch stage counts in the folder of the branch being played, whatever stage is asked.
  PlayBranch(1);
  const WaveList asked = Map_Get_Datas::GetListWaves(3);
  ASSERT_FALSE(asked.empty());
  // The two folders are filled differently so the result shows which was read: this one gives one
  // enemy and one special enemy per wave, the protect folder would give three enemies and no
  // special one.
  WriteWaves(kWavesSpecialEnemies, asked, Point({30039, 30001}));
  WriteWaves(kWavesProtect, asked, Point({30001, 30001, 30001}));
  EXPECT_EQ(Stage_Get_Datas::GetCountSpecialEnemies(3), static_cast<int>(asked.size()));
  EXPECT_EQ(Stage_Get_Datas::GetCountEnemies(3), static_cast<int>(asked.size()));

  // A challenge's crates come from its own folder.
  Stage_Datas::IsBranch() = false;
  // Mode and index are set before the list is asked for, so that the test writes the same waves
  // the count will read.
  GameMode::playMode() = PlayMode::Challange;
  GameMode::indexChallange() = 1;
  const WaveList challange = Map_Get_Datas::GetListWaves(1);
  ASSERT_FALSE(challange.empty());
  // The extra enemy must not be taken for a crate, so the expected total is two per wave and not
  // three.
  WriteWaves(ChallangeWaveFolder(1), challange, Point({38002, 38002, 30001}));
  EXPECT_EQ(Stage_Get_Datas::GetCountSupply(), 2 * static_cast<int>(challange.size()));
}

TEST_F(StageFolder, MissionTextsFillInTheirTargets) {
  // Stage 0 plays waves 25 and 9010, which makes 20 + 5 = 25 enemies. The targets below are shares
  // of that sum.
  Write("Datas/Maps/Waves/Wave_0025", Wave(Point(std::vector<int>(20, 30001))));
  Write("Datas/Maps/Waves/Wave_9010", Wave(Point(std::vector<int>(5, 30002))));
  struct Case {
    int stage, mode, mission;
    const char* text;
  } normal[] = {
      {0, 0, 0, "Kill 5"},          // 25 x 0.2
      {0, 0, 1, "Kill 11 fast"},    // 25 x 0.45 = 11.25
      {0, 0, 4, "Kill 20 unhurt"},  // the special missions read the third share, 0.8
      {0, 1, 2, "Kill 24 unhurt"},  // 25 x 0.98 = 24.5
  };
  // Targets are cut and not rounded: 24.5 reads as 24, and 11.25 as 11.
  for (const Case& c : normal) EXPECT_EQ(Stage_Get_Datas::GetStringInfo(c.stage, c.mode, c.mission), c.text);

  // Fractions are dropped here too: 10 * 0.98 = 9.8 shows 9, and 3 * 0.5 = 1.5 shows 1.
  Case branch[] = {
      {1, 0, 1, "Hunt 3"},           // 5 special enemies x 0.6
      {3, 1, 2, "Guard against 9"},  // 10 enemies x 0.98
      {5, 2, 0, "Carry 1"},          // 3 crates x 0.5
      {2, 0, 0, "Evade 1"},
  };
  for (const Case& c : branch) {
    PlayBranch(c.stage);
    const WaveList waves = Map_Get_Datas::GetListWaves(c.stage);
    ASSERT_FALSE(waves.empty()) << c.stage;
    // All the stage's enemies sit in its first wave; the others are empty.
    WriteWaves(BranchWaveFolder(c.stage), waves, "");
    // Has to follow WriteWaves, which would otherwise overwrite it with an empty wave. The wave
    // mixes 5 special enemies, 10 ordinary ones and 3 crates, so a text that used the wrong count
    // would show a different number.
    Write(WaveTemplatePath(BranchWaveFolder(c.stage), waves[0]),
          Wave(Point(std::vector<int>(5, 30039)) + "," + Point(std::vector<int>(10, 30001)) + "," +
               Point({38002, 38002, 38002})));
    EXPECT_EQ(Stage_Get_Datas::GetStringInfo(c.stage, c.mode, c.mission), c.text) << c.stage;
  }
}

TEST_F(StageFolder, BranchNamesFollowTheStageKind) {
  // The kind depends on the index modulo 6 for odd stages, which is why 1 and 7 share a name; the
  // even stages are all evade stages. No waves are written, as a name needs none.
  const std::pair<int, const char*> cases[] = {{1, "Hunt"}, {7, "Hunt"},  {3, "Guard"}, {9, "Guard"},
                                               {5, "Help"}, {11, "Help"}, {0, "Evade"}, {4, "Evade"}};
  for (const auto& [stage, name] : cases) EXPECT_EQ(Stage_Get_Datas::GetStringNameBranch(stage), name) << stage;
}

// ---- missions done and paid ----

TEST(StageMissions, MissionsAreDoneInOrderOfTheStoredStars) {
  engine::testing::HeadlessEngine headless;
  // Stores 2 stars for stage 6 in mode 1, so missions 0 and 1 are done. The third star below moves
  // the border to mission 2.
  Stage_Datas::SetStarStageMaster(6, 1, 2);
  EXPECT_TRUE(Stage_Get_Datas::IsMissionCompleted(6, 1, 1));
  EXPECT_FALSE(Stage_Get_Datas::IsMissionCompleted(6, 1, 2));
  Stage_Datas::SetStarStageMaster(6, 1, 3);
  EXPECT_TRUE(Stage_Get_Datas::IsMissionCompleted(6, 1, 2));
  EXPECT_FALSE(Stage_Get_Datas::IsMissionCompleted(6, 0, 0));  // another mode

  Stage_Datas::IsBranch() = true;  // a branch stage reads its own stars
  // The three campaign stars stored above must not show through for the branch stage with the same
  // index.
  EXPECT_FALSE(Stage_Get_Datas::IsMissionCompleted(6, 1, 0));
  Stage_Datas::SetStarStageBranch(6, 1, 1);
  EXPECT_TRUE(Stage_Get_Datas::IsMissionCompleted(6, 1, 0));
}

// The cases sit on the edges of the formula. Stage 59 still pays the early 10 gems, times 1.5 as a
// fifth stage, while stage 60 pays the late amount. Mode 3 reads the gem column of mode 2. Stage
// 12 in mode 1 pays (600 + 432) * 2 = 2064 for mission 1.
TEST(StageMissions, RewardsGrowWithTheStageAndMode) {
  engine::testing::HeadlessEngine headless;
  struct Case {
    bool branch;
    int stage, mode, mission, reward;
  } cases[] = {
      {false, 0, 0, 0, 350},   {false, 4, 0, 0, 651},    // 350 + 84, then x 1.5 on every fifth stage
      {false, 12, 1, 1, 2064}, {false, 40, 2, 0, 3452},  // coins stop growing after stage 29
      {false, 64, 0, 0, 1798},                           // x 1.25 from stage 60, x 1.5 on stage 65
      {false, 10, 2, 2, 50},   {false, 14, 2, 2, 75},   {false, 3, 0, 3, 15}, {false, 70, 1, 4, 50},
      {false, 59, 0, 2, 15},   {false, 60, 2, 3, 80},   {false, 0, 3, 4, 80}, {true, 2, 0, 0, 1438},
      {true, 2, 1, 0, 2877},  // any branch stage pays as stage 29: 959 x mode
      {true, 7, 0, 2, 15},     {false, 0, 0, 5, 0},     {false, 0, 0, -1, 0},  // no such mission
  };
  for (const Case& c : cases) {
    // Set for each case, because campaign and branch rows are mixed and the flag would otherwise
    // carry over from the row before.
    Stage_Datas::IsBranch() = c.branch;
    EXPECT_EQ(Stage_Get_Datas::GetBonus(c.stage, c.mode, c.mission), c.reward)
        << c.branch << " " << c.stage << " " << c.mode << " " << c.mission;
  }
}

}  // namespace
