#pragma once
// One death in ten, a killed enemy bursts three bullets 120 degrees apart.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

class Enemy_BurstBulletWhenDie : public engine::Component {
 public:
  Damager bltDamager{0};
  int idFragment = 0;      // template
  int numberFragment = 6;  // the bullets of the last death: 3 or 0
  float bltDamage = 0;     // template: nominal damage
  float bltChildSpeed = 6;
  float bltChildLifetime = 2;
  engine::LayerMask targetLayer = 0;

  void OffObjects();

  void Awake() override;

 protected:
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 position);
};
