/*
 * Checks the flame gun from its first frame to its switching off, without real particle
 * collisions: the tests invoke the relay's callback themselves, once per supposed particle. Each
 * rig is a three-level hierarchy, so the gun can be stopped by itself, by its object or by its
 * parent.
 */
#include "game/combat/lasers/Plasma_Gun.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/lasers/LaserTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using namespace laser_testing;

// A gun on "PlasmaGun" under "Boss", its flame (not playing on its own) on a child.
struct GunRig {
  // The order of these members matters: each object is created under the transform of the one
  // before it.
  engine::GameObject& holder = engine::GameObject::Create("Boss");
  engine::GameObject& mount = engine::GameObject::Create("PlasmaGun", &holder.transform());
  engine::GameObject& flame = engine::GameObject::Create("Flame", &mount.transform());
  FlameParticles& relay = flame.AddComponent<FlameParticles>();
  Plasma_Gun& gun = mount.AddComponent<Plasma_Gun>();

  GunRig() {
    auto& particles = flame.AddComponent<engine::ParticleSystem>();
    // Without this the flame could play by itself, and the first test would not show that the gun
    // started it.
    particles.main().playOnAwake = false;
    relay.part = &particles;
    gun.flameParticle = &particles;
    gun.flameParticles = &relay;
  }
};

class PlasmaGunTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine run;
};

TEST_F(PlasmaGunTest, FiresFromItsFirstFrameWithTheFlameAndALoopingFireSound) {
  GunRig rig;
  run.Frames(1);
  EXPECT_TRUE(rig.gun.flameParticle->isPlaying());
  ASSERT_NE(rig.gun.sfxFire, nullptr);
  EXPECT_TRUE(rig.gun.sfxFire->loop);
  EXPECT_TRUE(rig.gun.sfxFire->isPlaying());
  EXPECT_EQ(rig.relay.collisionCallback.listenerCount(), 1);
  run.Frames(5);
  // Start runs once, so further frames must not subscribe again; a second listener would double
  // the damage of each particle.
  EXPECT_EQ(rig.relay.collisionCallback.listenerCount(), 1);
}

TEST_F(PlasmaGunTest, EveryParticleHitDealsTheRecordScaledWhenTheGunWasMade) {
  GunRig rig;
  engine::GameObject& ship = Target("Ship", {0, 0});
  engine::GameObject& rock = Target("Rock", {3, 0}, {1, 1}, false);
  run.Frames(1);
  // Three hits must still sum to 300, from the default 100; reading the new value would give 2700.
  rig.gun.damage = 900;  // read once, when the gun was made
  for (int particle = 0; particle < 3; ++particle) rig.relay.collisionCallback.Invoke(ship);
  rig.relay.collisionCallback.Invoke(rock);  // no adapter: ignored
  EXPECT_EQ(Meter(ship).hits, 3);
  EXPECT_NEAR(Meter(ship).taken, Enemy_Get_Datas::GetDamagePowered(300), 1e-3f);
}

TEST_F(PlasmaGunTest, ItsLoopingFireSoundStopsHoweverTheGunIsSwitchedOff) {
  struct Case {
    const char* how;
    std::function<void(GunRig&)> switchOff;
    bool flameStopsEmitting;  // by the gun; a deactivated object's flame stops with the object
  };
  // All three ways must reach the gun's OnDisable, the only place that stops a sound source living
  // outside this hierarchy.
  const Case cases[] = {
      {"gun disabled", [](GunRig& r) { r.gun.SetEnabled(false); }, true},
      {"object deactivated", [](GunRig& r) { r.mount.SetActive(false); }, false},
      {"parent deactivated", [](GunRig& r) { r.holder.SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    GunRig rig;
    run.Frames(1);
    ASSERT_NE(rig.gun.sfxFire, nullptr) << c.how;
    ASSERT_TRUE(rig.gun.sfxFire->isPlaying()) << c.how;
    c.switchOff(rig);
    run.Frames(1);
    EXPECT_FALSE(rig.gun.sfxFire->isPlaying()) << c.how;
    // Only the disabled gun sits on an object that is still active, where its own Stop call has to
    // end the flame.
    if (c.flameStopsEmitting) {
      EXPECT_FALSE(rig.gun.flameParticle->isPlaying()) << c.how;
    }
  }
}

}  // namespace
