#pragma once
// Sparkles at random places: from a random moment in its first second of real time on, every
// 1.6 s of real time it puts `parentParticle` at a random point of the rectangle of half
// sizes rx × ry around its object and plays every system of `allParticles`.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class RandomPositionParticle : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentParticle;
  std::vector<engine::Ref<engine::ParticleSystem>> allParticles;
  float rx = 2;
  float ry = 2;

  void Start() override;

 private:
  engine::Routine Sparkle();
};
