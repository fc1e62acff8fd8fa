#pragma once
// The missile that brakes after launch, pauses, leaps back to its start speed and then
// homes with a rising turn rate; it picks at most two targets per flight.
#include "game/combat/missiles/Homing_Missile.h"

namespace Astrapod::Bullet {

class Homing_Missile1 : public Homing_Missile {
 public:
  static constexpr float kLaunchSpeed = 6;
  static constexpr int kMaxPicks = 2;

  float addLerpSpd = 2;       // growth of the turn rate per second
  bool launch = false;        // braking over
  float timeDelayLaunch = 0;  // template: pause after braking
  float lerpSlow = 2;         // speed lost per frame while braking
  float minSlow = 2;          // speed at which braking ends
  double timeToLaunch = 0;    // end of the pause
  float spd = kLaunchSpeed;   // current speed
  int count = 0;              // targets picked by the search in this flight

  void Update() override;

 protected:
  void OnSetBullet() override;
  void SearchTarget() override;
};

}  // namespace Astrapod::Bullet
