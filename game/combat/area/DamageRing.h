#pragma once
// What the two ring kinds share: each enabling draws a start angle and a spin sense and starts
// at startScale; the ring grows in x and y toward endScale (the kinds grow differently) and
// damages, every physics step, whatever hit box of layerMask it touches.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

class Rotate;

class DamageRing : public engine::Component {
 public:
  engine::Ref<Rotate> rotateScript;
  float speedScale = 2;
  float startScale = 20;
  float endScale = 20;
  engine::LayerMask layerMask = 0;
  float damage = 100;
  float minAngle = 0;
  float maxAngle = 360;
  Damager damager{0};
  engine::Vector3 scaleVector = engine::Vector3::one();
  float scaleValue = 0;

  void OnEnable() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 protected:
  // Grows scaleValue toward endScale by at most `step` and shows it.
  void GrowBy(float step);
  void ApplyScale();
  void ReturnToPool();
};
