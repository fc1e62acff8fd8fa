#pragma once
// The contact area of a spinning saw: every physics step it removes the enemy bullets inside
// it and reports every object inside it to the owning weapon, which decides the damage.
#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/shared/BulletClearing.h"

namespace engine {
class GameObject;
}

class Saw_Physics : public engine::Component {
 public:
  std::function<void(engine::GameObject*)> onCollision;  // set by the owning weapon
  engine::LayerMask layerMask = 0;                       // template
  BulletClearing::EffectIds revokeEfxIds = BulletClearing::kRevokeEffects;

  void SetLayer(engine::LayerMask mask) { layerMask = mask; }
  void RevokeEffect(engine::Vector3 position) { BulletClearing::ShowRevokeEffect(revokeEfxIds, position); }

  void OnTriggerStay2D(engine::Collider2D& other) override;
};
