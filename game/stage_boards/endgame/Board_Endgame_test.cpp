#include "game/stage_boards/endgame/Board_Endgame.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct MissionCase {
  const char* name;
  bool branch;
  int stage, mode;
  int count, maxCount;
  int completed;
};

class MissionCompleted : public ::testing::TestWithParam<MissionCase> {
 protected:
  engine::testing::HeadlessEngine headless;
};

TEST_P(MissionCompleted, CountsTheStarThresholdsReached) {
  const MissionCase& c = GetParam();
  Stage_Datas::IsBranch() = c.branch;
  Stage_Datas::StageCurrent() = c.stage;
  Stage_Datas::StageBranchCurrent() = c.stage;
  Stage_Datas::ModeCurrent() = c.mode;
  EXPECT_EQ(Board_Endgame::GetMissionCompleted(c.count, c.maxCount), c.completed);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, MissionCompleted,
    ::testing::Values(
        // Main stages: 20 %, 45 %, 80 % of the enemies in mode 0 (9, 20, 36 of 45).
        MissionCase{"MainBelowFirstStar", false, 3, 0, 8, 45, -1}, MissionCase{"MainFirstStar", false, 3, 0, 9, 45, 0},
        MissionCase{"MainThirdStar", false, 3, 0, 36, 45, 2},
        // Mode 1: 35 %, 60 %, 98 %.
        MissionCase{"MainMode1SecondStar", false, 3, 1, 60, 100, 1},
        MissionCase{"MainMode2AllNeedsEveryone", false, 3, 2, 99, 100, 1},
        // Star branch stages count stars: 1, 2 and 3.
        MissionCase{"StarStageNoStar", true, 4, 0, 0, 3, -1}, MissionCase{"StarStageTwoStars", true, 4, 0, 2, 3, 1},
        // Special-enemy and supply branch stages: 40 %, 60 %, 100 % in modes 0 and 1.
        MissionCase{"SpecialEnemies", true, 7, 0, 4, 10, 0}, MissionCase{"Supplies", true, 11, 1, 6, 10, 1},
        MissionCase{"SuppliesMode2", true, 11, 2, 8, 10, 1},
        // Escort stages use the main stage shares.
        MissionCase{"Escort", true, 9, 0, 2, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
