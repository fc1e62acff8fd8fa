/*
 * Tests coroutines that run on a component: when each kind of wait resumes, and what ends a
 * routine early. Host's routines push numbered steps into a vector, so the vector tells how far
 * each one came. A routine runs up to its first wait inside StartRoutine; after that the engine's
 * frames carry it on. Its life is tied to the object it was started on, and deactivating that
 * object ends it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

using testing::HeadlessEngine;

// A component whose routines write numbered steps into `steps`.
struct Host : Component {
  std::vector<int> steps;

  Routine TwoFrames() {
    steps.push_back(1);
    co_await NextFrame{};
    steps.push_back(2);
    co_await NextFrame{};
    steps.push_back(3);
  }
  Routine ScaledSecond() {
    co_await WaitForSeconds{1};
    steps.push_back(1);
  }
  Routine RealSecond() {
    co_await WaitForSecondsRealtime{1};
    steps.push_back(1);
  }
  bool flag = false;
  Routine UntilFlag() {
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back(1);
  }
  Routine UntilOtherAlive(Ref<GameObject> other) {
    // The handle is captured by value, so the condition keeps its own copy while the routine is
    // suspended.
    WaitWhile alive{[other] { return static_cast<bool>(other); }};  // owning capture: named
    co_await alive;
    steps.push_back(1);
  }
  Routine Child() {
    co_await WaitForSeconds{0.5f};
    steps.push_back(10);
  }
  Routine Parent() {
    steps.push_back(1);
    // Parent stays suspended until Child has ended, so step 10 comes before step 2.
    co_await Child();
    steps.push_back(2);
  }
  Routine EndOfFrameThenFixed() {
    co_await WaitForEndOfFrame{};
    steps.push_back(1);
    co_await WaitForFixedUpdate{};
    steps.push_back(2);
  }
  Routine DeactivateSelf() {
    steps.push_back(1);
    // The routine is still executing when its object goes inactive, so it runs on to the next
    // wait. Step 2 must not follow.
    gameObject().SetActive(false);
    co_await NextFrame{};
    steps.push_back(2);
  }
};

struct RoutineTest : ::testing::Test {
  HeadlessEngine h;
  GameObject& go = GameObject::Create("host");
  Host& host = go.AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallThenOneStepPerFrame) {
  RoutineHandle handle = host.StartRoutine(host.TwoFrames());
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  EXPECT_TRUE(h.world.routines().IsRunning(handle));
  h.Frames(1);
  EXPECT_EQ(host.steps, (std::vector<int>{1, 2}));
  h.Frames(1);
  EXPECT_EQ(host.steps, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(h.world.routines().IsRunning(handle));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesWithoutRunningTheRest) {
  host.StartRoutine(host.TwoFrames());
  go.SetActive(false);
  go.SetActive(true);
  // Enough frames for steps 2 and 3, had the routine survived; activating the object again does
  // not revive it.
  h.Frames(3);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  EXPECT_EQ(h.world.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
  host.StartRoutine(host.DeactivateSelf());
  h.Frames(2);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  EXPECT_EQ(h.world.routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroWhileConditionsAndRealWaitsGoOn) {
  h.world.time().SetTimeScale(0);
  // Each kind of wait gets its own Host, so that the steps do not mix.
  Host& scaled = GameObject::Create("scaled").AddComponent<Host>();
  Host& real = GameObject::Create("real").AddComponent<Host>();
  scaled.StartRoutine(scaled.ScaledSecond());
  real.StartRoutine(real.RealSecond());
  host.StartRoutine(host.UntilFlag());
  h.Frames(30);
  host.flag = true;
  h.Frames(1);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));  // tested every frame even at scale 0
  // Makes 71 frames in all, more than the 60 that one real second takes, while game time has not
  // moved.
  h.Frames(40);
  EXPECT_EQ(real.steps, (std::vector<int>{1}));
  EXPECT_TRUE(scaled.steps.empty());
  h.world.time().SetTimeScale(1);
  h.Frames(61);
  EXPECT_EQ(scaled.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, ScaledSecondEndsOnTheFrameItsTimeIsReached) {
  host.StartRoutine(host.ScaledSecond());
  // 59 frames are 0.983 s, so the wait must still hold; the 60th completes the second.
  h.Frames(59);
  EXPECT_TRUE(host.steps.empty());
  h.Frames(1);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  host.StartRoutine(host.Parent());
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  // The child's 0.5 s take 30 frames, which leaves one to spare.
  h.Frames(31);
  EXPECT_EQ(host.steps, (std::vector<int>{1, 10, 2}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  RoutineHandle a = host.StartRoutine(host.TwoFrames());
  host.StartRoutine(host.ScaledSecond());
  host.StopRoutine(a);
  // Two frames would have brought steps 2 and 3 of the stopped routine. The other one is still
  // waiting and has written nothing.
  h.Frames(2);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  host.StopAllRoutines();
  // 72 frames in all take the game past one second, when ScaledSecond would have added another 1.
  h.Frames(70);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, EndOfFrameRunsThisFrameAndFixedWaitsForAPhysicsStep) {
  struct Starter : Component {
    Host* host;
    void Update() override {
      // Starts the routine once, from within the first frame's Update, so that the end of that
      // same frame is still to come.
      if (Time::frameCount() == 1) host->StartRoutine(host->EndOfFrameThenFixed());
    }
  };
  GameObject::Create("s").AddComponent<Starter>().host = &host;
  h.Frames(1);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
  h.Frames(1);  // frame 2 has the first 0.02 s step
  EXPECT_EQ(host.steps, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, ARoutineOnAnotherObjectLivesAndDiesWithThatObject) {
  auto& other = GameObject::Create("other");
  Host& otherHost = other.AddComponent<Host>();
  // The steps still go to host, whose member function this is, while otherHost owns the run.
  // Deactivating other therefore ends it, although host stays active.
  otherHost.StartRoutine(host.TwoFrames());  // host's code, other's lifetime
  other.SetActive(false);
  h.Frames(3);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, ANamedConditionMayOwnWhatItCaptures) {
  auto& other = GameObject::Create("other");
  host.StartRoutine(host.UntilOtherAlive(Ref<GameObject>(other)));
  h.Frames(3);
  EXPECT_TRUE(host.steps.empty());
  Destroy(&other);
  // Destroy takes effect only after a frame's updates, so a second frame makes sure the condition
  // sees the empty handle.
  h.Frames(2);
  EXPECT_EQ(host.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  go.SetActive(false);
  // Calling TwoFrames only creates the routine. The refused start gives an empty handle and does
  // not run even the first step.
  EXPECT_FALSE(host.StartRoutine(host.TwoFrames()));
  EXPECT_TRUE(host.steps.empty());
}

}  // namespace
}  // namespace engine
