#pragma once
// Talent 0's bomb (94001): dropped at the ship, it arms for 0.5 s, then waits for a target
// within `radiusCheck` (cancelling the enemy bullets that come that close) and explodes one
// frame after it finds one, or `lifeTime` after arming: everything within `radiusAttack` is
// cleared and hurt, effect 91002 shows, and the bomb goes back to the pool.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace Astrapod {

class Talent_DropBomb : public engine::Component {
 public:
  static constexpr int kPoolId = 94001;
  static constexpr int kPoolExplosion = 91002;
  static constexpr float kArming = 0.5f;

  float timeToDie = 0;
  float lifeTime = 6.8f;
  float radiusCheck = 1.5f;
  float radiusAttack = 8;
  Damager damager{0};
  engine::LayerMask clearMaskTarget = 0;

  void OnEnable() override;

 private:
  engine::Routine Bomb();
  void Explode();
};

}  // namespace Astrapod
