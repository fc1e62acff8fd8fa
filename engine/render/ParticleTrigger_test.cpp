/*
 * Flies a single particle through a trigger zone and checks when its system tells listeners of
 * entering and leaving, and that colours written back stay on the particle. Flight builds the
 * scene and emits the particle; Fly advances frames and stamps the log's frame number before each
 * one, so a notice carries the frame it came in. TriggerLog reads, paints and writes back the
 * particles inside the notice, while the step's lists still hold.
 */
#include "engine/render/ParticleTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTesting_test.h"

namespace engine {
namespace {

using Type = ParticleSystemTriggerEventType;

// Notes each trigger notice: the frame, and the heights of the particles that entered and
// left; paints the entering ones red and the leaving ones blue.
class TriggerLog : public Component, public IParticleTriggerListener {
 public:
  struct Notice {
    int frame;
    std::vector<float> entered, exited;
  };
  void OnParticleTrigger() override {
    auto& system = *GetComponent<ParticleSystem>();
    Notice n{frame, {}, {}};
    std::vector<ParticleSystem::Particle> list;
    system.GetTriggerParticles(Type::Enter, list);
    for (auto& p : list) {
      n.entered.push_back(p.position.y);
      p.color = {1, 0, 0, 1};
    }
    // The list is a copy, so the paint reaches the system through this call. It goes back in the
    // order read, before the same vector is refilled with the leaving particles.
    system.SetTriggerParticles(Type::Enter, list);
    system.GetTriggerParticles(Type::Exit, list);
    for (auto& p : list) {
      n.exited.push_back(p.position.y);
      p.color = {0, 0, 1, 1};
    }
    system.SetTriggerParticles(Type::Exit, list);
    notices.push_back(n);
  }
  int frame = 0;
  std::vector<Notice> notices;
};

// One particle flying straight up at 6 units a second (0.1 a frame) from the origin, through
// a trigger zone from y 1 to 2 that the system watches.
struct Flight {
  // Members are built in this order: the fixture comes first because the objects below live in its
  // world, and it is destroyed last.
  testing::RenderFixture f;
  GameObject& zone = testing::Placed("Zone", {0, 1.5f});
  BoxCollider2D& zoneBox = testing::AddBox(zone, {4, 1}, true);
  ParticleSystem& ps = f.Add<ParticleSystem>("Sparks", {0, 0});
  TriggerLog& log = ps.gameObject().AddComponent<TriggerLog>();

  Flight() {
    ps.main().startSpeed = 6;
    ps.main().startLifetime = 10;
    ps.shape().angle = 0;
    // At 60 a second the one frame flown below emits exactly one particle; emission is then
    // switched off so no second one follows.
    ps.emission().rateOverTime = 60;
    ps.trigger().enabled = true;
    ps.trigger().colliders = {&zoneBox};
    Fly(1);
    ps.emission().enabled = false;
  }
  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++log.frame;
      f.Frames(1);
    }
  }
};
// Inheriting Flight lets the fixture tests use its members directly, while the table test below
// builds a Flight of its own per case.
struct ParticleTriggerFlight : ::testing::Test, Flight {};

TEST_F(ParticleTriggerFlight, EntersOnceAndLeavesOnceAndKeepsWhatTheListenerWrote) {
  ASSERT_EQ(ps.particleCount(), 1);
  // Another trigger on the path that the system does not watch, and a listener elsewhere.
  testing::AddBox(testing::Placed("Unwatched", {0, 0.5f}), {4, 0.6f}, true);
  TriggerLog& elsewhere = zone.AddComponent<TriggerLog>();
  // Up to 4 units of climb, well past the zone's top at 2, and far less than the 10 second
  // lifetime.
  Fly(40);

  ASSERT_EQ(log.notices.size(), 2u);
  const TriggerLog::Notice& in = log.notices[0];
  const TriggerLog::Notice& out = log.notices[1];
  ASSERT_EQ(in.entered.size(), 1u);
  EXPECT_TRUE(in.exited.empty());
  EXPECT_GT(in.entered[0], 1.f);
  // A particle moves 0.1 a frame, so the first position found inside lies at most 0.1 above the
  // edge. The same holds for the exit at 2.
  EXPECT_LE(in.entered[0], 1.1f + 1e-4f);
  EXPECT_TRUE(out.entered.empty());
  ASSERT_EQ(out.exited.size(), 1u);
  EXPECT_GT(out.exited[0], 2.f);
  EXPECT_LE(out.exited[0], 2.1f + 1e-4f);
  // The zone is 1 unit high, and 1 / 0.1 is 10 frames.
  EXPECT_EQ(out.frame - in.frame, 10);
  EXPECT_EQ(ps.particles()[0].color, (Color{0, 0, 1, 1}));
  EXPECT_TRUE(elsewhere.notices.empty());
}

TEST_F(ParticleTriggerFlight, WritesBackOnlyTheParticlesOfThatStep) {
  Fly(11);  // inside now, and red
  ASSERT_EQ(log.notices.size(), 1u);
  EXPECT_EQ(ps.particles()[0].color, (Color{1, 0, 0, 1}));
  // The particle goes from inside to inside, so this step's Enter list is empty.
  Fly(1);
  std::vector<ParticleSystem::Particle> none;
  EXPECT_EQ(ps.GetTriggerParticles(Type::Enter, none), 0);
  // One entry against an empty list is an extra and must be ignored. Were it written, the particle
  // would lose its red and jump to the default position, which the two checks below would catch.
  ps.SetTriggerParticles(Type::Enter, {ParticleSystem::Particle{}});
  EXPECT_EQ(ps.particles()[0].color, (Color{1, 0, 0, 1}));
  EXPECT_GT(ps.particles()[0].position.y, 1.f);
}

TEST(ParticleTrigger, AColliderThatIsOffOrGoneCatchesNothing) {
  struct Case {
    const char* what;
    void (*silence)(Flight&);
  };
  const Case cases[] = {
      {"module off", [](Flight& t) { t.ps.trigger().enabled = false; }},
      {"collider disabled", [](Flight& t) { t.zoneBox.SetEnabled(false); }},
      {"zone inactive", [](Flight& t) { t.zone.SetActive(false); }},
      {"collider destroyed", [](Flight& t) { t.f.world.DestroyImmediate(&t.zoneBox); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flight t;
    // Applied after the first frame, while the particle is still below the zone, so it has not
    // entered yet.
    c.silence(t);
    t.Fly(40);
    EXPECT_TRUE(t.log.notices.empty());
  }
}

}  // namespace
}  // namespace engine
