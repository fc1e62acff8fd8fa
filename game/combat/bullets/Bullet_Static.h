#pragma once
// Never moves and never expires: hits once on contact, shows its effect and goes back to the
// pool. Its owner places it and revokes it when needed.
#include "engine/core/Math.h"
#include "game/combat/bullets/Bullet_Object.h"

class Bullet_Static : public Bullet_Object {
 public:
  bool collided = false;
  bool igroneShieldCollider = false;  // template: shields do not stop it
  int fxDestroyIndex = 90003;

  engine::LayerMask layerMask() const { return bulletInfo.targetLayer; }

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;

 protected:
  virtual void OnCollide(engine::Collider2D& hit);
  virtual void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition);
};
