#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

using testing::HeadlessEngine;

struct Timed : Component {
  int sleeps = 0, ticks = 0, reals = 0;
  void Sleep() { ++sleeps; }
  void Tick() { ++ticks; }
  void Real() { ++reals; }
};

struct InvokeTest : ::testing::Test {
  HeadlessEngine h;
  Timed& t = GameObject::Create("t").AddComponent<Timed>();
};

TEST_F(InvokeTest, FiresOnScaledTimeAndIsNamedByMember) {
  t.Invoke(&Timed::Sleep, 0.5f);
  EXPECT_TRUE(t.IsInvoking(&Timed::Sleep));
  EXPECT_FALSE(t.IsInvoking(&Timed::Tick));
  h.Frames(29);
  EXPECT_EQ(t.sleeps, 0);
  h.Frames(1);
  EXPECT_EQ(t.sleeps, 1);
  EXPECT_FALSE(t.IsInvoking(&Timed::Sleep));
}

TEST_F(InvokeTest, CancelByMemberLeavesTheOthers) {
  t.Invoke(&Timed::Sleep, 0.1f);
  t.Invoke(&Timed::Tick, 0.1f);
  t.CancelInvoke(&Timed::Sleep);
  EXPECT_FALSE(t.IsInvoking(&Timed::Sleep));
  h.Frames(10);
  EXPECT_EQ(t.sleeps, 0);
  EXPECT_EQ(t.ticks, 1);
}

TEST_F(InvokeTest, RepeatingUntilCancelledAndHeldAtTimeScaleZero) {
  t.InvokeRepeating(&Timed::Tick, 0.f, 0.25f);
  h.Frames(60);
  EXPECT_EQ(t.ticks, 5);  // at 0, 0.25, 0.5, 0.75 and 1
  h.world.time().SetTimeScale(0);
  t.InvokeRealtime(&Timed::Real, 0.5f);
  h.Frames(60);
  EXPECT_EQ(t.ticks, 5);
  EXPECT_EQ(t.reals, 1);
  t.CancelInvoke();
  EXPECT_FALSE(t.IsInvoking());
}

}  // namespace
}  // namespace engine
