#pragma once
// The missile that holds its start angle for a moment, then turns toward a target given at
// launch or drawn at random from what is in reach (at most one search a second).
#include "game/combat/missiles/Homing_Object.h"

namespace Astrapod::Bullet {

class Homing_Missile : public Homing_Object {
 public:
  double t = 0;                // end of the launch-angle hold
  double timeToLockAngle = 0;  // after it a locked missile no longer turns
  float timeDelay = 0.5f;      // launch delay
  float timeToBlock = 0.5f;    // lock delay
  float startVelocity = 0;     // the start angle, held during the launch delay
  bool follow = false;         // turning allowed
  bool isLocked = false;       // template

  void Update() override;

 protected:
  void OnSetBullet() override;
  bool IsOutOfBounds() const override;
  void SearchTarget() override { SearchRandomTarget(); }
  // Draws a target from what is in reach; true when one was picked. A pick closer than
  // radiusFree holds the start angle for the rest of the flight.
  bool SearchRandomTarget();
  void HoldStartAngle();
  // Within radiusFree: homing raises the turn rate, else turning ends.
  void CloseIn(const engine::Transform& aim);
};

}  // namespace Astrapod::Bullet
