/*
 * Exercises the static calls against one shake component whose camera sits under a moved rig.
 * Starting a shake takes its first step inside the call, so the counts below are one step ahead of
 * the frames run. Offsets are random, so the tests check bounds and not exact positions.
 */
#include "game/ui/effects/VibrateCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Not the origin, so a return to zero would not pass for a return to rest.
constexpr Vector3 kRest{0, 0, -10};

struct Shake : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& rig = GameObject::Create("Camera Rig");
  GameObject& camera = GameObject::Create("Main Camera", &rig.transform());
  // Declared after `camera`, which it needs; the camera is put at rest before Start records that
  // position.
  VibrateCamera& shake = MakeShake(camera);

  static VibrateCamera& MakeShake(GameObject& camera) {
    camera.transform().SetLocalPosition(kRest);
    auto& shake = GameObject::Create("Shake").AddComponent<VibrateCamera>();
    shake.transCameraVibrate = camera.transform();
    return shake;
  }
  Shake() {
    rig.transform().SetPosition({5, 5, 0});  // the shake moves the camera in its parent's space
    run.Frames(1);                           // the shake starts and takes the rest position
  }

  Vector3 Offset() const { return camera.transform().localPosition() - kRest; }
  bool AtRest() const { return camera.transform().localPosition() == kRest; }
  // The largest offset seen over `frames` frames, on either axis.
  float LargestOffset(int frames) {
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      // Measured before the frame runs, so the step already taken in the call is counted.
      largest = std::max({largest, std::fabs(Offset().x), std::fabs(Offset().y)});
      run.Frames(1);
    }
    return largest;
  }
};

TEST_F(Shake, AShakeOfNStepsShowsNOffsetsAndRestsAtStepNPlusOneAtAnyTimeScale) {
  // Real time drives the steps, so a slowed and a stopped game must give the same count.
  for (float timeScale : {1.f, 0.25f, 0.f}) {
    SCOPED_TRACE(timeScale);
    run.world.time().SetTimeScale(timeScale);
    VibrateCamera::ActionVibrateStatic(3, 0.1f);
    for (int step = 1; step <= 3; ++step) {
      EXPECT_TRUE(VibrateCamera::IsVibrating());
      EXPECT_FALSE(AtRest()) << "step " << step;
      EXPECT_LE(std::fabs(Offset().x), 0.1f);
      EXPECT_LE(std::fabs(Offset().y), 0.1f);
      EXPECT_EQ(Offset().z, 0);
      run.Frames(1);  // a step lasts 0.01 s of real time, at least a frame
    }
    EXPECT_TRUE(AtRest());
    EXPECT_FALSE(VibrateCamera::IsVibrating());
  }
}

TEST_F(Shake, ARequestYieldsToALongerShakeAndReplacesAShorterOne) {
  VibrateCamera::ActionVibrateStatic(41, 0.01f);  // the first step is taken in the call
  // The call leaves 40 of 41 steps, and ten frames take ten more.
  run.Frames(10);                                 // 30 steps left
  VibrateCamera::ActionVibrateStatic(10, 5);
  EXPECT_EQ(VibrateCamera::timeVibrateOld(), 30) << "the running shake goes on";
  // The refused request asked for a level of 5; offsets within 0.01 show that its level was
  // dropped too.
  EXPECT_LE(LargestOffset(5), 0.01f);

  VibrateCamera::ActionVibrateStatic(50, 5);
  // 25 steps were left, fewer than 50, so the new shake starts and has already used one step.
  EXPECT_EQ(VibrateCamera::timeVibrateOld(), 49);
  EXPECT_GT(LargestOffset(20), 0.5f) << "the new shake has its own level";
}

TEST_F(Shake, ALevelOfZeroOrBelowUsesTheComponentsLevel) {
  shake.levelVibrate = 0.5f;
  for (float level : {0.f, -1.f}) {
    VibrateCamera::StopVibrateStatic();
    VibrateCamera::ActionVibrateStatic(60, level);
    const float largest = LargestOffset(60);
    EXPECT_LE(largest, 0.5f);
    // The limit alone would also hold for the default 0.03; passing 0.2 shows that the component's
    // 0.5 is in use.
    EXPECT_GT(largest, 0.2f);
  }
}

TEST_F(Shake, WithoutACountTheComponentsStepCountIsUsed) {
  shake.tVibrate = 4;
  VibrateCamera::ActionVibrateStatic();
  // The call takes step one and three frames take the other three; the shake still counts as
  // running until the fourth frame rests it.
  run.Frames(3);
  EXPECT_TRUE(VibrateCamera::IsVibrating());
  run.Frames(1);
  EXPECT_TRUE(AtRest());
}

TEST_F(Shake, AnEndlessShakeRunsUntilStopped) {
  VibrateCamera::ActionVibrateStatic(std::numeric_limits<std::int32_t>::max(), 0.1f);
  run.Frames(600);
  EXPECT_TRUE(VibrateCamera::IsVibrating());
  VibrateCamera::StopVibrateStatic();
  EXPECT_TRUE(AtRest());
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  // Further frames show that the routine itself has ended, since a live one would move the camera
  // again.
  run.Frames(2);
  EXPECT_TRUE(AtRest());
}

TEST_F(Shake, TheFirstToStartServesUntilDestroyedThenTheNextToStartTakesOver) {
  GameObject& other = GameObject::Create("Other Camera");
  auto& second = GameObject::Create("Shake 2").AddComponent<VibrateCamera>();
  second.transCameraVibrate = other.transform();
  // The second component starts while the first is registered, so it does not take its place.
  run.Frames(1);
  EXPECT_EQ(VibrateCamera::instan(), &shake);

  run.world.DestroyImmediate(&shake.gameObject());
  // The second component has already started and does not register again, so the request finds no
  // instance.
  VibrateCamera::ActionVibrateStatic(5, 0.1f);
  EXPECT_FALSE(VibrateCamera::IsVibrating()) << "no instance: ignored";

  auto& third = GameObject::Create("Shake 3").AddComponent<VibrateCamera>();
  third.transCameraVibrate = other.transform();
  run.Frames(1);
  EXPECT_EQ(VibrateCamera::instan(), &third);
  VibrateCamera::ActionVibrateStatic(5, 0.1f);
  // This camera rests at the origin, so any offset shows that the third component moved it.
  EXPECT_NE(other.transform().localPosition(), Vector3::zero());
}

}  // namespace
