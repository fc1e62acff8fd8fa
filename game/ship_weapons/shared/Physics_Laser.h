#pragma once
// The damage area of a ship's laser beam: every physics step it removes the enemy bullets
// inside it and hits every damageable target inside it once with the laser's shared record.
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"
#include "game/ship_weapons/shared/BulletClearing.h"

class Physics_Laser : public engine::Component {
 public:
  engine::LayerMask layerMask = 0;  // template
  std::optional<Damager> damager;   // none until the owner's first SetDamage
  BulletClearing::EffectIds revokeEfxIds = BulletClearing::kRevokeEffects;

  // The damage of every later hit, until the next call.
  void SetDamage(float damage);
  void RevokeEffect(engine::Vector3 position) { BulletClearing::ShowRevokeEffect(revokeEfxIds, position); }

  void OnTriggerStay2D(engine::Collider2D& other) override;
};
