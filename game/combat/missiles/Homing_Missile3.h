#pragma once
// The missile of Homing_Missile2's rules with a braking launch of random length: it coasts
// to a near halt, then regains speed while its turn rate rises from 1 toward lerpAngle.
#include "game/combat/missiles/Homing_Missile2.h"

namespace Astrapod::Bullet {

class Homing_Missile3 : public Homing_Missile2 {
 public:
  static constexpr float kStartTurnRate = 1;

  float timeDelayMin = 0.5f;  // range of the random launch delay
  float timeDelayMax = 1;
  float deltaSlow = 0;  // braking share per frame: 0.1 / delay²
  float speedMove = 0;  // current speed

  void Update() override;

 protected:
  void OnSetBullet() override;
};

}  // namespace Astrapod::Bullet
