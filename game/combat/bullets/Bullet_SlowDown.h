#pragma once
// Brakes to a crawl and ends a fixed time after reaching it (or at its lifetime, if sooner).
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_SlowDown : public Bullet_Linearly {
 public:
  float minSpeed = 0.1f;
  float betaLifetime = 1;  // seconds from reaching minSpeed to the end
  float minSlowDelta = 1;
  float startSlowDelta = 15;
  float addSlowDelta = 0.2f;
  float slowDelta = 0;
  bool slowEnded = false;

  void FixedUpdate() override;

 protected:
  void OnSetBullet() override;
};
