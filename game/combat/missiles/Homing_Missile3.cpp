/*
 * Adds a braking launch of random length to the search and steering of Homing_Missile2.
 * timeToCheck serves both as the earliest search time and as the end of braking. Until it has
 * passed, Update only coasts; afterwards it regains speed and steers.
 */
#include "game/combat/missiles/Homing_Missile3.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Astrapod::Bullet {

void Homing_Missile3::OnSetBullet() {
  // Must come first, since it also sets spdLerp and timeToCheck, which are overwritten below.
  Homing_Missile2::OnSetBullet();
  spdLerp = kStartTurnRate;
  const float delay = engine::Random::Global().Range(timeDelayMin, timeDelayMax);
  timeToCheck = engine::Time::time() + delay + 0.2;
  deltaSlow = 0.1f / (delay * delay);
  speedMove = 1.5f * bulletInfo.startSpeed;
}

void Homing_Missile3::Update() {
  if (!actived || stop) return;
  const float dt = engine::Time::deltaTime();
  MoveForward(speedMove);
  if (engine::Time::time() <= timeToCheck) {
    // Braking takes a share per frame, not per second.
    if (speedMove > 0)
      speedMove = std::max(0.f, engine::Mathf::Lerp(speedMove, 0, engine::Time::timeScale() * deltaSlow));
    return;
  }
  const float cruise = bulletInfo.startSpeed;
  if (speedMove < cruise) speedMove = engine::Mathf::Lerp(speedMove, cruise, dt * 10);
  const Steer steer = SteerTowardTarget();
  // Closing has already raised the turn rate by 1, so that frame skips the ramp.
  if (steer == Steer::NoTarget || steer == Steer::Closing) return;
  if (spdLerp < lerpAngle) spdLerp = engine::Mathf::Lerp(spdLerp, lerpAngle, dt * speedMove * 0.1f);
}

}  // namespace Astrapod::Bullet
