#pragma once
// Droid 102's flamethrower: each flame particle event burns and hurts what it touches; an
// enemy that dies of it spreads the fire (stat 2) and a stun (stat 4) around it. Stat 3
// shows the droid's shield. The damage is worked out once, when the droid first starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class GameObject;
}
class FlameParticles;

class Droid_Attack_2 : public engine::Component {
 public:
  static constexpr int kDroid = 102;
  static constexpr float kBurnShare = 0.6f, kBurnSeconds = 3;
  static constexpr float kSpreadRadius = 3, kStunSeconds = 4;

  float damage = 0;
  engine::Ref<FlameParticles> flameParticles;
  engine::Ref<engine::GameObject> shieldObject;
  engine::LayerMask enemyLayer = 0;

  void Start() override;
  void OnParticleCollision(engine::GameObject& other) override;
  void OnDieCallback(engine::GameObject& enemy);
};
