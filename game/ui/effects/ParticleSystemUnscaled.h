#pragma once
// Keeps its particle system on real time when `useUnscaledTime` is set, so it goes on while
// the game is slowed or paused.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class ParticleSystemUnscaled : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;  // its own, taken when it starts
  bool useUnscaledTime = false;

  void Start() override;
  void Update() override;
};
