#pragma once
// Boss 12's beam marker: it trails its target with a lag while a beam is drawn to it from the
// boss's hand; told to shoot, it holds still 0.25 s, bursts over its radius (invincibility
// ignored) and goes back to the pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace engine {
class LineRenderer;
}

class Wukong_Shoot : public engine::Component {
 public:
  static constexpr int kBurstEffect = 91002;
  static constexpr float kBurstDelay = 0.25f, kTrailRate = 2;

  float radiusAttack = 1.5f;
  engine::Ref<engine::Transform> pointRoot;
  Damager damager{0};
  bool shoot = false;
  engine::Ref<engine::LineRenderer> line;
  engine::LayerMask clearMaskTarget = 0;

  void SetTarget(engine::Ref<engine::Transform> hand, engine::Ref<engine::Transform> target, float nominalDamage);
  void Shoot() { shoot = true; }
  void DestroyEffect();

 private:
  engine::Routine CheckEnemies(engine::Ref<engine::Transform> hand, engine::Ref<engine::Transform> target);
};
