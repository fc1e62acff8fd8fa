// How a run ends: the defeat hand-off, the end check after the last wave, and that a run
// hands its results off exactly once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/records/home/Board_Home.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/ships/Board_Players.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/drops/DropStatics.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

constexpr int kEndgameScene = static_cast<int>(ScenesManager::Scene::Endgame);
constexpr int kHomeScene = static_cast<int>(ScenesManager::Scene::Home);

class StageEnd : public StageTest {
 protected:
  void LoadAndStart(PlayMode mode = PlayMode::Normal) {
    PlayerPreferences::SetInt("TUTORIAL", 6);
    LoadStage(mode);
    StartPlay();
  }
  void DieAndGiveUp() {
    Post(EventID::OnPlayerDie, &weapon().transform());
    Seconds(2.1f);
    Post(EventID::OnExitReborn);
  }
};

TEST_F(StageEnd, DefeatHandsTheRunOffAndLeavesForTheResultsTwoSecondsLater) {
  LoadAndStart();
  GP_Datas::killCount() = 7;
  GP_Datas::coinCount() = 120;
  GP_Datas::Instance().countEnemies = 40;
  RankPreload::rankResuft() = RankResuft::Done;
  DieAndGiveUp();

  EXPECT_EQ(GP_States::gameState(), GameState::Endgame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(GP_Datas::countDefeat(), 1);
  EXPECT_FALSE(Board_Endgame::victory());
  EXPECT_EQ(Board_Endgame::killCount(), 7);
  EXPECT_EQ(Board_Endgame::countEnemies(), 40);
  EXPECT_EQ(Board_Endgame::coinRewarded(), 120);
  EXPECT_EQ(Board_Endgame::survivalPoints(), GameDatas::antiCheat);    // the offset stays on
  EXPECT_EQ(Board_Endgame::listUseItems(), GP_Datas::listUseItems());  // the run's own array
  EXPECT_EQ(Board_Endgame::droneSkillCount(), GP_Datas::droneSkillCount());

  Seconds(1.9f);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 0);
  Seconds(0.2f);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 1);
  EXPECT_EQ(RankPreload::rankResuft(), RankResuft::Exit);
}

TEST_F(StageEnd, ARunHandsOffOnceWhateverEndsItAgain) {
  LoadAndStart(PlayMode::Challange);
  Record(EventID::OnVictory);
  DieAndGiveUp();
  const int defeats = GP_Datas::countDefeat();
  Board_Endgame::killCount() = -5;  // would be overwritten by a second hand-off

  Post(EventID::ChallangeFailedEvent);
  Post(EventID::OnExitReborn);
  Post(EventID::SpawnEndedEvent);  // the last wave ends after the defeat
  Seconds(5);
  EXPECT_EQ(GP_Datas::countDefeat(), defeats);
  EXPECT_EQ(Board_Endgame::killCount(), -5);
  EXPECT_TRUE(recorded.empty());
  EXPECT_EQ(scenesLoaded(kEndgameScene), 1);
}

TEST_F(StageEnd, ATryOutDefeatLandsOnTheHangarWithoutTheRankingUpload) {
  GameMode::indexTryPlayer() = 10003;
  LoadAndStart(PlayMode::TryPlayer);
  RankPreload::rankResuft() = RankResuft::Done;
  DieAndGiveUp();
  Seconds(2.1f);
  EXPECT_EQ(scenesLoaded(kHomeScene), 1);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 0);
  EXPECT_EQ(Home_Loader::defaultBoard(), BoardID::BoardPlayers);
  EXPECT_EQ(Board_Players::slotDefault(), 999);
  EXPECT_EQ(RankPreload::rankResuft(), RankResuft::Done);
}

TEST_F(StageEnd, DefeatsInARowOnTheSameStageRaiseTheDroidCapAndASurvivedEndEndsTheStreak) {
  for (int run = 0; run < 3; ++run) {
    LoadAndStart();
    DieAndGiveUp();
  }
  EXPECT_EQ(GP_Datas::countDefeat(), 3);
  LoadAndStart();
  EXPECT_EQ(DropStatics::Current().maxDroidCount, 3);
  Post(EventID::SpawnEndedEvent);
  Seconds(2.5f);
  EXPECT_EQ(GP_Datas::countDefeat(), -1);
  LoadAndStart();
  EXPECT_EQ(GP_Datas::countDefeat(), 0);
  EXPECT_EQ(DropStatics::Current().maxDroidCount, 2);
}

TEST_F(StageEnd, TheEndCheckWaitsForTheLastEnemyThenPostsOnVictoryEvenWhenTheMissionFailed) {
  PlayerPreferences::SetInt("StageTarget", 3);
  Stage_Datas::StageCurrent() = 3;              // the campaign's newest stage
  PlayerPreferences::SetInt("TutSettings", 1);  // its game-speed lesson already done
  Board_Home::SetVictoryCount(2);
  LoadAndStart();
  GP_Datas::Instance().countEnemies = 40;
  GP_Datas::killCount() = 2;  // far below the first star
  engine::GameObject& enemy = engine::GameObject::Create("Enemy");
  Post(EventID::OnSpawnEnemy, &enemy);
  Record(EventID::OnVictory);

  Post(EventID::SpawnEndedEvent);
  Seconds(3);
  EXPECT_TRUE(recorded.empty());  // an enemy is still on the field
  Post(EventID::OnPoolEnemy, &enemy);
  Seconds(0.5f);  // the check runs on physics steps, 0.4 s apart in the start's slow motion
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(shipRoot().victories, 1);  // the ship lives: it is told it won
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Seconds(2);
  EXPECT_EQ(recorded.size(), 1u);
  EXPECT_EQ(GP_States::gameState(), GameState::Endgame);
  EXPECT_EQ(GP_Datas::countDefeat(), -1);
  EXPECT_EQ(shipRoot().moveVictories, 1);

  // The ship flies out (a second's wait, the dip, the climb); the hand-off follows, then the
  // results scene 1.5 s later, which takes the ship with the Game scene.
  Seconds(3);
  EXPECT_GT(ship().position().y, 14.9f);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 0);
  EXPECT_FALSE(Board_Endgame::victory());
  EXPECT_EQ(Board_Endgame::killCount(), 2);
  EXPECT_EQ(Board_Home::VictoryCount(), 0);
  EXPECT_EQ(Stage_Datas::StageTarget(), 4);  // surviving to the end opens the next stage
  Seconds(1.6f);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 1);
  EXPECT_EQ(recorded.size(), 1u);
}

TEST_F(StageEnd, ADefeatAfterTheEndCheckCompletedChangesNothing) {
  LoadAndStart(PlayMode::Challange);
  GP_Datas& run = GP_Datas::Instance();
  run.supplyGetCount = run.supplyCount;  // every crate of the challenge collected: a won run
  Post(EventID::SpawnEndedEvent);
  Seconds(2.5f);
  ASSERT_EQ(GP_States::gameState(), GameState::Endgame);
  Post(EventID::ChallangeFailedEvent);
  EXPECT_EQ(GP_Datas::countDefeat(), -1);
  Seconds(8);
  EXPECT_TRUE(Board_Endgame::victory());
  EXPECT_EQ(scenesLoaded(kEndgameScene), 1);
}

TEST_F(StageEnd, ADefeatWhileTheResultIsShownIsTheRunsOnlyHandOff) {
  LoadAndStart(PlayMode::Challange);
  Record(EventID::OnVictory);
  Post(EventID::SpawnEndedEvent);
  Seconds(0.5f);                        // the check has passed; the result shows for 2 s
  Post(EventID::ChallangeFailedEvent);  // the escort is destroyed meanwhile
  EXPECT_FALSE(Board_Endgame::victory());
  Board_Endgame::killCount() = -5;  // would be overwritten by a second hand-off
  Seconds(8);
  EXPECT_TRUE(recorded.empty());
  EXPECT_FALSE(Board_Endgame::victory());
  EXPECT_EQ(Board_Endgame::killCount(), -5);
  EXPECT_EQ(GP_Datas::countDefeat(), 1);
  EXPECT_EQ(scenesLoaded(kEndgameScene), 1);
}

TEST_F(StageEnd, TheLastWavesStartLetsCardsDropAndStopsSuperPowerUpsTenGameSecondsLater) {
  LoadAndStart();
  GP_Datas& run = GP_Datas::Instance();
  Post(EventID::SpawnStartEvent);
  EXPECT_TRUE(run.startDropCard);
  Seconds(10.5f);  // still in the start's slow motion: 10 game seconds take 200 real ones
  EXPECT_FALSE(run.lockItemSuper);
  engine::Time::SetTimeScale(1);
  Seconds(9.6f);
  EXPECT_TRUE(run.lockItemSuper);
}

TEST_F(StageEnd, ABossFightReloadsTheStageForEachWaveAndKeepsItsCount) {
  GameMode::indexBoss() = 2;
  GameMode::waveIndex() = 6;  // two fights left of eight
  LoadAndStart(PlayMode::FightBoss);
  GP_Datas::killCount() = 11;
  Post(EventID::SpawnEndedEvent);
  Seconds(8);
  EXPECT_EQ(GameMode::waveIndex(), 7);
  EXPECT_EQ(scenesLoaded(static_cast<int>(ScenesManager::Scene::Game)), 2);
  EXPECT_EQ(GP_Datas::killCount(), 11);  // the next wave carries the run on
  EXPECT_EQ(scenesLoaded(kEndgameScene), 0);
}

}  // namespace
}  // namespace stage_e2e
