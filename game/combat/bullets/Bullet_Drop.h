#pragma once
// Speeds up while it turns, ever faster, toward straight down.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Drop : public Bullet_Linearly {
 public:
  double mul = 0;  // launch time
  float add = 1;
  float add2 = 1;

  // Steers and speeds up, then ages and tests the border as the straight bullet does.
  void FixedUpdate() override;

 protected:
  void OnSetBullet() override;
};
