#pragma once
// Brakes, passes zero and flies back the way it came, its backward pull fading step by step.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Ball : public Bullet_Linearly {
 public:
  float minSlowDelta = 0.1f;
  float startSlowDelta = 15;
  float addSlowDelta = 0.2f;
  float originSpeed = 0;
  float slowDelta = 0;  // current braking, units per second squared

  void FixedUpdate() override;

 protected:
  void OnSetBullet() override;
};
