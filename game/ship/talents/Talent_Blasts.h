#pragma once
// The talents that act once, the moment they are dropped; their templates end them.
//   Talent_Stun (94003, talent 2): stuns everything within the catalogue's stun range for 5 s
//     and cancels the enemy bullets there; its visual `parent` is scaled to the range.
//   Talent_MegaBomb (94006, talent 5): clears and, while `hasDamage`, hurts everything within
//     `radiusAttack`.
#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace Astrapod {

class Talent_Stun : public engine::Component {
 public:
  static constexpr int kPoolId = 94003;

  engine::Ref<engine::Transform> parent;
  float radiusAttack = 8;
  engine::LayerMask clearMaskTarget = 0;

  void OnEnable() override;
};

class Talent_MegaBomb : public engine::Component {
 public:
  static constexpr int kPoolId = 94006;

  float radiusAttack = 10;
  bool hasDamage = true;
  Damager damager{0};
  engine::LayerMask clearMaskTarget = 0;

  void OnEnable() override;
};

}  // namespace Astrapod
