#pragma once
// Flies up its up axis at its own MoveSpeed (not the shot's), swaying on a sine; a shooter
// mirrors the sway by setting startTime to anything but 0.
#include "game/combat/trajectories/SwayingBullet.h"

class Bullet_Sine : public SwayingBullet {
 public:
  float startTime = 0;  // 0: sways to the right-axis side first

  Bullet_Sine() : SwayingBullet({-8, 8, -20, 10}) {}

 protected:
  bool Mirrored() const override { return startTime != 0; }
};
