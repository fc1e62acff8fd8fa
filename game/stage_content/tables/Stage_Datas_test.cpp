#include "game/stage_content/tables/Stage_Datas.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

TEST(Stage_Datas, StageTargetCatchesUpWithTheUnlockedZonesAndIsCapped) {
  engine::testing::HeadlessEngine headless;
  PlayerPreferences::SetInt("StageTarget", 3);
  PlayerPreferences::SetInt("ZoneUnlocked", 2);
  EXPECT_EQ(Stage_Datas::StageTarget(), 20);
  EXPECT_EQ(PlayerPreferences::GetInt("StageTarget", 0), 20);
  Stage_Datas::SetStageTarget(80);
  EXPECT_EQ(Stage_Datas::StageTarget(), Stage_Datas::MAX_STAGE_INDEX);
}

TEST(Stage_Datas, ItemCountsAreRefilledOnlyOnTheFirstStages) {
  engine::testing::HeadlessEngine headless;
  Stage_Datas::SetItemCount(2, 0);
  Stage_Datas::SetItemCount(1, 0);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 4);
  EXPECT_EQ(Stage_Datas::GetItemCount(1), 3);
  Stage_Datas::SetStageTarget(3);
  Stage_Datas::SetItemCount(1, 0);
  EXPECT_EQ(Stage_Datas::GetItemCount(1), 0);
}

}  // namespace
