#pragma once
// Steering with a lock time and a largest turn away from the launch rotation, shared by the
// missiles that choose live enemies and by the rocket that flies at a given target.
#include "game/combat/missiles/Homing_Object.h"

namespace Astrapod::Bullet {

class Homing_Steered : public Homing_Object {
 public:
  double timeToLockAngle = 0;         // after it a locked shot no longer turns
  bool isLocked = false;              // template
  float maxLerpValue = -1;            // largest turn from the launch rotation; 0 or less: no limit
  engine::Quaternion launchRotation;  // the rotation at SetBullet

 protected:
  enum class Steer {
    NoTarget,  // none, or an inactive one (dropped when homing)
    Held,      // locked or turned to the limit
    Turned,
    Closing,  // turned, and within radiusFree: the turn rate rose by 1
  };
  Steer SteerTowardTarget();
};

}  // namespace Astrapod::Bullet
