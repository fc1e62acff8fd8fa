#pragma once
// A gun whose every bullet leaves its barrel turned by a random angle, optionally with a
// bullet of its own per barrel.
#include <vector>

#include "game/combat/guns/Gun_Attack.h"

class Gun_RandomAngle_Attack : public Gun_Attack {
 public:
  float leftAngle = -40;
  float rightAngle = 40;
  std::vector<int> listBltIds;  // by the barrel's place among its siblings; empty: bltId

 protected:
  void Shoot(engine::Transform* barrel) override;
};
