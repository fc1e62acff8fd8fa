#pragma once
// A particle system that simulates and draws its own particles. It plays, stops emitting
// while live particles finish (or stops and clears), clears, loops or runs one cycle, can
// run on real time, and emits from its own random stream: the same seed gives the same
// particles. With collision on, each particle that meets a collider on the collision
// layers dies there; after the frame's step this object's components hear
// OnParticleCollision(other) once per object hit (and the object hit hears it back), and
// GetCollisionEvents gives the hits on an object with their points. With the trigger module
// on, the particles that entered and left its colliders in the step are told to the object's
// trigger listeners (ParticleTrigger.h).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/ParticleCollisions.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleTrigger.h"
#include "engine/render/Renderer.h"

namespace engine {

class GameObject;

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector3 position;  // local or world, as the simulation space says
    Vector3 velocity;
    float age = 0, lifetime = 1, size = 1;
    Color color;  // its start colour

   private:
    friend class ParticleSystem;
    bool insideTrigger = false;  // inside a trigger collider at the last step
  };

  ParticleSystem() : Renderer(nullptr) {}

  ParticleMain& main() { return main_; }
  const ParticleMain& main() const { return main_; }
  ParticleEmission& emission() { return emission_; }
  ParticleShape& shape() { return shape_; }
  ParticleColorOverLifetime& colorOverLifetime() { return colorOverLifetime_; }
  ParticleCollisionModule& collision() { return collision_; }
  ParticleTriggerModule& trigger() { return trigger_; }

  // With an automatic seed (the default) every play draws a fresh seed from the run's
  // particle seed stream; otherwise `randomSeed` is used each time.
  bool useAutoRandomSeed() const { return autoSeed_; }
  void SetUseAutoRandomSeed(bool on) { autoSeed_ = on; }
  std::uint32_t randomSeed() const { return seed_; }
  void SetRandomSeed(std::uint32_t seed) { seed_ = seed; }

  // The systems of this object and, with `withChildren`, of every active descendant.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Live particles, or more to come.
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // The collisions of the last frame with `other`, into `out`; returns how many.
  int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const {
    return collisions_.GetCollisionEvents(other, out);
  }

  // The particles that entered (or left) the trigger colliders in the last step, into `out`;
  // returns how many.
  int GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const;
  // Writes back particles read with GetTriggerParticles of the same type in the same step,
  // in the order read; extra entries are ignored.
  void SetTriggerParticles(ParticleSystemTriggerEventType type, const std::vector<Particle>& particles);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& list) const override;

 private:
  template <class F>
  void ForEachSystem(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void Step(float dt);
  void Spawn(int count);
  void Move(float dt);
  void ClearParticles();
  // Notes the particles that entered and left the trigger colliders; true when any did.
  bool FindTriggerParticles();
  void DeliverTriggerNotice();
  const std::vector<std::size_t>& TriggerList(ParticleSystemTriggerEventType type) const;

  ParticleMain main_;
  ParticleEmission emission_;
  ParticleShape shape_;
  ParticleColorOverLifetime colorOverLifetime_;
  ParticleCollisionModule collision_;
  ParticleTriggerModule trigger_;
  bool autoSeed_ = true;
  std::uint32_t seed_ = 0;
  QuickRandom random_;  // seeded at every play

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;
  float timeCredit_ = 0, distanceCredit_ = 0;  // fractions of a particle owed
  Vector3 lastEmitterPosition_;
  ParticleCollisionReport collisions_;         // this frame's
  std::vector<std::size_t> entered_, exited_;  // this step's, indices into particles_
};

}  // namespace engine
