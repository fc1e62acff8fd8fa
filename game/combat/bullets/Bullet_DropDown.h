#pragma once
// Flies out, halts a moment, then falls straight down at half its start speed.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_DropDown : public Bullet_Linearly {
 public:
  float timeDeploy = 0.5f;
  float timeDropDelay = 0.1f;
  double timeToDrop = 0;  // clock time of the next change
  int stateBullet = 0;    // 0 flying out, 1 halted, 2 falling

  void FixedUpdate() override;

 protected:
  void OnSetBullet() override;
};
