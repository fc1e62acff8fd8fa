#pragma once
// A swaying bullet at the shot's start speed whose sway runs at 5 to 9 radians per second, to
// either side with equal chance, drawn at each shot.
#include "game/combat/trajectories/SwayingBullet.h"

class Bullet_MissileSine : public SwayingBullet {
 public:
  Bullet_MissileSine() : SwayingBullet({-6, 6, -20, 10}) {}

 protected:
  void OnSetBullet() override;
};
