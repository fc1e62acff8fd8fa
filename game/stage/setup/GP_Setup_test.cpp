/*
 * Checks how GP_Setup derives the line-up, drones and stage index from stored preferences and
 * global state. The fixture stores the ids first, and each NewScene call adds a fresh component,
 * which stands for a scene load while the run-wide line-up stays.
 */
#include "game/stage/setup/GP_Setup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class GP_SetupTest : public ::testing::Test {
 protected:
  GP_SetupTest() {
    PlayerPreferences::SetInt("PlayerUsed0", 10005);
    PlayerPreferences::SetInt("PlayerUsed1", 10007);
    PlayerPreferences::SetInt("DroneUsed0", 20003);
    // A negative id stands for a bad stored value, used by the drone test.
    PlayerPreferences::SetInt("DroneUsed1", -1);
  }
  // The flag is a static that outlives the test, so it is cleared even when a check fails midway.
  ~GP_SetupTest() override { GameDatas::fixedStagePlay = false; }
  // A fresh stage scene's set-up component.
  GP_Setup& NewScene() { return engine::GameObject::Create("GP_Setup").AddComponent<GP_Setup>(); }

  engine::testing::HeadlessEngine headless;
};

TEST_F(GP_SetupTest, LineUpIsTheShipsInUseOrTheTryOutShipFirst) {
  EXPECT_EQ(NewScene().indexPlayers(), (std::vector<int>{10005, 10007}));
  GameMode::playMode() = PlayMode::TryPlayer;
  GameMode::indexTryPlayer() = 10012;
  // Only slot 0 changes in a try-out; slot 1 is still the second ship in use.
  EXPECT_EQ(NewScene().indexPlayers(), (std::vector<int>{10012, 10007}));
}

TEST_F(GP_SetupTest, TheLineUpIsDecidedOncePerScene) {
  GP_Setup& setup = NewScene();
  // This writes through the returned reference, as a ship swap would, and the changed preference
  // must not undo it within the scene.
  setup.indexPlayers()[0] = 10009;
  PlayerPreferences::SetInt("PlayerUsed0", 10002);
  EXPECT_EQ(setup.indexPlayers()[0], 10009);
  EXPECT_EQ(NewScene().indexPlayers()[0], 10002);  // the next scene decides again
}

TEST_F(GP_SetupTest, ABossFightsLaterWavesKeepTheLineUpOfThePreviousWave) {
  GameMode::playMode() = PlayMode::FightBoss;
  NewScene().indexPlayers()[0] = 10009;  // a revive swapped the ship in wave 0
  GameMode::waveIndex() = 1;
  // The preferences still say 10005, so reading 10009 proves that the list was carried over and
  // not rebuilt.
  EXPECT_EQ(NewScene().indexPlayers(), (std::vector<int>{10009, 10007}));
  GameMode::waveIndex() = 0;  // a new boss fight
  EXPECT_EQ(NewScene().indexPlayers(), (std::vector<int>{10005, 10007}));
}

TEST_F(GP_SetupTest, DronesAreTheSlotsInUseNoneForANegativeIdAndNoneInATryOut) {
  EXPECT_EQ(NewScene().indexDrones(), (std::array<int, 2>{20003, 0}));
  // The fallback of 7 tells a stored 0 from a missing key, so reading the drones must have written
  // the 0 back.
  EXPECT_EQ(PlayerPreferences::GetInt("DroneUsed1", 7), 0);  // the bad value was reset
  GameMode::playMode() = PlayMode::TryPlayer;
  EXPECT_EQ(NewScene().indexDrones(), (std::array<int, 2>{0, 0}));
}

TEST_F(GP_SetupTest, StageIndexIsTheBranchsOnABranchStage) {
  Stage_Datas::StageCurrent() = 12;
  Stage_Datas::StageBranchCurrent() = 5;
  EXPECT_EQ(NewScene().stageIndex(), 12);
  Stage_Datas::IsBranch() = true;
  EXPECT_EQ(NewScene().stageIndex(), 5);
}

TEST_F(GP_SetupTest, OnlyATestBuildPlaysTheFixedTestStage) {
  Stage_Datas::StageCurrent() = 12;
  Map_Get_Datas::mapCurrentPlayTest() = 30;
  GameDatas::fixedStagePlay = true;
  // The first expectation only means something if the company name is not already "Test". The
  // three reads then cover flag without test build (12), both together (30) and test build without
  // flag (12).
  ASSERT_NE(headless.world.app().companyName, "Test");  // the shipped build's setting
  EXPECT_EQ(NewScene().stageIndex(), 12);
  headless.world.app().companyName = "Test";
  EXPECT_EQ(NewScene().stageIndex(), 30);
  GameDatas::fixedStagePlay = false;
  EXPECT_EQ(NewScene().stageIndex(), 12);
}

TEST_F(GP_SetupTest, InstanceIsTheSceneComponentOrANewOne) {
  GP_Setup& placed = NewScene();
  EXPECT_EQ(&GP_Setup::Instance(), &placed);
  // Immediate destruction matters here, as the next line must not find the old component.
  headless.world.DestroyImmediate(&placed.gameObject());
  GP_Setup& made = GP_Setup::Instance();
  EXPECT_EQ(made.gameObject().name(), "GP_Setup");
  // A second call has to return the component just made, not create another.
  EXPECT_EQ(&GP_Setup::Instance(), &made);
}

}  // namespace
