// The daily quests: the golden tables, reports with their stacked banners, both resets, open
// quests, the badge, the key boxes' cooldown and the texts.
#include "game/daily/quests/Board_Quest.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using BQ = Board_Quest;

// The pool id and the child layout match what ShowStepBanner asks for: a first child whose
// children 1 and 2 take the texts and whose child 3 is switched on. The parts carry no labels, so
// the texts are skipped without harm.
void BuildBanner(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = 90030;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  engine::GameObject& content = engine::GameObject::Create("Content", &root.transform());
  for (int i = 0; i < 4; ++i) engine::GameObject::Create("Part" + std::to_string(i), &content.transform());
  // The template starts hidden, as the banner code activates its copy once it is placed.
  root.SetActive(false);
}

// Each test starts at ten in the morning on 4 May 2026 with a pool that can hand out banners. The
// template is registered once for the suite.
class QuestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine::Resources::RegisterTemplate("PoolingObjects/Test/Banner_90030", BuildBanner); }
  QuestTest() {
    run.SetLocal(7, 2026, 5, 4, 10);
    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    // The banner count and depth are static and would carry over from the test before.
    BQ::countFx = 0;
    BQ::zMax = 0;
  }
  foundation::testing::ManualClockRun run;
};

TEST_F(QuestTest, TablesAreTheGameOnes) {
  EXPECT_EQ(BQ::listQuestIndexs, (std::array<int, 10>{0, 1, 2, 3, 9, 5, 6, 8, 4, 7}));
  const std::vector<std::vector<int>> targets = {{1}, {2, 5}, {2, 5}, {2, 5}, {3, 5}, {2, 5}, {1}, {300}, {2}, {2, 5}};
  const std::vector<std::vector<std::array<int, 3>>> keys = {{{5, 1, 0}},
                                                             {{5, 0, 0}, {6, 2, 0}},
                                                             {{5, 0, 0}, {5, 2, 0}},
                                                             {{5, 0, 0}, {6, 3, 0}},
                                                             {{5, 3, 0}, {0, 0, 2}},
                                                             {{5, 0, 0}, {0, 3, 1}},
                                                             {{6, 2, 0}},
                                                             {{0, 6, 3}},
                                                             {{5, 0, 0}},
                                                             {{5, 0, 0}, {6, 3, 0}}};
  // Targets and rewards are both indexed by quest id, not by display position.
  for (int q = 0; q < BQ::QuestCount; ++q) {
    EXPECT_EQ(BQ::allQuestMaxValues[static_cast<std::size_t>(q)], targets[static_cast<std::size_t>(q)]) << q;
    for (std::size_t s = 0; s < keys[static_cast<std::size_t>(q)].size(); ++s) {
      const Bonus_Quest& bonus = BQ::allQuestBonus[static_cast<std::size_t>(q)][s];
      EXPECT_EQ((std::array<int, 3>{bonus.key0, bonus.key1, bonus.key2}), keys[static_cast<std::size_t>(q)][s])
          << q << "." << s;
    }
  }
  EXPECT_EQ(
      (std::array<int, 3>{BQ::bonusClearAllQuests.key0, BQ::bonusClearAllQuests.key1, BQ::bonusClearAllQuests.key2}),
      (std::array<int, 3>{0, 0, 10}));
  EXPECT_EQ(BQ::BoxKeyCost, (std::array<int, 3>{30, 30, 30}));
  EXPECT_EQ(BQ::KeyPrices, (std::array<int, 3>{6, 20, 100}));
  EXPECT_EQ(BQ::NumberRewards, (std::array<int, 3>{5, 6, 9}));
  EXPECT_EQ(BQ::AllTimeAds, (std::array<double, 3>{18000, 259200, 691200}));
}

TEST_F(QuestTest, TheNewDayResetCreditsTheLogInWithoutABanner) {
  BQ::ResetDailyQuest(true);
  // The reset clears first and credits afterwards, so exactly one log-in remains. The step is
  // reached but not collected, hence check index 1 and collect index 0.
  EXPECT_EQ(BQ::GetQuestValue(0), 1);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(0), 1);
  EXPECT_EQ(BQ::GetQuestCollectIndex(0), 0);
  EXPECT_EQ(BQ::countFx, 0);
  EXPECT_TRUE(BQ::IsFirstResetQuest());
}

TEST_F(QuestTest, StepsReachedTogetherStackTheirBanners) {
  // Quest 1 has targets 2 and 5, so a single report of 5 reaches both.
  BQ::OnUpdateQuestValue(1, 5);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(1), 2);
  EXPECT_EQ(BQ::countFx, 2);
  // The first banner lies at -22 and the second half a unit further, at -22.5.
  EXPECT_FLOAT_EQ(BQ::zMax, -22.5f);
  BQ::OnUpdateQuestValue(1, 1);  // no further step
  EXPECT_EQ(BQ::countFx, 2);
}

TEST_F(QuestTest, GemsSpentAreStoredAsReportedAndAnnouncedOnce) {
  GameDatas::SetGems(1000);
  // Only a drop in gems counts as spending: 1000 to 900 gives 100, and the next drop of 250 makes
  // the total 350. That passes the target of 300 once.
  GameDatas::SetGems(900);
  EXPECT_EQ(BQ::GetQuestValue(7), 100);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(7), 0);
  GameDatas::SetGems(650);
  EXPECT_EQ(BQ::TotalGemSpend(), 350);
  EXPECT_EQ(BQ::GetQuestValue(7), 350);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(7), 1);
  EXPECT_EQ(BQ::countFx, 1);
}

TEST_F(QuestTest, TheResetsClearWhatTheyOwn) {
  BQ::ResetDailyQuest(true);
  BQ::OnUpdateQuestValue(2, 3);
  BQ::SetQuestValue(BQ::ClearAllId, 4);
  BQ::SetTotalGemSpend(120);
  // The argument false keeps quest 0 and clears the rest, the all-clear counter and the gem total
  // included.
  BQ::ResetDailyQuest(false);
  EXPECT_EQ(BQ::GetQuestValue(0), 1) << "quest 0 stays";
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(0), 1);
  EXPECT_EQ(BQ::GetQuestValue(2), 0);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(2), 0);
  EXPECT_EQ(BQ::GetQuestValue(BQ::ClearAllId), 0);
  EXPECT_EQ(BQ::TotalGemSpend(), 0);

  // The board's own midnight check clears quest 0 too, without the log-in credit.
  EXPECT_FALSE(BQ::ResetOnNewDay());
  // One minute past the next midnight is enough, though far less than a day has passed since the
  // last reset.
  run.SetLocal(7, 2026, 5, 5, 0, 1);
  EXPECT_TRUE(BQ::ResetOnNewDay());
  EXPECT_EQ(BQ::GetQuestValue(0), 0);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(0), 0);
}

TEST_F(QuestTest, CollectingRaisesTheCheckIndexWithIt) {
  // No progress was reported, so the check index can only come from the collecting call.
  BQ::SetQuestCollectIndex(3, 2);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(3), 2);
  EXPECT_EQ(BQ::GetQuestMaxValue(3), 5) << "the last step stays current";
}

TEST_F(QuestTest, BossAndChallengeQuestsOpenPastTheirStages) {
  Stage_Datas::SetStageTarget(40);
  EXPECT_FALSE(BQ::IsQuestOpen(6));
  EXPECT_FALSE(BQ::IsQuestOpen(8));
  // Both quests are closed at this stage, which leaves 10 - 2 = 8.
  EXPECT_EQ(BQ::getQuestActiveCount(), 8);
}

TEST_F(QuestTest, BoxCooldowns) {
  EXPECT_TRUE(BQ::IsTimeAdsReady(0)) << "never opened";
  // Looking at box 0 must not save a moment, or its first free opening would be lost to a
  // cooldown.
  EXPECT_FALSE(PlayerPreferences::HasKey("TIME_OPEN_BOX0"));
  EXPECT_FALSE(BQ::IsTimeAdsReady(2)) << "the first look starts box 2's cooldown";
  EXPECT_TRUE(PlayerPreferences::HasKey("TIME_OPEN_BOX2"));
  MyLibrary::UpdateSystemTimeSaved("TIME_OPEN_BOX0");
  // The wait is 18000 seconds from ten o'clock. One second before three in the afternoon makes
  // 17999, and on the hour the limit itself counts as ready.
  run.SetLocal(7, 2026, 5, 4, 14, 59, 59);
  EXPECT_FALSE(BQ::IsTimeAdsReady(0));
  run.SetLocal(7, 2026, 5, 4, 15);
  EXPECT_TRUE(BQ::IsTimeAdsReady(0)) << "five hours on";
}

TEST_F(QuestTest, TheBadge) {
  Stage_Datas::SetStageTarget(5);
  // Each count is one key short of the 30 a box costs, so the keys cannot light the badge.
  GameDatas::SetKeyCount0(29);
  GameDatas::SetKeyCount1(29);
  GameDatas::SetKeyCount2(29);
  EXPECT_FALSE(BQ::IsFocus());
  GameDatas::SetKeyCount1(30);
  EXPECT_TRUE(BQ::IsFocus()) << "enough keys for a box, online or not";
  // The keys are taken away again so that the checks below depend on quests alone.
  GameDatas::SetKeyCount1(0);
  // The value meets quest 6's target of 1, but at stage 5 that quest is closed and must not light
  // the badge.
  BQ::OnUpdateQuestValue(6, 1);
  EXPECT_FALSE(BQ::IsFocus()) << "the boss fight is locked";
  // Quest 2 is open and its first target is 2, so this report alone is enough.
  BQ::OnUpdateQuestValue(2, 2);
  EXPECT_TRUE(BQ::IsFocus());
}

TEST_F(QuestTest, StepTexts) {
  using language::LanguageManager;
  // Step 0 of quest 4 has target 3, so the number and the plural word are appended to the text.
  EXPECT_EQ(BQ::GetQuestInfo(4, 0),
            LanguageManager::GetText("txt_quest_info_4") + " 3 " + LanguageManager::GetText("txt_times"));
  EXPECT_EQ(BQ::GetQuestInfo(0, 0), LanguageManager::GetText("txt_quest_info_0"));
  EXPECT_NE(BQ::GetQuestInfo(7, 0).find("300"), std::string::npos);
  // A placeholder left in the text would mean the target was never filled in.
  EXPECT_EQ(BQ::GetQuestInfo(7, 0).find("{0}"), std::string::npos);
}

}  // namespace
