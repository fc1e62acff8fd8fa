/*
 * Checks the run statistics by setting up a stage in a headless engine, posting the events a stage
 * would raise and reading the counters back. Calling SetUpStage again stands for loading the next
 * stage: the old component goes and Init runs on a new one, while the static counters stay. Tests
 * therefore put mode, stage, stock and preferences in place first, set up, and then compare. Some
 * of them build on what an earlier set-up in the same test left behind.
 */
#include "game/stage/datas/GP_Datas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/stage_content/drops/DropStatics.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class GP_DatasTest : public ::testing::Test {
 protected:
  // A stage scene's run statistics, set up; the previous stage's are gone.
  GP_Datas& SetUpStage() {
    // Destroyed at once, so the old component is gone before its successor is made and runs Init.
    if (director_) headless.world.DestroyImmediate(director_.get());
    engine::GameObject& director = engine::GameObject::Create("GP_Manager");
    director_ = director;
    // Added before Init runs, which asks GP_Setup for the stage index and the overdrive cap.
    director.AddComponent<GP_Setup>();
    GP_Datas& datas = director.AddComponent<GP_Datas>();
    datas.Init();
    return datas;
  }
  // The id given here is what the death listener reads back, so it decides the experience, the
  // score and whether the kill counts.
  engine::GameObject& Enemy(int poolId) {
    engine::GameObject& enemy = engine::GameObject::Create("Enemy");
    enemy.AddComponent<ObjectPool>().id = poolId;
    enemy.AddComponent<Sub_Object>();
    return enemy;
  }
  template <class Key, class... Payload>
  void Post(Key id, const Payload&... payload) {
    Observer::EventDispatcher::Instance().PostEvent(id, payload...);
  }
  // Posts no spawn event first: counting a kill does not depend on the enemy being in
  // listActiveEnemies.
  void Kill(int poolId) { Post(EventID::OnEnemyDie, DieEventStruct(&Enemy(poolId), 3)); }

  engine::testing::HeadlessEngine headless;
  engine::Ref<engine::GameObject> director_;
};

TEST_F(GP_DatasTest, InitResetsTheRunButABossFightsLaterWavesCarryItOn) {
  // Values an earlier run might have left; the first set-up has to keep them and the second has to
  // clear them.
  GP_Datas::killCount() = 9;
  GP_Datas::coinCount() = 40;
  GP_Datas::countReborn() = 2;
  GameMode::playMode() = PlayMode::FightBoss;
  // Index 1 is the lowest that takes the carrying path in Init.
  GameMode::waveIndex() = 1;
  SetUpStage();
  EXPECT_EQ(GP_Datas::killCount(), 9);
  EXPECT_EQ(GP_Datas::coinCount(), 40);
  EXPECT_EQ(GP_Datas::countReborn(), 2);

  // The mode is still FightBoss, so the wave index alone switches from keeping to resetting.
  GameMode::waveIndex() = 0;
  SetUpStage();
  EXPECT_EQ(GP_Datas::killCount(), 0);
  EXPECT_EQ(GP_Datas::coinCount(), 0);
  EXPECT_EQ(GP_Datas::countReborn(), 0);
  EXPECT_EQ(GP_Datas::survivalScores(), GameDatas::antiCheat);
  EXPECT_EQ(GP_Datas::pvpLife(), 3);
  // ASSERT ends the test on a null pointer, before the next line would dereference it.
  ASSERT_NE(GP_Datas::droneSkillCount(), nullptr);
  EXPECT_EQ(*GP_Datas::droneSkillCount(), (GP_Datas::DroneSkillCount{0, 0}));
}

// The rows depend on their order, because each set-up compares with the stage and mode the row
// before left. The third row falls from 3 to 0 since stage 4 came before it; the last keeps its 2
// because the fourth already moved to stage 5, mode 1.
TEST_F(GP_DatasTest, TheDefeatStreakCountsOnOneStageAndModeUntilASurvivedEnd) {
  struct Step {
    int stage, mode;
    int defeatsBefore;  // what the run before left
    int streak;         // after the set-up
    int droidCap;
  } steps[] = {
      {4, 0, -1, 0, 2},  // a survived end before
      {4, 0, 3, 3, 3},   // three defeats in a row on stage 4
      {5, 0, 3, 0, 2},   // another stage
      {5, 1, 2, 0, 2},   // another mode
      {5, 1, 2, 2, 2},
  };
  for (const Step& step : steps) {
    Stage_Datas::StageCurrent() = step.stage;
    Stage_Datas::ModeCurrent() = step.mode;
    // Written by hand, since set-up itself adds no defeat: it keeps the count or puts it to 0.
    GP_Datas::countDefeat() = step.defeatsBefore;
    SetUpStage();
    EXPECT_EQ(GP_Datas::countDefeat(), step.streak) << "stage " << step.stage << " mode " << step.mode;
    EXPECT_EQ(DropStatics::Current().maxDroidCount, step.droidCap) << "stage " << step.stage << " mode " << step.mode;
  }
}

TEST_F(GP_DatasTest, SelectedStartItemsAreUsedAndPaidForButTheFreeOneIsNot) {
  PlayerPreferences::SetInt("StageTarget", 10);
  PlayerPreferences::SetInt("START_ITEM_FREE_INDEX", 1);
  // Covers the ways through TakeStartItems: item 0 is paid from a stock of 2, item 1 is free with
  // none in stock, item 3 is selected but has run out, and item 2 is not selected.
  for (int item : {0, 1, 3}) Stage_Datas::SetItemSelected(item, true);
  Stage_Datas::SetItemCount(0, 2);
  Stage_Datas::SetItemCount(1, 0);
  Stage_Datas::SetItemCount(3, 0);  // selected but none left
  // All true beforehand, so the all-false check at the end shows that set-up cleared them.
  GP_Datas::listRebornUseItems() = {true, true, true, true};
  SetUpStage();
  EXPECT_EQ(*GP_Datas::listUseItems(), (GP_Datas::UseItems{true, true, false, false}));
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 1);
  EXPECT_EQ(Stage_Datas::GetItemCount(1), 0);
  EXPECT_EQ(GP_Datas::listRebornUseItems(), (GP_Datas::UseItems{false, false, false, false}));

  // A try-out uses only the free item.
  GameMode::playMode() = PlayMode::TryPlayer;
  // Item 0 is still selected with 1 left, yet the try-out refuses it and its stock stays at 1.
  SetUpStage();
  EXPECT_EQ(*GP_Datas::listUseItems(), (GP_Datas::UseItems{false, true, false, false}));
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 1);
}

TEST_F(GP_DatasTest, TheFirstLoadOfEachOfTheFirstFiveCampaignStagesIsMarkedOnce) {
  struct Case {
    const char* name;
    PlayMode mode;
    bool branch;
    int stage;
    bool marked;
  } cases[] = {
      {"stage 0", PlayMode::Normal, false, 0, true},
      {"stage 4", PlayMode::Normal, false, 4, true},
      {"stage 5", PlayMode::Normal, false, 5, false},
      {"branch stage 3", PlayMode::Normal, true, 3, false},
      {"challenge on stage 2", PlayMode::Challange, false, 2, false},
  };
  for (const Case& c : cases) {
    // With the stored preferences gone, a key found afterwards was written by this case's own
    // set-up.
    PlayerPreferences::DeleteAll();
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = c.branch;
    // Sets the campaign and the branch stage alike, so the case's number holds whichever of them
    // the set-up uses.
    Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
    SetUpStage();
    EXPECT_EQ(PlayerPreferences::GetInt("First_MapLoaded" + std::to_string(c.stage), 0), c.marked ? 1 : 0) << c.name;
  }
}

// Init takes the item before it clears the selection, so after one set-up the shield is in use and
// already unselected.
TEST_F(GP_DatasTest, TheItemLessonsStageUsesTheShieldOnceAndLeavesItUnselectedForTheNextRun) {
  PlayerPreferences::SetInt("TUTORIAL", 2);
  PlayerPreferences::SetInt("StageTarget", 2);
  Stage_Datas::StageCurrent() = 2;
  Stage_Datas::SetItemSelected(GP_Datas::kItemShield, true);
  Stage_Datas::SetItemCount(GP_Datas::kItemShield, 4);
  SetUpStage();
  EXPECT_TRUE((*GP_Datas::listUseItems())[GP_Datas::kItemShield]);
  EXPECT_FALSE(Stage_Datas::IsItemSelected(GP_Datas::kItemShield));

  // The tutorial index is still 2 here, so the stage alone makes the difference.
  Stage_Datas::StageCurrent() = 3;  // elsewhere the selection stays
  Stage_Datas::SetItemSelected(GP_Datas::kItemShield, true);
  SetUpStage();
  EXPECT_TRUE(Stage_Datas::IsItemSelected(GP_Datas::kItemShield));
}

TEST_F(GP_DatasTest, OverdriveChargesAreTheStockUpToTwoAndOneFreeBeforeTheSkillTutorial) {
  struct Case {
    int stock, tutorialDone, charges;
  } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {3, 1, 2}};
  // In order, the rows show the free charge on an empty stock, no free charge once the tutorial is
  // done, none added on top of a stored one, and a stock of 3 cut to 2.
  for (const Case& c : cases) {
    GameDatas::SetOverDrive(c.stock);
    PlayerPreferences::SetInt("TUT_TOUCH_SKILL", c.tutorialDone);
    SetUpStage();
    EXPECT_EQ(GP_Datas::countOverdrive(), c.charges) << "stock " << c.stock;
    EXPECT_EQ(GP_Datas::realCountOverdrive(), c.charges) << "stock " << c.stock;
  }
}

TEST_F(GP_DatasTest, KillsCountExperienceScoresAndTheMissionByPlayMode) {
  // Experience and kills have separate columns because they part ways: enemy 30005 gives 6
  // experience in the campaign and on the special stage, but counts as a kill only in the former.
  // An enemy without a pool id gives neither.
  struct Case {
    const char* name;
    PlayMode mode;
    bool specialBranch;
    int poolId;
    int kills, exp, survival, arena;
  } cases[] = {
      {"campaign", PlayMode::Normal, false, 30005, 1, 6, 0, 0},
      {"no pool id", PlayMode::Normal, false, 0, 0, 0, 0, 0},
      {"big enemy", PlayMode::Normal, false, 36001, 1, 30, 0, 0},
      {"survival", PlayMode::Survival, false, 31000, 1, 10, 6 * 23, 0},  // wave 0
      {"match", PlayMode::PVP, false, 30005, 1, 6, 0, 5 * 9},            // arena wave 0
      {"special stage, other enemy", PlayMode::Normal, true, 30005, 0, 6, 0, 0},
      {"special stage, special enemy", PlayMode::Normal, true, 30039, 1, 6, 0, 0},
      // Turrets and towers on the map are left out of the stage's enemy count: shooting them
      // gives experience but no kill, so the kills never pass the stage's total.
      {"turret on the map", PlayMode::Normal, false, 30015, 0, 6, 0, 0},
      {"tower on the map", PlayMode::Normal, false, 30016, 0, 6, 0, 0},
      {"special enemy off its stage", PlayMode::Normal, false, 30039, 0, 6, 0, 0},
  };
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = c.specialBranch;
    Stage_Datas::StageBranchCurrent() = 7;  // odd, 1 modulo 6
    GP_Datas& datas = SetUpStage();
    std::vector<int> told;
    datas.eventKillEnemy.AddListener([&told](int n) { told.push_back(n); });
    Kill(c.poolId);
    EXPECT_EQ(GP_Datas::killCount(), c.kills) << c.name;
    // The expected kills double as the number of listener calls: one for a counted kill, none for
    // a filtered one.
    EXPECT_EQ(told.size(), static_cast<std::size_t>(c.kills)) << c.name;
    EXPECT_EQ(GP_Datas::droneExpRewarded(), c.exp) << c.name;
    // The offset is taken off first, so a case without survival points compares with a plain 0.
    EXPECT_EQ(GP_Datas::survivalScores() - GameDatas::antiCheat, c.survival) << c.name;
    EXPECT_EQ(GP_Datas::arenaPoints(), c.arena) << c.name;
  }
}

TEST_F(GP_DatasTest, SurvivalPointsArePostedWithoutTheOffset) {
  GameMode::playMode() = PlayMode::Survival;
  SetUpStage();
  std::vector<int> points;
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::AddPoints, Observer::EventCallback<int>([&points](int p) { points.push_back(p); }));
  Kill(30005);
  Kill(30005);
  // The second number is the total of both kills, 180, not another 90. An offset left in would
  // show up in both.
  EXPECT_EQ(points, (std::vector<int>{6 * 15, 2 * 6 * 15}));  // a small enemy at wave 0, twice
}

TEST_F(GP_DatasTest, EnemiesOnTheFieldAreListedOnceAndLeaveWhenPooled) {
  GP_Datas& datas = SetUpStage();
  engine::GameObject& enemy = Enemy(30005);
  Post(EventID::OnSpawnEnemy, &enemy);
  // The repeated spawn must not add a second entry, and the repeated pool event below must find
  // nothing to remove.
  Post(EventID::OnSpawnEnemy, &enemy);
  EXPECT_EQ(datas.listActiveEnemies.size(), 1u);
  Post(EventID::OnPoolEnemy, &enemy);
  Post(EventID::OnPoolEnemy, &enemy);
  EXPECT_TRUE(datas.listActiveEnemies.empty());
}

TEST_F(GP_DatasTest, SuppliesAndStarsCountAndTellTheirListeners) {
  GP_Datas& datas = SetUpStage();
  std::vector<int> supplies, stars;
  datas.eventGetSupply.AddListener([&supplies](int n) { supplies.push_back(n); });
  datas.eventGetStar.AddListener([&stars](int n) { stars.push_back(n); });
  Post(EventID::GetSupply);
  Post(EventID::GetSupply);
  // This event carries a payload, although the listener in GP_Datas takes no argument and just
  // counts.
  Post(EventID::GetStarToWin, Vec3AndFloat(engine::Vector3{}, 0));
  EXPECT_EQ(supplies, (std::vector<int>{1, 2}));
  EXPECT_EQ(stars, (std::vector<int>{1}));
}

TEST_F(GP_DatasTest, AbilitiesCountUpToTheirLimit) {
  // Ability 7 is taken six times against a limit of 5, ability 2 once against a limit of 2, and
  // ability 3 not at all.
  GP_Datas::allAbilities() = {7, 7, 7, 7, 7, 7, 2};
  EXPECT_EQ(GP_Datas::GetNumberAbility(7), 5);
  EXPECT_EQ(GP_Datas::GetNumberAbility(2), 1);
  EXPECT_EQ(GP_Datas::GetNumberAbility(3), 0);
}

TEST_F(GP_DatasTest, RevivesAreUnlimitedEarlyAndInATryOutElseByVipLevel) {
  struct Case {
    PlayMode mode;
    int stageTarget, vipPoints, max;
  } cases[] = {{PlayMode::Normal, 4, 0, -1}, {PlayMode::TryPlayer, 20, 0, -1}, {PlayMode::Normal, 5, 0, 4},
               {PlayMode::Normal, 5, 10, 5}, {PlayMode::Normal, 5, 600, 6},    {PlayMode::Arena, 5, 3000, 6}};
  // Needs no SetUpStage, because the limit is worked out from the mode and stored values alone. In
  // normal play revives are free at target 4 but limited at target 5, where 0, 10 and 600 VIP
  // points give 4, 5 and 6.
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    Stage_Datas::SetStageTarget(c.stageTarget);
    GameDatas::SetVipPoints(c.vipPoints);
    EXPECT_EQ(GP_Datas::maxCountReborn(), c.max) << "target " << c.stageTarget << " vip points " << c.vipPoints;
  }
}

TEST_F(GP_DatasTest, DroneSkillsAreReadyOnceTheGameClockIsPastTheirTime) {
  // Clock and stored time are both still 0.
  EXPECT_FALSE(GP_Datas::IsDroneAbilityReady(0));  // strictly later only
  headless.Frames(1);
  GP_Datas::SetDroneSkillTimeReload(1, 0.5f);
  // Slot 0 stays ready while slot 1 cools down, so the two timers are independent.
  EXPECT_TRUE(GP_Datas::IsDroneAbilityReady(0));
  EXPECT_FALSE(GP_Datas::IsDroneAbilityReady(1));
  // Enough frames to carry the clock past the half second set above.
  headless.Frames(31);
  EXPECT_TRUE(GP_Datas::IsDroneAbilityReady(1));
  GP_Datas::SetDroneSkillTimeReload(1, 100);
  // No frame runs after this, so the reset alone has to cancel the long cool-down.
  GP_Datas::ResetDroneTimer();
  EXPECT_TRUE(GP_Datas::IsDroneAbilityReady(1));
}

}  // namespace
