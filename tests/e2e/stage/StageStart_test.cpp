// The stage's set-up and start: the fixed set-up order, the intro, and the start of play.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/director/GP_Manager.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using StageStart = StageTest;

TEST_F(StageStart, SetUpLeavesTheStageInInitWithTheShipFlyingInFromBelow) {
  Board_Reborn::ListIdDie() = {10002};  // left over from another run
  GP_Time::rawTimeScale() = 3;
  LoadStage();
  Frames(1);

  EXPECT_EQ(GP_States::gameState(), GameState::InInit);
  EXPECT_FLOAT_EQ(GP_Time::rawTimeScale(), 1);
  EXPECT_TRUE(Board_Reborn::ListIdDie().empty());
  // Both ships of the line-up are there, the second one waiting hidden for a ship change.
  const engine::Transform& players = *ship().Find("Players");
  ASSERT_EQ(players.childCount(), 2);
  EXPECT_TRUE(players.GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(players.GetChild(1)->gameObject().activeSelf());
  EXPECT_EQ(weapon().id, 10001);
  // The set-up asked for one ship change; changes then stay locked until the lessons end.
  EXPECT_EQ(shipRoot().changes, 1);
  EXPECT_EQ(GP_Datas::countAllChangePlayer(), 1);
  EXPECT_TRUE(GP_Datas::Instance().isLockChange);

  EXPECT_NEAR(ship().position().x, 0, 1e-5f);
  EXPECT_NEAR(ship().position().y, -18, 0.1f);
  EXPECT_FLOAT_EQ(ship().localScale().x, 1.5f);
  const float startY = ship().position().y;
  Frames(10);
  EXPECT_GT(ship().position().y, startY);
  EXPECT_FLOAT_EQ(ship().localScale().x, 1.5f);
  EXPECT_EQ(GP_States::gameState(), GameState::InInit);
  // The health bar waits below the screen, not under the begin-play board's edge.
  const auto* display = world().FindObjectOfType<Astrapod::Gameplay::GP_Display>();
  ASSERT_NE(display, nullptr);
  EXPECT_LT(display->hpBar->position().y + display->hpBarSize.y, -engine::Camera::main()->orthographicSize());
}

struct StartCase {
  PlayMode mode;
  float timeScale;  // once the ship is at full size
};

class StageStartByMode : public StageTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StageStartByMode, TheShipShrinksInHalfASecondThenPlayStartsInSlowMotionExceptInAMatch) {
  GameMode::indexTryPlayer() = 10003;        // read in a try-out only
  PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first stage's lessons
  LoadStage(GetParam().mode);
  Seconds(2.5f);
  // A match's room board (not part of this stage) flies the ship in at one and a half times its size.
  if (GetParam().mode == PlayMode::PVP) ship().SetLocalScale(engine::Vector3::one() * 1.5f);
  Post(EventID::GameStartedEvent);
  Frames(29);
  EXPECT_GT(ship().localScale().x, 1);
  EXPECT_EQ(GP_States::gameState(), GameState::InInit);
  Frames(2);
  EXPECT_FLOAT_EQ(ship().localScale().x, 1);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().timeScale);
  // Without a lesson the tutorials end at once: the ship starts and fires, changes unlock.
  EXPECT_EQ(shipRoot().startups, 1);
  EXPECT_EQ(weapon().startAttacks, 1);
  EXPECT_FALSE(GP_Datas::Instance().isLockChange);
}

INSTANTIATE_TEST_SUITE_P(Modes, StageStartByMode,
                         ::testing::Values(StartCase{PlayMode::Normal, 0.05f}, StartCase{PlayMode::TryPlayer, 0.05f},
                                           StartCase{PlayMode::PVP, 1}));

TEST_F(StageStart, StartItemZeroGivesThreeSuperPowerUpsThenFireAfterTheirDelay) {
  Stage_Datas::SetItemSelected(0, true);  // chosen on the stage entry board, 3 owned
  LoadStage();
  Seconds(2.5f);
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 2);
  EXPECT_TRUE((*GP_Datas::listUseItems())[0]);
  Record(EventID::OnPlayerSupperUp);
  Post(EventID::GameStartedEvent);
  Frames(31);
  EXPECT_EQ(weapon().superPowerUps, 1);
  EXPECT_EQ(weapon().startAttacks, 0);
  EXPECT_FALSE((*GP_Datas::listUseItems())[0]);
  Seconds(1.0f);
  EXPECT_EQ(weapon().superPowerUps, 3);
  EXPECT_EQ(recorded.size(), 3u);
  Seconds(1.0f);
  EXPECT_EQ(weapon().startAttacks, 1);
}

TEST_F(StageStart, ChosenStartItemsShowOnTheShipAndGoAfterTheirTime) {
  Stage_Datas::SetItemSelected(1, true);
  LoadStage();
  StartPlay();
  Press({0, -6});  // a finger down: full speed, no slow motion
  Seconds(1.7f);   // the items show 1.5 s of game time into play
  engine::Transform& ship = *GP_Datas::Instance().player;
  engine::Transform* shown = nullptr;
  for (engine::Transform* child : ship.children())
    if (child->gameObject().activeInHierarchy() && child->gameObject().name() == "StartItem_90021") shown = child;
  ASSERT_NE(shown, nullptr);
  Seconds(1.6f);
  EXPECT_FALSE(shown->gameObject().activeInHierarchy());
}

TEST_F(StageStart, TutorialStepsDriveTheDisplayTheShipChangeLockAndTheDrones) {
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  PlayerPreferences::SetInt("TUTORIAL", 1);
  Stage_Datas::StageCurrent() = 1;
  LoadStage();
  Frames(1);
  GP_Manager& manager = *world().FindObjectOfType<GP_Manager>();
  Astrapod::Gameplay::GP_Display& display = *world().FindObjectOfType<Astrapod::Gameplay::GP_Display>();
  GP_Datas& run = GP_Datas::Instance();
  engine::GameObject& droneButton = display.allButtons[Astrapod::Gameplay::GP_Display::kDroneButton0]->gameObject();
  ASSERT_EQ(GP_States::gameState(), GameState::InInit);

  manager.OnThroughTut(0);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(shipRoot().startups, 1);
  EXPECT_TRUE(display.lockUiTut);
  manager.OnThroughTut(2);
  EXPECT_FALSE(display.lockUiTut);
  manager.OnThroughTut(3);  // step 1 on the second stage: the skill buttons wait
  EXPECT_FALSE(droneButton.activeSelf());
  manager.OnThroughTut(4);
  EXPECT_TRUE(display.lockUiTut);
  EXPECT_TRUE(droneButton.activeSelf());
  manager.OnThroughTut(5);
  EXPECT_FALSE(droneButton.activeSelf());
  manager.OnThroughTut(7);
  EXPECT_TRUE(droneButton.activeSelf());
  manager.OnThroughTut(6);
  EXPECT_TRUE(run.isLockChange);
  EXPECT_TRUE(display.lockUiTut);
  ASSERT_EQ(ship().Find("Drones/Slot0")->childCount(), 0);
  manager.OnThroughTut(8);
  EXPECT_EQ(ship().Find("Drones/Slot0")->childCount(), 1);
  manager.OnThroughTut(-1);
  EXPECT_FALSE(display.lockUiTut);
  EXPECT_FALSE(run.isLockChange);
  EXPECT_EQ(shipRoot().startups, 2);
}

TEST_F(StageStart, EveryFifthCampaignMainStageHasItsOwnStartBackgroundAndEffects) {
  struct Case {
    const char* name;
    PlayMode mode;
    bool branch;
    int stage;
    bool milestone;
  } cases[] = {
      {"stage 4", PlayMode::Normal, false, 4, true},
      {"stage 9", PlayMode::Normal, false, 9, true},
      {"stage 5", PlayMode::Normal, false, 5, false},
      {"branch stage 4", PlayMode::Normal, true, 4, false},
      {"challenge on stage 4", PlayMode::Challange, false, 4, false},
  };
  for (const Case& c : cases) {
    Stage_Datas::IsBranch() = c.branch;
    Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
    LoadStage(c.mode);
    Frames(1);
    engine::GameObject* effects = world().Find("StartEffects");
    ASSERT_NE(effects, nullptr) << c.name;
    engine::Transform* milestone = effects->transform().Find("StartEffects_Boss");
    engine::Transform* plain = effects->transform().Find("StartEffects_Normal");
    ASSERT_TRUE(milestone && plain) << c.name;
    EXPECT_EQ(milestone->gameObject().activeSelf(), c.milestone) << c.name;
    EXPECT_EQ(plain->gameObject().activeSelf(), !c.milestone) << c.name;
  }
}

}  // namespace
}  // namespace stage_e2e
