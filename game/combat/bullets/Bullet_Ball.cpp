/*
 * Changes only the speed in the physics step; the inherited Update does the moving.
 */
#include "game/combat/bullets/Bullet_Ball.h"

#include <algorithm>

#include "engine/core/World.h"

void Bullet_Ball::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  originSpeed = bulletInfo.startSpeed;
  slowDelta = startSlowDelta;
}

void Bullet_Ball::FixedUpdate() {
  if (!actived || stop) return;
  if (engine::Time::time() >= lifeTime) {
    OnDestroyed();
    return;
  }
  rootBltSpd -= slowDelta * engine::Time::fixedDeltaTime();
  // The product is negative once the speed has changed sign; at 15, braking turns a speed of 5
  // after a third of a second.
  if (originSpeed * rootBltSpd < 0) slowDelta = std::max(minSlowDelta, slowDelta - addSlowDelta);
  if (IsOutScreen()) OnDestroyed();
}
