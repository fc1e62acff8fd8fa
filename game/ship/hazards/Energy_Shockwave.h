#pragma once
// The clearing shockwave: a pooled effect whose circle grows with its animation (the
// distance to `borderPoint`). Every physics step it revokes the enemy bullets inside and
// hits every target inside with `damageClear`, invincibility ignored. Each user sets
// `damageClear` before showing it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
}

class Energy_Shockwave : public engine::Component {
 public:
  static constexpr int kPoolId = 90024;
  // The wave a ship 10 rocket releases where it strikes.
  static constexpr int kRocketImpactPoolId = 91018;

  engine::Ref<engine::Transform> borderPoint;
  engine::LayerMask clearMaskTarget = 0;
  float damageClear = 64000;

  void CheckBombClearEnemiesCircle();
  void OnTouch(engine::Collider2D& other);
  void FixedUpdate() override { CheckBombClearEnemiesCircle(); }

  // Takes a shockwave (pool id `poolId`) from the pool, sets its damage, puts it at `at` and
  // shows it.
  static void Spawn(float damage, engine::Vector3 at, int poolId = kPoolId);
};
