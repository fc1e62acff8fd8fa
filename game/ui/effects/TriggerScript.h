#pragma once
// Marks the particles of its particle system that pass its trigger colliders: those that
// came in turn red, those that went out turn green.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

class TriggerScript : public engine::Component, public engine::IParticleTriggerListener {
 public:
  engine::Ref<engine::ParticleSystem> ps;  // its own, taken when it is shown
  std::vector<engine::ParticleSystem::Particle> enter;
  std::vector<engine::ParticleSystem::Particle> exit;

  void OnEnable() override;
  void OnParticleTrigger() override;
};
