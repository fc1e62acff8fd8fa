// The ship control's requests: ship changes with the second-finger charge, the overdrive
// and drone skills from the buttons and the desktop keys.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_content/map/MapController.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::Gameplay::GP_Controller;
using Astrapod::Gameplay::GP_UI;

class StageControl : public StageTest {
 protected:
  void LoadAndStart() {
    PlayerPreferences::SetInt("TUTORIAL", 6);
    LoadStage();
    StartPlay();
    engine::Time::SetTimeScale(1);  // as after the first touch
  }
  GP_UI& ui() { return *world().FindObjectOfType<GP_UI>(); }
  void Key(engine::KeyCode key) {
    engine::InputState::Of(world()).Push(engine::InputEvent::KeyDown(key));
    Frames(1);
    engine::InputState::Of(world()).Push(engine::InputEvent::KeyUp(key));
  }
  void PressSecondFinger() { engine::InputState::Of(world()).Push(engine::InputEvent::FingerDown(1, {900, 300})); }
  void ReleaseSecondFinger() { engine::InputState::Of(world()).Push(engine::InputEvent::FingerUp(1)); }
};

TEST_F(StageControl, AReleaseChangesTheShipUnlessASecondFingerLandedTheFrameBefore) {
  LoadAndStart();
  const int changes = shipRoot().changes;

  Press({ship().position().x, ship().position().y});
  Frames(2);
  PressSecondFinger();
  Frames(1);
  EXPECT_TRUE(world().FindObjectOfType<GP_Controller>()->isCharging);
  Release();
  Frames(1);
  EXPECT_EQ(shipRoot().changes, changes);
  ReleaseSecondFinger();
  Frames(1);

  Press({ship().position().x, ship().position().y});
  Frames(2);
  PressSecondFinger();
  Frames(2);  // one frame later the charge is over
  Release();
  Frames(1);
  EXPECT_EQ(shipRoot().changes, changes + 1);
  EXPECT_EQ(GP_Datas::countAllChangePlayer(), 2);
  EXPECT_EQ(GP_Datas::countClickChangePlayer(), 0);
}

TEST_F(StageControl, TheChangeButtonCountsAsAClickAndIsDroppedWhileTheShipIsChanging) {
  LoadAndStart();
  ui().OnPressButtonChangeTypePlayer();
  EXPECT_EQ(GP_Datas::countClickChangePlayer(), 1);
  GP_Datas::Instance().isTransforming = true;
  ui().OnPressButtonChangeTypePlayer();
  EXPECT_EQ(GP_Datas::countClickChangePlayer(), 1);
  EXPECT_EQ(GP_Datas::countAllChangePlayer(), 2);  // the set-up's change and the click
}

TEST_F(StageControl, OverdriveUsesPickedUpChargesBeforeTheStockAndOneSkillAtATime) {
  GameDatas::SetOverDrive(2);
  PlayerPreferences::SetInt("TUT_TOUCH_SKILL", 1);
  LoadAndStart();
  Post(EventID::OnPlayerAddOverdrive, 1);  // a picked-up charge: 3 with 2 from the stock
  ASSERT_EQ(GP_Datas::countOverdrive(), 3);

  ui().OnPressButtonUseSkill();
  EXPECT_EQ(GP_Datas::countOverdrive(), 2);
  EXPECT_EQ(GP_Datas::realCountOverdrive(), 2);
  EXPECT_EQ(GameDatas::OverDrive(), 2);
  EXPECT_EQ(shipRoot().skills, 1);
  ui().OnPressButtonUseSkill();  // the first one still runs
  EXPECT_EQ(shipRoot().skills, 1);

  Seconds(4.1f);  // 5 s at the lowest overdrive level: 4 s
  EXPECT_FALSE(GP_Datas::Instance().isUsingSkill);
  ui().OnPressButtonUseSkill();
  EXPECT_EQ(GP_Datas::countOverdrive(), 1);
  EXPECT_EQ(GP_Datas::realCountOverdrive(), 1);
  EXPECT_EQ(GameDatas::OverDrive(), 1);
  EXPECT_EQ(shipRoot().skills, 2);
}

TEST_F(StageControl, DroneSkillsComeFromTheKeysAndWaitForTheirCooldown) {
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  PlayerPreferences::SetInt("FIRST_USE_DRONESKILL", 1);
  PlayerPreferences::SetInt("PlayerStatPoints4", 0);  // no overdrive skill: Q does nothing
  LoadAndStart();
  // The map holds still, so its waves do not end the run within the 90 s cooldown.
  world().FindObjectOfType<MapController>()->SetEnabled(false);

  Key(engine::KeyCode::E);  // no drone in slot 1
  Key(engine::KeyCode::Q);
  EXPECT_TRUE(shipRoot().droneSkills.empty());
  EXPECT_EQ(shipRoot().skills, 0);

  Key(engine::KeyCode::W);
  EXPECT_EQ(shipRoot().droneSkills, std::vector<int>{0});
  EXPECT_EQ(GP_Datas::countUseDroneSkill(), 1);
  EXPECT_EQ((*GP_Datas::droneSkillCount())[0], 1);
  Seconds(5.1f);  // the skill of drone 20001 at rank 2 lasts 5 s
  EXPECT_FALSE(GP_Datas::Instance().isUsingSkill);
  Key(engine::KeyCode::W);  // 90 s of cooldown
  EXPECT_EQ(shipRoot().droneSkills.size(), 1u);
  Seconds(85);
  Key(engine::KeyCode::W);
  EXPECT_EQ(shipRoot().droneSkills.size(), 2u);
}

TEST_F(StageControl, ADroneOnTrialGetsItsFirstSkillBackRightAfterItEnds) {
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  PlayerPreferences::SetInt("FIRST_USE_DRONESKILL", 1);
  PlayerPreferences::SetInt("TRIAL_ID_20001", 1);
  LoadAndStart();
  ui().OnPressButtonUseDroneSkill(0);
  Seconds(6.1f);  // its 5 s plus 1
  ui().OnPressButtonUseDroneSkill(0);
  EXPECT_EQ(shipRoot().droneSkills.size(), 2u);
}

TEST_F(StageControl, ButtonsActOnlyWhilePlaying) {
  LoadStage();
  Frames(1);
  ui().OnPressButtonUseSkill();
  ui().OnPressButtonUseDroneSkill(0);
  ui().OnPressButtonChangeTypePlayer();
  EXPECT_EQ(shipRoot().skills, 0);
  EXPECT_TRUE(shipRoot().droneSkills.empty());
  EXPECT_EQ(GP_Datas::countClickChangePlayer(), 0);
}

}  // namespace
}  // namespace stage_e2e
