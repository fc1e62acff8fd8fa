/*
 * Tests delayed and repeating calls on components: when they fire, and how a member pointer names
 * them for a query or a cancel. A headless engine runs frames of 1/60 s, so each delay becomes a
 * frame count, and counters in the components show what ran. Compile-time checks and a run-time
 * one cover which member pointers a component accepts.
 */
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
  // Declared before t, since members are built in order and the object needs the engine's world to
  // be created in.
  HeadlessEngine h;
  Timed& t = GameObject::Create("t").AddComponent<Timed>();
};

TEST_F(InvokeTest, FiresOnScaledTimeAndIsNamedByMember) {
  t.Invoke(&Timed::Sleep, 0.5f);
  EXPECT_TRUE(t.IsInvoking(&Timed::Sleep));
  EXPECT_FALSE(t.IsInvoking(&Timed::Tick));
  // 29 frames are 0.483 s, just short of the delay; the 30th reaches 0.5 s.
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
  // Ten frames are 0.167 s, past both delays, so a call that had survived the cancel would show.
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
  // Another 60 frames are 1 s of real time but no game time: the realtime call passes its 0.5 s
  // while the repeating one stands still.
  h.Frames(60);
  EXPECT_EQ(t.ticks, 5);
  EXPECT_EQ(t.reals, 1);
  t.CancelInvoke();
  EXPECT_FALSE(t.IsInvoking());
}

TEST_F(InvokeTest, RepeatingCallKeepsToItsExactTimesForTenMinutes) {
  struct Metronome : Component {
    std::vector<int> frames;
    void Beat() { frames.push_back(world().time().frameCount()); }
  };
  Metronome& m = GameObject::Create("m").AddComponent<Metronome>();
  // 0.1 s is 6 frames, so 36,000 frames hold 6000 beats. Adding up a rounded 0.1f that often could
  // drift, and the exact frame numbers below catch a slip of even one frame.
  m.InvokeRepeating(&Metronome::Beat, 0.1f, 0.1f);
  h.Frames(36'000);
  ASSERT_EQ(m.frames.size(), 6000u);
  for (std::size_t n = 0; n < m.frames.size(); ++n)
    ASSERT_EQ(m.frames[n], static_cast<int>(6 * (n + 1))) << "beat " << n;  // at 0.1, 0.2, ... 600 s
}

struct Cannon : Component {
  int baseShots = 0;
  virtual void Fire() { ++baseShots; }
};
struct TwinCannon : Cannon {
  int twinShots = 0;
  void Fire() override { ++twinShots; }
  void Reload() {}
};
struct NotAComponent {
  void Fire() {}
};

// Whether `Invoke(member)` compiles on a component of class T.
template <class T, class M>
concept CanInvoke = requires(T& t, M member) {
  t.Invoke(member, 1.f);
};

// A base class's member pointer is accepted on a derived component, while one of an unrelated
// class does not compile.
static_assert(CanInvoke<TwinCannon, void (Cannon::*)()>);
static_assert(!CanInvoke<TwinCannon, void (NotAComponent::*)()>);

TEST_F(InvokeTest, BaseAndOverridingMemberNameTheSameCall) {
  TwinCannon& twin = GameObject::Create("twin").AddComponent<TwinCannon>();
  // Scheduled by one pointer, asked about and cancelled by the other.
  const auto scheduleThenName = [&](auto scheduled, auto named) {
    twin.Invoke(scheduled, 0.1f);
    EXPECT_TRUE(twin.IsInvoking(named));
    EXPECT_FALSE(twin.IsInvoking(&TwinCannon::Reload));
    twin.CancelInvoke(named);
    EXPECT_FALSE(twin.IsInvoking());
  };
  // Both directions are tried, as either pointer must lead to the same virtual function.
  scheduleThenName(&Cannon::Fire, &TwinCannon::Fire);
  scheduleThenName(&TwinCannon::Fire, &Cannon::Fire);
  twin.Invoke(&Cannon::Fire, 0.1f);
  h.Frames(10);
  EXPECT_EQ(twin.twinShots, 1);  // the object's own override runs
  EXPECT_EQ(twin.baseShots, 0);
}

TEST_F(InvokeTest, MemberOfAnotherComponentClassIsRefused) {
  Cannon& plain = GameObject::Create("plain").AddComponent<Cannon>();
  // This compiles because TwinCannon is a component class; the mismatch with the object's real
  // type shows only at run time, and nothing is scheduled.
  plain.Invoke(&TwinCannon::Reload, 0.1f);  // a Cannon is no TwinCannon
  EXPECT_FALSE(plain.IsInvoking());
  EXPECT_FALSE(plain.IsInvoking(&TwinCannon::Reload));
}

}  // namespace
}  // namespace engine
