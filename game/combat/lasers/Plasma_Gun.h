#pragma once
// A particle flame gun that fires by itself from its first frame: it plays its flame and a
// looping fire sound, and every particle that collides with a target deals one fixed damage
// record, scaled once when the gun is created. Its fire sound plays on a source of the audio
// manager, so the gun stops it itself whenever it is disabled, the object's deactivation
// included.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/combat/core/Damager.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine

class FlameParticles;

class Plasma_Gun : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> flameParticle;
  engine::Ref<FlameParticles> flameParticles;  // the collision relay on flameParticle
  float damage = 100;                          // nominal damage per particle hit
  engine::Ref<engine::AudioSource> sfxFire;    // taken from the audio manager on the first start
  Damager damager{0};                          // the one record of every hit

  void StartAttack();
  void StopAttack();
  void OnFlameHit(engine::GameObject& touched);

  void Awake() override;
  void Start() override { StartAttack(); }
  void OnDisable() override { StopAttack(); }
};
