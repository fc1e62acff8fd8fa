#pragma once
// A boss body's hit box hurts what touches it on `layerMask`: the scaled dmgPerSec on every
// physics step of contact, and (isFirstTrigger) the scaled dmgFirst once when it leaves.
#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

class Boss_BodyPhysics : public engine::Component {
 public:
  engine::LayerMask layerMask = 0;
  float dmgPerSec = 5;
  float dmgFirst = 500;
  bool isTrigger = true;
  bool isFirstTrigger = false;
  Damager damagerFirst{0};
  float dps = 5;

  ~Boss_BodyPhysics() override;
  // The dead boss no longer hurts on contact (bound to its defeat event).
  void OnDefeat();

  void OnEnable() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Hurt(engine::GameObject& touched, Damager& damager) const;
};
