#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs `frames` frames of `delta` seconds with their physics steps.
void RunFrames(TimeState& time, int frames, double delta) {
  for (int i = 0; i < frames; ++i) {
    const int steps = time.BeginFrame(delta);
    for (int s = 0; s < steps; ++s) {
      time.BeginFixedStep();
      time.EndFixedStep();
    }
  }
}

TEST(TimeState, ClocksAreExactAtStepBoundaries) {
  struct Case {
    const char* name;
    double frameDelta;
    int frames;
    double seconds;  // where every clock should stand
  };
  const Case cases[] = {
      {"a 0.1 s shot interval", 0.02, 5, 0.1},     {"a 0.5 s reload", 0.02, 25, 0.5},
      {"a 2 s round pause", 1.0 / 60, 120, 2.0},   {"a minute at 60 frames", 1.0 / 60, 3600, 60.0},
      {"an hour of steps", 0.02, 180'000, 3600.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimeState time;
    RunFrames(time, c.frames, c.frameDelta);
    EXPECT_NEAR(time.fixedTime(), c.seconds, 1e-9);
    EXPECT_NEAR(time.time(), c.seconds, 1e-9);
    EXPECT_NEAR(time.unscaledTime(), c.seconds, 1e-9);
    EXPECT_TRUE(TimeState::Reached(time.fixedTime(), c.seconds));
  }
}

TEST(TimeState, HalfSpeedStepsAndAChangedStepKeepTheClockOnTheCount) {
  TimeState time;
  time.SetTimeScale(0.5f);
  RunFrames(time, 50, 0.02);  // 0.5 s of game time: 25 steps
  EXPECT_NEAR(time.fixedTime(), 0.5, 1e-9);
  EXPECT_NEAR(time.unscaledTime(), 1.0, 1e-9);
  time.SetTimeScale(1);
  time.SetFixedDeltaTime(0.01);
  RunFrames(time, 10, 0.01);
  EXPECT_NEAR(time.fixedTime(), 0.6, 1e-9);
}

TEST(TimeState, FloatIntervalsReachTheirWrittenDecimal) {
  struct Case {
    float seconds;
    double written;
  };
  for (const Case& c : {Case{0.1f, 0.1}, Case{0.02f, 0.02}, Case{2.f, 2.0}, Case{1.35f, 1.35}, Case{-1.f, -1.0}})
    EXPECT_EQ(TimeState::AsWritten(c.seconds), c.written) << c.seconds;
  // A clock exactly on 0.2 has reached a shot at 0.1 plus a 0.1f interval, not yet the next step.
  EXPECT_TRUE(TimeState::Reached(0.2, 0.1 + 0.1f));
  EXPECT_FALSE(TimeState::Reached(0.2, 0.22));
}

// A capture rate overrides whatever the frame clock says: slow and fast real frames alike
// advance every clock by 1 / rate, and turning it off follows the clock again.
TEST(TimeState, CaptureFramerateFixesEveryFrameDelta) {
  TimeState time;
  time.SetCaptureFramerate(25);
  RunFrames(time, 10, 0.5);
  RunFrames(time, 15, 0.001);
  EXPECT_DOUBLE_EQ(time.time(), 1.0);
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 1.0);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.04f);
  EXPECT_NEAR(time.fixedTime(), 1.0, 1e-9);
  time.SetCaptureFramerate(0);
  RunFrames(time, 1, 0.5);
  EXPECT_NEAR(time.time(), 1.0 + 1.0 / 3.0, 1e-6);  // the longest scaled frame, as without capture
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 1.5);
}

}  // namespace
}  // namespace engine
