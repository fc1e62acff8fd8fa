#pragma once
// A gun with a random start delay at each enabling whose bullets leave at random angles.
#include "game/combat/guns/Gun_Attack.h"

class Gun_RndTime_Attack : public Gun_Attack {
 public:
  float leftAngle = -40;
  float rightAngle = 40;
  float timeRndMin = 0;
  float timeRndMax = 1;

  void OnEnable() override;

 protected:
  void Shoot(engine::Transform* barrel) override;
};
