/*
 * Drives ObjectMove frame by frame in a headless engine and checks where the object is and whether
 * its callback has run. The fixture sets a speed that gives steps of 0.1, and the frame counts in
 * the tests are worked out from that. `count` tallies finished moves in `ended`.
 */
#include "game/ui/effects/ObjectMove.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Mover : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& rocket = GameObject::Create("Rocket");
  ObjectMove& move = rocket.AddComponent<ObjectMove>();
  GameObject& target = GameObject::Create("Target");
  int ended = 0;
  std::function<void()> count = [this] { ++ended; };

  Mover() {
    move.speed = 6;  // 0.1 a frame
    run.Frames(1);   // calls come inside a frame, with its frame time
  }
  Vector3 At() const { return rocket.transform().position(); }
};

TEST_F(Mover, MovesAtItsSpeedToAPointAndEndsOnTheFrameItIsThere) {
  rocket.SetActive(false);
  move.SetMoveToPosition({0, 0, 0}, {1, 0, 0}, count);
  EXPECT_TRUE(rocket.activeSelf()) << "a move activates the object";
  EXPECT_NEAR(At().x, 0.1f, 1e-5f) << "the first step is taken in the call";
  // With the step taken in the call, 8 frames make nine steps: 9 × 0.1 = 0.9.
  run.Frames(8);
  EXPECT_NEAR(At().x, 0.9f, 1e-4f);
  EXPECT_EQ(ended, 0);
  // The tenth step lands on the point, but the loop's check sees that a frame later.
  run.Frames(1);
  EXPECT_EQ(At(), (Vector3{1, 0, 0}));
  EXPECT_EQ(ended, 0);
  run.Frames(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(Mover, AStartOnTheTargetEndsInsideTheCall) {
  target.transform().SetPosition({2, 2, 0});
  move.SetMoveToTarget({2, 2, 0}, target.transform(), count);
  EXPECT_EQ(ended, 1);
  // This start is off the target, so the expired deadline alone can end the move.
  move.SetMoveToTarget({5, 5, 0}, target.transform(), 0.f, count);
  EXPECT_EQ(ended, 2) << "a time-out of 0 is over at once";
}

TEST_F(Mover, ChasesAMovingTargetAfterItsDelay) {
  target.transform().SetPosition({0, 1, 0});
  move.SetMoveToTargetDelay({0, 0, 0}, target.transform(), 0.5f, count);
  // 20 frames are 0.33 s, still inside the 0.5 s delay.
  run.Frames(20);
  EXPECT_EQ(At(), Vector3::zero()) << "still waiting";
  target.transform().SetPosition({0, -1, 0});
  // The wait ends near frame 30 and ten steps cover the unit to the target's new place, well
  // within 60 frames in all.
  run.Frames(40);
  EXPECT_EQ(At(), (Vector3{0, -1, 0}));
  EXPECT_EQ(ended, 1);
}

TEST_F(Mover, ATimeOutStaysOnTheTargetUntilTheDeadline) {
  target.transform().SetPosition({0.3f, 0, 0});
  move.SetMoveToTarget({0, 0, 0}, target.transform(), 1.f, count);
  // Three steps reach the target; at 0.5 s the move is still holding there.
  run.Frames(30);
  EXPECT_EQ(At(), (Vector3{0.3f, 0, 0}));
  EXPECT_EQ(ended, 0);
  // 61 frames in all take the clock past the 1 s deadline.
  run.Frames(31);
  EXPECT_EQ(ended, 1);
}

TEST_F(Mover, ANewMoveReplacesTheRunningOneWhoseCallbackNeverRuns) {
  int first = 0;
  move.SetMoveToPosition({0, 0, 0}, {1, 0, 0}, [&] { ++first; });
  run.Frames(3);
  move.SetMoveToPosition({0, 0, 0}, {0, -1, 0}, count);
  run.Frames(20);
  EXPECT_EQ(At(), (Vector3{0, -1, 0}));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(Mover, ACallbackMayStartTheNextMoveWhichCanStillBeStopped) {
  target.transform().SetPosition({0, 0, 0});
  int homed = 0;
  // The start is on the target, so this callback runs inside the outer call, and Restart must keep
  // the inner move's handle.
  move.SetMoveToTarget({0, 0, 0}, target.transform(), [&] {
    move.SetMoveToPosition({0, 0, 0}, {3, 0, 0}, [&] { ++homed; });
  });
  run.Frames(5);
  move.SetMoveToPosition({0, 0, 0}, {0, 0.5f, 0}, count);  // stops the move the callback started
  // Left running, the callback's move would cover its 3 units in about 30 steps and raise `homed`.
  run.Frames(60);
  EXPECT_EQ(homed, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(Mover, AMoveEndsSilentlyWhenItsTargetIsDestroyedOrItsObjectDeactivated) {
  target.transform().SetPosition({0, 5, 0});
  move.SetMoveToTarget({0, 0, 0}, target.transform(), count);
  run.Frames(2);
  run.world.DestroyImmediate(&target);
  run.Frames(5);
  // Sampled after the target is gone, to show that the object no longer moves.
  const Vector3 stopped = At();
  run.Frames(5);
  EXPECT_EQ(At(), stopped);

  move.SetMoveToPosition({0, 0, 0}, {0, 5, 0}, count);
  rocket.SetActive(false);
  rocket.SetActive(true);
  run.Frames(100);
  // The step taken in the call is all that happened: activating again does not resume the move.
  EXPECT_NEAR(At().y, 0.1f, 1e-6f);
  EXPECT_EQ(ended, 0);
}

}  // namespace
