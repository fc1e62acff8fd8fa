#pragma once
// The EMP mine: a slow hazard that homes on the ship. When it touches the ship's own hit box
// it hits the ship for nothing (the hit still passes the damage road), posts EMPAttack (the
// ship locks its weapon and skills) and goes back to the pool with its effect. Other things
// on its layers leave it be.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

class EMP : public engine::Component {
 public:
  static constexpr int kPoolId = 90038;

  float speed = 1;
  engine::LayerMask layerMask = 0;
  engine::Ref<engine::Transform> player;
  engine::Vector3 pos;
  bool impact = false;
  int idDestroyEfx = 90003;

  void OnEnable() override { impact = false; }
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  virtual void DestroyedEffect();
};
