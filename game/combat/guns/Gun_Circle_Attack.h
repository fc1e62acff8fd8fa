#pragma once
// The ring gun: each bullet of a magazine turns one step further round from startAngle,
// whatever its barrel's rotation. It has no attack gate.
#include "game/combat/guns/Gun_Attack.h"

class Gun_Circle_Attack : public Gun_Attack {
 public:
  float stepAngle = 0;
  float startAngle = 0;
  int number = 10;  // bullets of a full ring

  // stepAngle = 360 / number in whole degrees (7 gives 51); 0 without bullets.
  void Awake() override;

 protected:
  void Shoot(engine::Transform* barrel) override;
};
