#pragma once
// Beside a Gun_Attack: each of the gun's bullets that ends without a hit bursts into a fan
// of fragments, turned with the ended bullet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"

class Bullet_Attack : public engine::Component {
 public:
  static constexpr float kFragmentSpeed = 10;
  static constexpr float kFragmentLifetime = 5;

  int idBullet = 0;  // fragment pool id
  float damage = 0;
  int numberFragment = 0;
  float angleStart = 0;
  float angleStep = 0;
  engine::LayerMask targetLayer = 0;
  Damager bltDamager{0};

  // Takes over the gun's onBulletNormalDestroyed; the damage is scaled anew.
  void OnEnable() override;
  virtual void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);
  virtual void OnBulletCollided(engine::GameObject* obj, engine::Vector3 pos);
};
