#pragma once
// A ring whose growth slows frame by frame (by 0.6 while faster than 15, then by 0.2 while
// faster than 10) and that goes back to the pool, silently, at its end scale.
#include "game/combat/area/DamageRing.h"

class Circle_ScaleOut : public DamageRing {
 public:
  float speed = 0;  // current growth, units per second

  void OnEnable() override;
  void LateUpdate() override;
};
