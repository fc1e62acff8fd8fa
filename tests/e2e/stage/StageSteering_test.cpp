// Steering the ship by touch, and the slow motion when no finger is down.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::Gameplay::GP_Controller;

// Gives the steering tests a started stage and fresh lookups of its objects. Preferences such as
// the tutorial step and the control style are set before LoadAndStart, while the controller and
// the ship can be reached only after it.
class StageSteering : public StageTest {
 protected:
  void LoadAndStart(PlayMode mode = PlayMode::Normal) {
    LoadStage(mode);
    StartPlay();
  }
  // Looked up anew on each call and dereferenced unchecked, so a stage must be loaded first.
  GP_Controller& controller() { return *world().FindObjectOfType<GP_Controller>(); }
  bool sleepShown() { return world().Find("Sleep") != nullptr; }
  engine::Vector2 shipAt() { return {ship().position().x, ship().position().y}; }
};

TEST_F(StageSteering, TheFingerSteersTheShipAndRestoresTheTimeScaleFrameByFrame) {
  PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first-run tutorial
  LoadAndStart();
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
  Record(EventID::OnTouchDown);
  Record(EventID::OnTouchMove);
  Record(EventID::OnHold);
  const engine::Vector2 start = shipAt();

  Press(start + engine::Vector2{0, -2});  // the relative style keeps this distance
  Frames(1);
  // A finger that goes down and stays still gives a touch-down and a hold in the same frame, and
  // no move.
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].id, EventID::OnTouchDown);
  EXPECT_EQ(recorded[1].id, EventID::OnHold);
  EXPECT_TRUE(controller().isHoldPlayer);
  // Each held frame closes a tenth of the gap to full speed: 0.05 + 0.1 x 0.95 = 0.145.
  EXPECT_NEAR(engine::Time::timeScale(), 0.05f + 0.1f * 0.95f, 1e-5f);
  EXPECT_EQ(shipAt(), start);

  recorded.clear();
  // The finger goes from (0, -2) to (2, -1) relative to the start, a shift of (2, 1). With the
  // distance kept, the ship's goal is start + (2, 1).
  MoveTo(start + engine::Vector2{2, -1});
  Frames(1);
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].id, EventID::OnTouchMove);
  EXPECT_EQ(recorded[1].id, EventID::OnHold);
  const IntAndFloat hold = PayloadOf(recorded[1], EventID::OnHold);
  EXPECT_EQ(hold.intVal, 0);
  EXPECT_EQ(hold.floatVal, std::numeric_limits<float>::max());
  // One step of speed x the time scale x the scaled frame time towards finger + offset.
  const float scale = 0.05f + 0.1f * 0.95f;
  // The step uses the 0.145 left by the first frame, not the scale this second frame restores: 25
  // x 0.145 x 0.145 / 60 is about 0.0088, so x moves by about 0.018.
  const float t = 25 * scale * (scale / 60);
  EXPECT_NEAR(ship().position().x, start.x + 2 * t, 1e-3f);
  EXPECT_NEAR(ship().position().y, start.y + 1 * t, 1e-3f);
  EXPECT_EQ(shipRoot().animation, StateAnimationPlayer::Idle);  // a small step stays idle
  EXPECT_TRUE(GP_Controller::hasChangePosition());

  Seconds(1);
  EXPECT_GT(engine::Time::timeScale(), 0.99f);
  EXPECT_NEAR(ship().position().x, start.x + 2, 0.01f);
  EXPECT_NEAR(ship().position().y, start.y + 1, 0.01f);
}

TEST_F(StageSteering, HoldingRestoresTheRunsTargetEvenWhenASurvivalRunIsSpedUpTwelveFold) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  LoadAndStart(PlayMode::Survival);
  GP_Time::timeMulti() = 3;     // the fastest game speed
  GP_Time::rawTimeScale() = 4;  // where the obstacle course's clock stops
  Press(shipAt());
  Seconds(1.5f);
  // The target is 3 x 4 = 12. The gap shrinks by a tenth a frame, so 90 frames bring it to about
  // 0.001; after 60 it would still be about 0.02, outside the tolerance.
  EXPECT_NEAR(engine::Time::timeScale(), 12, 0.01f);
  Release();
  Frames(2);
  EXPECT_NEAR(engine::Time::timeScale(), 12, 0.01f);  // no finger: the scale stays where it was
}

TEST_F(StageSteering, TheShipStaysInsideItsBoundary) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  LoadAndStart();
  Press(shipAt());
  Frames(1);
  // Far outside on both axes, so x and y must both stop at their limits.
  MoveTo({9, 30});
  Seconds(2);
  EXPECT_FLOAT_EQ(ship().position().x, 4.9f);
  EXPECT_FLOAT_EQ(ship().position().y, 9.2f);
  EXPECT_FLOAT_EQ(ship().position().z, 3);
  MoveTo({-9, -30});
  Seconds(2);
  EXPECT_FLOAT_EQ(ship().position().x, -4.9f);
  // The lower limit comes to -9.2, the mirror of the upper one.
  EXPECT_FLOAT_EQ(ship().position().y, 10 - 2 * 9.6f);
}

TEST_F(StageSteering, LeftToCentreStyleHoldsTheShipAboveTheFingerAndStartsAFarTouchSlowly) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  GameDatas::SetTypeControl(0);
  LoadAndStart();
  Press(shipAt() + engine::Vector2{0.5f, 0});
  Frames(1);
  // A touch half a unit to the side starts the follow speed at 19; it is back at 25 by the end of
  // the test.
  EXPECT_FLOAT_EQ(controller().speedLerp, 25 - 6);
  MoveTo(shipAt() + engine::Vector2{0, -3});
  // No frame runs between the move and this line, so shipAt() still gives the position the move
  // was based on.
  const engine::Vector2 finger = shipAt() + engine::Vector2{0, -3};
  Seconds(2);
  EXPECT_NEAR(ship().position().x, finger.x, 0.01f);
  EXPECT_NEAR(ship().position().y, finger.y + 0.6f, 0.01f);
  EXPECT_FLOAT_EQ(controller().speedLerp, 25);
}

TEST_F(StageSteering, WithOnlyThePositionTrackedTheShipTurnsButDoesNotMove) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  LoadAndStart();
  GP_Controller::lockOnlyPosition() = true;
  const engine::Vector2 start = shipAt();
  Press(start);
  Frames(1);
  MoveTo(start + engine::Vector2{3, 0});
  Frames(10);
  EXPECT_EQ(shipAt(), start);
  // The turn follows the finger's pull, not the distance the ship covers, which is zero here.
  EXPECT_EQ(shipRoot().animation, StateAnimationPlayer::Right);
  EXPECT_FALSE(GP_Controller::hasChangePosition());
}

TEST_F(StageSteering, EightSecondsAfterReleaseTheGameSleepsAndANewPressWakesIt) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  LoadAndStart();
  Press(shipAt());
  Seconds(1);
  Release();
  Frames(1);
  EXPECT_FALSE(controller().isHoldPlayer);
  const float released = engine::Time::timeScale();
  // With the single frame above, about 7.52 s have passed since the release; the next 0.6 s cross
  // the limit of 8.
  Seconds(7.5f);
  EXPECT_FALSE(controller().isSleep);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), released);
  Seconds(0.6f);
  EXPECT_TRUE(controller().isSleep);
  EXPECT_TRUE(sleepShown());
  // Asleep, the time scale slides down 0.12 a frame and stops at 0.0001.
  Frames(12);
  // From a scale near 1, nine steps of 0.12 are enough to reach the floor, so 12 frames leave some
  // to spare.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f);

  Press(shipAt());
  Frames(1);
  EXPECT_FALSE(controller().isSleep);
  EXPECT_FALSE(sleepShown());
  // One frame of restoring from 0.0001 gives about 0.1, so waking resumes the gradual climb
  // instead of jumping to full speed.
  EXPECT_GT(engine::Time::timeScale(), 0.09f);
  Frames(60);
  EXPECT_GT(engine::Time::timeScale(), 0.99f);
}

TEST_F(StageSteering, APressBeforeTheEightSecondsCancelsThePendingSleep) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  LoadAndStart();
  Press(shipAt());
  Seconds(1);
  Release();
  Seconds(4);
  // Four seconds in, the sleep is still pending. The hold then lasts until 10 s after the release,
  // so a sleep that was not cancelled would show.
  Press(shipAt());
  Seconds(6);  // past the first release's 8 seconds, the finger still down
  EXPECT_FALSE(controller().isSleep);
  EXPECT_FALSE(sleepShown());
}

// Each case changes one thing from a normal run at step 6, which does sleep: the tutorial step,
// the mode or the switch.
struct NoSleepCase {
  const char* name;
  PlayMode mode;
  int tutorialStep;
  bool offSleep;
};

class StageNeverSleeps : public StageSteering, public ::testing::WithParamInterface<NoSleepCase> {};

TEST_P(StageNeverSleeps, AfterARelease) {
  PlayerPreferences::SetInt("TUTORIAL", GetParam().tutorialStep);
  Stage_Datas::StageCurrent() = 1;  // the first stage's lessons would stop the time
  LoadAndStart(GetParam().mode);
  // Set after loading because the controller belongs to the loaded stage, and before the release
  // that would start the wait.
  controller().offSleep = GetParam().offSleep;
  Press(shipAt());
  Seconds(1);
  Release();
  Frames(1);
  const float released = engine::Time::timeScale();
  Seconds(9);
  EXPECT_FALSE(controller().isSleep);
  EXPECT_FALSE(sleepShown());
  // An unchanged scale also rules out a slide towards sleep that the flag alone would not show.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), released);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StageNeverSleeps,
                         ::testing::Values(NoSleepCase{"FirstRunTutorial", PlayMode::Normal, 0, false},
                                           NoSleepCase{"Match", PlayMode::PVP, 6, false},
                                           NoSleepCase{"SceneSwitch", PlayMode::Normal, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stage_e2e
