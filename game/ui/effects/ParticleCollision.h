#pragma once
// Passes on each object its particle system's particles hit.
//
//   relay.onCollision = [this](engine::GameObject& hit) { Damage(hit); };
#include <functional>

#include "engine/core/Component.h"

class ParticleCollision : public engine::Component {
 public:
  std::function<void(engine::GameObject&)> onCollision;

  void OnParticleCollision(engine::GameObject& other) override {
    if (onCollision) onCollision(other);
  }
};
