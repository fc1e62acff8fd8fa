/*
 * Lowers rootBltSpd each physics step by a brake that itself weakens: with the defaults slowDelta
 * runs 15, 14.8, 14.6 and so on down to 1.
 */
#include "game/combat/bullets/Bullet_SlowDown.h"

#include <algorithm>

#include "engine/core/World.h"

void Bullet_SlowDown::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  slowEnded = false;
  slowDelta = startSlowDelta;
}

void Bullet_SlowDown::FixedUpdate() {
  if (!actived || stop) return;
  const double now = engine::Time::time();
  if (now >= lifeTime) {
    OnDestroyed();
    return;
  }
  rootBltSpd = std::max(minSpeed, rootBltSpd - slowDelta * engine::Time::fixedDeltaTime());
  slowDelta = std::max(minSlowDelta, slowDelta - addSlowDelta);
  // slowEnded lets the new end time be set once per flight; without it each step at minSpeed would
  // push the end further away.
  if (!slowEnded && rootBltSpd <= minSpeed) {
    slowEnded = true;
    lifeTime = now + betaLifetime;
  }
  if (IsOutScreen()) OnDestroyed();
}
