#pragma once
// Ship 7's main-cannon kunai: each frame while it is out it removes the enemy bullets within
// its reach and tells its weapon of every object of its layers there (the weapon decides the
// damage), whatever it is doing (flying out, striking or coming back).
#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/shared/BulletClearing.h"

namespace engine {
class GameObject;
}

class Kunai : public engine::Component {
 public:
  static constexpr float kReach = 1;

  std::function<void(engine::GameObject*)> onCollision;  // set by the throwing weapon
  engine::LayerMask layerMask = 0;
  BulletClearing::EffectIds revokeEfxIds = BulletClearing::kRevokeEffects;

  void SetLayer(engine::LayerMask _layer) { layerMask = _layer; }
  virtual void RevokeEffect(engine::Vector3 _pos) { BulletClearing::ShowRevokeEffect(revokeEfxIds, _pos); }

  void Update() override;
};
