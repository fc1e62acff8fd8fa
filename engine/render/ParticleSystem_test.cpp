/*
 * Drives real particle systems frame by frame in a render fixture and checks what can be seen from
 * outside: counts, play state, positions, collision reports and the draw list. Emitter adds a
 * system that is already playing, so a test that needs a setting to hold from the start of a play
 * stops, clears and plays again. Expected counts come from rate times time at 60 frames a second,
 * cut off by the lifetime.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/render/RenderTesting_test.h"

namespace engine {
namespace {

// A system at the origin emitting straight up, `rate` particles a second.
ParticleSystem& Emitter(testing::RenderFixture& f, const std::string& name, float rate, float lifetime = 5) {
  auto& ps = f.Add<ParticleSystem>(name, {0, 0});
  ps.emission().rateOverTime = rate;
  ps.main().startLifetime = lifetime;
  // The two speeds and the 30 degree angle below make positions depend on the random stream, which
  // the seed test compares.
  ps.main().startSpeed = {2, 4};
  ps.shape().angle = 30;
  return ps;
}

// Copies the positions out, so the result outlives the fixture that owns the system.
std::vector<Vector3> Positions(const ParticleSystem& ps) {
  std::vector<Vector3> out;
  for (const auto& p : ps.particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleEmission, SameSeedSameParticles) {
  auto run = [](std::uint32_t runSeed, bool fixedSeed) {
    testing::RenderFixture f;
    // This must come before Emitter: the system plays when it is added, and with an automatic seed
    // that play draws from the stream seeded here.
    f.render.SeedParticles(runSeed);
    auto& ps = Emitter(f, "fx", 30);
    if (fixedSeed) {
      ps.SetUseAutoRandomSeed(false);
      ps.SetRandomSeed(99);
      // The seed is taken at the start of a play. Without this restart the play begun in Emitter
      // would go on with the seed it drew from the run.
      ps.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
      ps.Play(false);
    }
    f.Frames(40);
    return Positions(ps);
  };
  auto a = run(1, false);
  // With a lifetime of 5 seconds none has died after 40 frames, so the live count equals the
  // number emitted.
  EXPECT_EQ(a.size(), 20u);  // 30 a second for 40 frames at 60 a second
  EXPECT_EQ(run(1, false), a);
  EXPECT_NE(run(2, false), a) << "another run seed gives other particles";
  EXPECT_EQ(run(1, true), run(2, true)) << "a fixed seed ignores the run's seed";
}

TEST(ParticleEmission, StopLetsLiveParticlesFinishOrClears) {
  testing::RenderFixture f;
  auto& ps = Emitter(f, "fx", 60, 0.5f);
  f.Frames(60);
  EXPECT_TRUE(ps.isPlaying());
  // After a second births and deaths balance: 60 a second living half a second is 30, give or take
  // one at the frame edge.
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.IsAlive());
  int before = ps.particleCount();
  // Ten frames are a sixth of a second, so about 10 of the 30 reach the end of their life and the
  // rest fly on.
  f.Frames(10);
  EXPECT_LT(ps.particleCount(), before);
  EXPECT_GT(ps.particleCount(), 0);
  // Now 35 frames since the stop, past the 30 frames that the youngest particle could live.
  f.Frames(25);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_FALSE(ps.IsAlive());

  ps.Play();
  f.Frames(30);
  EXPECT_GT(ps.particleCount(), 0);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isEmitting()) << "clearing does not stop";
  // One more frame of emission, worth one particle at 60 a second, gives the clearing stop
  // something to remove.
  f.Frames(1);
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleEmission, OneCycleWithoutLoop) {
  testing::RenderFixture f;
  auto& ps = Emitter(f, "burst", 20);
  ps.main().loop = false;
  ps.main().duration = 0.5f;
  ps.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  ps.Play(false);
  // Twice the cycle's length but well under the 5 second lifetime, so emission has ended and its
  // particles still live.
  f.Frames(60);
  EXPECT_GE(ps.particleCount(), 9);  // 20 a second for half a second
  EXPECT_LE(ps.particleCount(), 10);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "playing until the last particle is gone";
  ps.Clear();
  // isStopped needs playing to be off as well as no particles, so a frame runs after the clear
  // before the check.
  f.Frames(1);
  EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleEmission, UnscaledSystemsRunWhileTheGameIsPaused) {
  testing::RenderFixture f;
  auto& scaled = Emitter(f, "scaled", 60);
  auto& unscaled = Emitter(f, "unscaled", 60);
  unscaled.main().useUnscaledTime = true;
  f.world.time().SetTimeScale(0);
  f.Frames(30);
  EXPECT_EQ(scaled.particleCount(), 0);
  EXPECT_NEAR(unscaled.particleCount(), 30, 1);
}

TEST(ParticleEmission, RateOverDistanceFollowsTheEmitter) {
  testing::RenderFixture f;
  auto& ps = Emitter(f, "trail", 0);
  ps.emission().rateOverDistance = 2;
  // With no rate over time and an emitter that stands still, nothing may appear.
  f.Frames(5);
  EXPECT_EQ(ps.particleCount(), 0);
  for (int i = 1; i <= 10; ++i) {
    // Half a unit at 2 a unit owes exactly one particle a frame.
    ps.transform().SetPosition({0.5f * i, 0});
    f.Frames(1);
  }
  EXPECT_EQ(ps.particleCount(), 10);  // 5 units at 2 a unit
}

TEST(ParticlePlay, WithOrWithoutChildren) {
  testing::RenderFixture f;
  auto& parent = Emitter(f, "parent", 60);
  GameObject& child = GameObject::Create("child", &parent.transform());
  auto& sub = child.AddComponent<ParticleSystem>();
  // Both systems began to play when added. Stopping each by itself makes the checks on the child
  // below show the effect of the parent's calls.
  for (ParticleSystem* ps : {&parent, &sub}) ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  parent.Play(false);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_FALSE(sub.isPlaying());
  parent.Play();
  EXPECT_TRUE(sub.isPlaying());
  parent.Stop();
  EXPECT_FALSE(parent.isEmitting());
  EXPECT_FALSE(sub.isEmitting());
  // Deactivating a system clears it; activating it plays it again.
  parent.Play();
  f.Frames(10);
  EXPECT_GT(sub.particleCount(), 0);
  child.SetActive(false);
  EXPECT_EQ(sub.particleCount(), 0);
  child.SetActive(true);
  EXPECT_TRUE(sub.isEmitting());
}

// Sits on both sides of a collision. On the system's own object it reads the hit points during the
// callback; on the wall GetComponent finds no system, so it logs the name with a count of 0 and no
// points.
class HitLog : public Component {
 public:
  void OnParticleCollision(GameObject& other) override {
    std::vector<ParticleCollisionEvent> events;
    auto* system = GetComponent<ParticleSystem>();
    int n = system ? system->GetCollisionEvents(other, events) : 0;
    calls.push_back({other.name(), n});
    for (const auto& e : events) points.push_back(e.intersection);
  }
  std::vector<std::pair<std::string, int>> calls;
  std::vector<Vector3> points;
};

TEST(ParticleCollision, ReportsEachObjectHitWithItsPointsAndKillsTheParticles) {
  testing::RenderFixture f;
  constexpr int kWallLayer = 9;
  GameObject& wall = testing::Placed("Wall", {0, 2.5f}, 0, kWallLayer);  // its lower edge at y = 2
  testing::AddBox(wall, {10, 1});
  auto& wallLog = wall.AddComponent<HitLog>();
  // It spans y 0.9 to 1.1, between the emitter and the wall, so particles must cross it to reach
  // the wall.
  GameObject& other = testing::Placed("Other", {0, 1}, 0, kWallLayer + 1);  // on a layer not collided with
  testing::AddBox(other, {10, 0.2f});

  auto& ps = Emitter(f, "flame", 30);
  ps.shape().angle = 0;
  ps.main().startSpeed = 6;
  ps.collision().enabled = true;
  // The mask has one bit per layer, so this lets the wall's layer 9 in and leaves layer 10 out.
  ps.collision().collidesWith = 1u << kWallLayer;
  auto& log = ps.gameObject().AddComponent<HitLog>();
  f.Frames(60);

  ASSERT_FALSE(log.calls.empty());
  int events = 0;
  for (const auto& [name, n] : log.calls) {
    EXPECT_EQ(name, "Wall");
    EXPECT_GE(n, 1);
    events += n;
  }
  EXPECT_EQ(static_cast<std::size_t>(events), log.points.size());
  for (const Vector3& p : log.points) EXPECT_NEAR(p.y, 2, 1e-3f);
  for (const auto& p : ps.particles()) EXPECT_LT(p.position.y, 2) << "a particle went through";
  // About 30 a second, each reaching the wall after a third of a second.
  EXPECT_NEAR(events, 20, 2);
  // The wall hears it too, with the system as the other side.
  ASSERT_EQ(wallLog.calls.size(), log.calls.size());
  EXPECT_EQ(wallLog.calls[0].first, "flame");
}

TEST(ParticleDraw, StartColourAndColourOverLifetime) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  auto& ps = Emitter(f, "spark", 60, 1);
  ps.main().startColor = {1, 0, 0, 1};
  ps.colorOverLifetime().enabled = true;
  ps.colorOverLifetime().color.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  // Half of the 1 second lifetime, so no particle has died yet and the first one is about halfway
  // along the colour keys.
  f.Frames(30);
  DrawList list = BuildDrawList(f.render, cam);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].texture.name, "Particle");
  // Six vertices are the two triangles of one particle's quad.
  EXPECT_EQ(list.items[0].vertexCount, 6u * static_cast<std::uint32_t>(ps.particleCount()));
  // The first vertex belongs to the first particle emitted. Its red start colour times the white
  // key keeps r at 1 and g at 0, while alpha has fallen to about 0.5.
  const DrawVertex& oldest = list.vertices[0];
  EXPECT_EQ(oldest.color.r, 1.f);
  EXPECT_EQ(oldest.color.g, 0.f);
  EXPECT_LT(oldest.color.a, 0.6f);  // half its life gone
}

}  // namespace
}  // namespace engine
