#pragma once
// Boss 10's bullet circle (pooled as 90044): where it is put out it bursts one ring of
// bullets and goes back to the pool. Its bullets hurt the ship by their own nominal damage,
// scaled at the hit.
#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"

class Boss10_BulletCircle : public engine::Component {
 public:
  int bltId = 80125;
  int count = 16;
  float speed = 5, lifetime = 5, damage = 350;
  engine::LayerMask targetLayer = 0;

  void OnEnable() override;
  void Update() override;
};
