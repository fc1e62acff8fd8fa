/*
 * Checks the tutorial step's path between cache, store and cloud record, and the two done flags.
 * Each case runs in its own headless engine, so a step cached by one case cannot answer for the
 * next. The tests write the store directly where they need it to differ from the cache, and go
 * through GP_Tutorials where both must agree.
 */
#include "game/stage/tutorials/GP_Tutorials.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Astrapod::Gameplay::GP_Tutorials;

// Step 0 becomes 6 only from a stage target of 2 on; a step already begun, such as 1 at target 5,
// stays.
TEST(GP_TutorialsStep, AFreshDeviceOpenedPastTheSecondStageReadsAndStoresStepSix) {
  struct Case {
    int stored;  // -1: never stored
    int stageTarget;
    int expected;
  } cases[] = {
      {-1, 0, 0}, {-1, 1, 0}, {-1, 2, 6}, {0, 5, 6}, {1, 5, 1}, {3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " target " << c.stageTarget);
    engine::testing::HeadlessEngine run;
    // Leaving the key out tests the default of 0, which a stored 0 would hide.
    if (c.stored != -1) PlayerPreferences::SetInt("TUTORIAL", c.stored);
    Stage_Datas::SetStageTarget(c.stageTarget);
    EXPECT_EQ(GP_Tutorials::IndexTutorial(), c.expected);
    // The store must hold 6 after the change, not just the returned value. In the other rows it is
    // untouched, and a missing key reads as 0, hence the max.
    EXPECT_EQ(PlayerPreferences::GetInt("TUTORIAL", 0), c.expected == 6 ? 6 : std::max(c.stored, 0));
  }
}

TEST(GP_TutorialsStep, TheStepIsCachedUntilRefreshedAndWrittenThroughAtOnce) {
  engine::testing::HeadlessEngine run;
  PlayerPreferences::SetInt("TUTORIAL", 1);
  EXPECT_EQ(GP_Tutorials::IndexTutorial(), 1);
  PlayerPreferences::SetInt("TUTORIAL", 4);  // a cloud restore writes the store behind the cache
  // Still 1, because the read above filled the cache and nothing has emptied it.
  EXPECT_EQ(GP_Tutorials::IndexTutorial(), 1);
  GP_Tutorials::RefreshDatas();
  EXPECT_EQ(GP_Tutorials::IndexTutorial(), 4);

  GP_Tutorials::SetIndexTutorial(5);
  EXPECT_EQ(PlayerPreferences::GetInt("TUTORIAL", 0), 5);
  EXPECT_EQ(GP_Tutorials::IndexTutorial(), 5);
}

TEST(GP_TutorialsStep, DoneFlagsAreTheirKeysEqualToOne) {
  engine::testing::HeadlessEngine run;
  EXPECT_FALSE(GP_Tutorials::IsTutTouchSkillDone());
  EXPECT_FALSE(GP_Tutorials::IsTutMainSkillDone());
  PlayerPreferences::SetInt("TUT_TOUCH_SKILL", 1);
  // A value of 2 shows that the flag compares with 1 and does not take every non-zero number as
  // done.
  PlayerPreferences::SetInt("TUT_MAIN_SKILL", 2);
  EXPECT_TRUE(GP_Tutorials::IsTutTouchSkillDone());
  EXPECT_FALSE(GP_Tutorials::IsTutMainSkillDone());
}

// The cloud snapshot and a restore see the step as the game reads it.
TEST(GP_TutorialsStep, TheSnapshotRecordsTheStepTheGameReadsAndARestoreIsReadAtOnce) {
  const struct {
    const char* what;
    int storedStep;  // -1: never stored
    int stageTarget;
    int recorded;
  } cases[] = {{"a fresh device", -1, 0, 0}, {"past the second stage", -1, 3, 6}, {"a step of its own", 2, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine run;
    if (c.storedStep != -1) PlayerPreferences::SetInt("TUTORIAL", c.storedStep);
    PlayerPreferences::SetInt("StageTarget", c.stageTarget);
    DataStruct snapshot;
    // No step has been read yet, so the snapshot itself must go through IndexTutorial. In the
    // second case the store holds no step, yet 6 is recorded.
    snapshot.GetDatas();
    EXPECT_EQ(*snapshot.PlayerDatas.Find("TUTORIAL"), c.recorded);
    EXPECT_EQ(GP_Tutorials::IndexTutorial(), c.recorded);
  }

  engine::testing::HeadlessEngine run;
  // Fills the cache with 1 first. Without that, the last check would pass even if the restore left
  // the cache alone.
  GP_Tutorials::SetIndexTutorial(1);
  engine::JsonResult<DataStruct> record = JsonParse::FromJson<DataStruct>("{\"PlayerDatas\":{\"TUTORIAL\":3}}");
  ASSERT_TRUE(record) << record.error;
  // The test does not call RefreshDatas, so reading 3 afterwards shows that the restore emptied
  // the cache through the hook.
  record.value->ReplaceDatas();
  EXPECT_EQ(GP_Tutorials::IndexTutorial(), 3);
}

}  // namespace
